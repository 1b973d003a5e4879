#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Authored.h"

namespace smokestack::content {

class ContentContext;
using Json = nlohmann::ordered_json;

// Readable name of a C++ type for error messages ("Variable", "IValue").
std::string kindName(const std::type_info& type);
// Whether a number has a single-precision form (a field of that kind can hold it).
bool fitsFloat(double value);

// Reads the fields of one authored object. Every field asked for counts as known; finish()
// reports the others as unknown (misspelled) fields. Faults are collected, never thrown: a
// faulty field keeps its default.
class ObjectReader {
public:
    ObjectReader(ContentContext& context, const Json& object, std::string path);

    ContentContext& context() const { return context_; }
    const std::string& path() const { return path_; }
    const Json& json() const { return object_; }
    bool has(std::string_view field) const;

    double number(std::string_view field, double defaultValue);
    double requiredNumber(std::string_view field);
    // A single-precision number; one beyond that range is a fault.
    float real(std::string_view field, float defaultValue);
    int integer(std::string_view field, int defaultValue);
    int requiredInteger(std::string_view field);
    bool boolean(std::string_view field, bool defaultValue);
    std::string text(std::string_view field, std::string defaultValue = {});
    std::string requiredText(std::string_view field);
    std::optional<std::string> optionalText(std::string_view field);
    std::vector<int> integers(std::string_view field);
    std::vector<double> numbers(std::string_view field);
    std::vector<std::string> texts(std::string_view field);
    // A field read by hand; marks it known.
    const Json* raw(std::string_view field);

    // An inline object (with "type"), a reference to an asset ("@Name" or {"ref": "Name"}),
    // a number (a constant value) or a text (a constant text), checked to be a T.
    template <class T>
    std::shared_ptr<T> object(std::string_view field, bool required = false,
                              bool nameOnly = false) {
        auto any = objectAny(
            field, required, typeid(T),
            [](const std::shared_ptr<Authored>& a) {
                return std::dynamic_pointer_cast<T>(a) != nullptr;
            },
            nameOnly);
        return std::dynamic_pointer_cast<T>(any);
    }
    template <class T>
    std::shared_ptr<T> requiredObject(std::string_view field) {
        return object<T>(field, true);
    }
    // The same for a field that only names its object, to find something by it; the object's
    // value is never read through it, so a reference here makes no reference cycle.
    template <class T>
    std::shared_ptr<T> nameOnly(std::string_view field, bool required = false) {
        return object<T>(field, required, true);
    }
    // A list of such objects; null entries stay empty entries.
    template <class T>
    std::vector<std::shared_ptr<T>> objects(std::string_view field) {
        std::vector<std::shared_ptr<T>> out;
        auto any = objectsAny(field, typeid(T), [](const std::shared_ptr<Authored>& a) {
            return std::dynamic_pointer_cast<T>(a) != nullptr;
        });
        for (auto& a : any)
            out.push_back(std::dynamic_pointer_cast<T>(a));
        return out;
    }

    void error(const std::string& message);
    void fieldError(std::string_view field, const std::string& message);
    // Reports fields nobody asked for.
    void finish();

private:
    using Check = bool (*)(const std::shared_ptr<Authored>&);
    std::shared_ptr<Authored> objectAny(std::string_view field, bool required,
                                        const std::type_info& type, Check check, bool nameOnly);
    std::vector<std::shared_ptr<Authored>> objectsAny(std::string_view field,
                                                      const std::type_info& type, Check check);
    const Json* fieldJson(std::string_view field);
    std::string fieldPath(std::string_view field) const;

    ContentContext& context_;
    const Json& object_;
    std::string path_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace smokestack::content
