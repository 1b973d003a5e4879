#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Reading the members of the stored worker and video-floor records: each call either fills its
// output or says in `why` what is wrong and returns false.
namespace smokestack::record_json {

using Json = nlohmann::json;

inline bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// The document in `text`, which must be an object.
inline bool parseObject(std::string_view text, Json& out, std::string* why) {
    out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) return fail(why, "not JSON");
    if (!out.is_object()) return fail(why, "not a JSON object");
    return true;
}

// Member `name` of `object` (`where` names the object), which must be an array.
inline const Json* array(const Json& object, const char* name, const std::string& where,
                         std::string* why) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_array()) {
        fail(why, where + " has no list \"" + name + "\"");
        return nullptr;
    }
    return &*it;
}

inline bool object(const Json& value, const std::string& where, std::string* why) {
    return value.is_object() || fail(why, where + " is not an object");
}

inline bool boolean(const Json& object, const char* name, const std::string& where, bool& out,
                    std::string* why) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_boolean())
        return fail(why, where + " has no true or false \"" + name + "\"");
    out = it->get<bool>();
    return true;
}

// A whole number from `min` to `max`.
inline bool integer(const Json& object, const char* name, const std::string& where, int min,
                    int max, int& out, std::string* why) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer())
        return fail(why, where + " has no whole number \"" + name + "\"");
    // A huge unsigned number does not fit a signed one: it is out of range either way.
    const bool fits = !it->is_number_unsigned() ||
                      it->get<unsigned long long>() <= static_cast<unsigned long long>(max);
    const long long v = fits ? it->get<long long>() : static_cast<long long>(max) + 1;
    if (v < min || v > max)
        return fail(why, where + ": \"" + name + "\" is outside " + std::to_string(min) + " to " +
                             std::to_string(max));
    out = static_cast<int>(v);
    return true;
}

inline void appendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

}  // namespace smokestack::record_json
