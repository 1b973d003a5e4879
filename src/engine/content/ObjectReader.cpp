/*
 * Reads the fields of one JSON object into C++ values, collecting faults in the shared context
 * instead of throwing. The typed readers look a field up through fieldJson, which also notes its
 * name as asked for; finish() compares the object's keys with those names, so it has to come after
 * the last read. An absent optional field gives its default without a fault, while one of the
 * wrong kind gives the default, or an empty list, with a fault. Nested objects and references are
 * handed to the context's readValue with the field's path and a check of the expected type.
 */
#include "engine/content/ObjectReader.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/content/Content.h"

namespace smokestack::content {

// Splits the demangled name at its separators and keeps, of each part, only what follows the last
// colon: a::Box<a::Item> becomes Box<Item>. When demangling fails, the raw type name goes through
// the same steps.
std::string kindName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is freed here; after a failure the
    // pointer is null and free does nothing.
    std::free(demangled);
    // Keep the last name of a qualified name, and drop template arguments' namespaces.
    std::string out;
    std::string word;
    for (char c : name) {
        if (c == ':') {
            word.clear();
            continue;
        }
        if (c == '<' || c == '>' || c == ',' || c == ' ' || c == '*') {
            out += word;
            out.push_back(c);
            word.clear();
            continue;
        }
        word.push_back(c);
    }
    // No separator follows the last word, so a plain name such as a::Item gets into the result
    // only through this line.
    out += word;
    return out;
}

namespace {
// The words complete messages of the form "expected a text, found ...". The library's three number
// types share one wording, since the difference between them means nothing to whoever wrote the
// content.
const char* jsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "something else";
    }
}
}  // namespace

// The context and the JSON are kept by reference, so both must outlive the reader.
ObjectReader::ObjectReader(ContentContext& context, const Json& object, std::string path)
    : context_(context), object_(object), path_(std::move(path)) {}

// Unlike fieldJson, this does not mark the field as known. A field written as null counts as
// present.
bool ObjectReader::has(std::string_view field) const {
    return object_.is_object() && object_.contains(field);
}

std::string ObjectReader::fieldPath(std::string_view field) const {
    return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
}

// The name is noted before the lookup, so a field with a faulty value is not reported a second
// time as unknown. A null pointer means the field is absent; a field written as null gives a
// pointer to a null value, which the number, text and true/false readers report as the wrong kind.
const Json* ObjectReader::fieldJson(std::string_view field) {
    known_.emplace(field);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    return it == object_.end() ? nullptr : &*it;
}

const Json* ObjectReader::raw(std::string_view field) {
    return fieldJson(field);
}

void ObjectReader::error(const std::string& message) {
    context_.error(path_, message);
}

void ObjectReader::fieldError(std::string_view field, const std::string& message) {
    context_.error(fieldPath(field), message);
}

double ObjectReader::number(std::string_view field, double defaultValue) {
    const Json* j = fieldJson(field);
    if (!j) return defaultValue;
    if (!j->is_number()) {
        fieldError(field, std::string("expected a number, found ") + jsonKind(*j));
        return defaultValue;
    }
    return j->get<double>();
}

// An absent field gives a single fault: number() then returns 0 without adding another.
double ObjectReader::requiredNumber(std::string_view field) {
    if (!has(field)) fieldError(field, "missing required field");
    return number(field, 0);
}

// NaN fails as well, because comparing it with anything is false.
bool fitsFloat(double value) {
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

float ObjectReader::real(std::string_view field, float defaultValue) {
    const double value = number(field, defaultValue);
    if (fitsFloat(value)) return static_cast<float>(value);
    // The default must be finite. Only then does reaching this line prove that the field was
    // written, which the unchecked dereference relies on.
    fieldError(field, "the number " + fieldJson(field)->dump() +
                          " is beyond the range of this field (single precision, up to 3.4e38)");
    return defaultValue;
}

int ObjectReader::integer(std::string_view field, int defaultValue) {
    const Json* j = fieldJson(field);
    if (!j) return defaultValue;
    if (!j->is_number()) {
        fieldError(field, std::string("expected a whole number, found ") + jsonKind(*j));
        return defaultValue;
    }
    double d = j->get<double>();
    // The range is tested before the cast, since converting a double outside the range of int is
    // undefined. 3.0 passes as 3, while 2.5 and 2147483648 are faults.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        fieldError(field, "expected a whole number, found " + j->dump());
        return defaultValue;
    }
    return static_cast<int>(d);
}

int ObjectReader::requiredInteger(std::string_view field) {
    if (!has(field)) fieldError(field, "missing required field");
    return integer(field, 0);
}

bool ObjectReader::boolean(std::string_view field, bool defaultValue) {
    const Json* j = fieldJson(field);
    if (!j) return defaultValue;
    if (!j->is_boolean()) {
        fieldError(field, std::string("expected true or false, found ") + jsonKind(*j));
        return defaultValue;
    }
    return j->get<bool>();
}

std::string ObjectReader::text(std::string_view field, std::string defaultValue) {
    const Json* j = fieldJson(field);
    if (!j) return defaultValue;
    if (!j->is_string()) {
        fieldError(field, std::string("expected a text, found ") + jsonKind(*j));
        return defaultValue;
    }
    return j->get<std::string>();
}

std::string ObjectReader::requiredText(std::string_view field) {
    if (!has(field)) fieldError(field, "missing required field");
    return text(field);
}

// An empty optional stands for an absent field alone: a field of the wrong kind gives a fault and
// a present but empty text.
std::optional<std::string> ObjectReader::optionalText(std::string_view field) {
    if (!has(field)) {
        known_.emplace(field);
        return std::nullopt;
    }
    return text(field);
}

// Entries that `read` refuses are reported by position and left out, so the later ones move up:
// [1, "x", 3] read as integers gives 1 and 3, with the fault at position 1.
template <class T, class Read>
static std::vector<T> readList(ObjectReader& r, std::string_view field, const Json* j, Read read) {
    std::vector<T> out;
    if (!j) return out;
    if (!j->is_array()) {
        r.fieldError(field, std::string("expected a list, found ") + jsonKind(*j));
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        T v{};
        if (read((*j)[i], v))
            out.push_back(v);
        else
            r.context().error(r.path() + "." + std::string(field) + "[" + std::to_string(i) + "]",
                              std::string("unexpected ") + jsonKind((*j)[i]));
    }
    return out;
}

std::vector<int> ObjectReader::integers(std::string_view field) {
    return readList<int>(*this, field, fieldJson(field), [](const Json& e, int& v) {
        if (!e.is_number()) return false;
        double d = e.get<double>();
        if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return false;
        v = static_cast<int>(d);
        return true;
    });
}

std::vector<double> ObjectReader::numbers(std::string_view field) {
    return readList<double>(*this, field, fieldJson(field), [](const Json& e, double& v) {
        if (!e.is_number()) return false;
        v = e.get<double>();
        return true;
    });
}

std::vector<std::string> ObjectReader::texts(std::string_view field) {
    return readList<std::string>(*this, field, fieldJson(field), [](const Json& e, std::string& v) {
        if (!e.is_string()) return false;
        v = e.get<std::string>();
        return true;
    });
}

std::shared_ptr<Authored> ObjectReader::objectAny(std::string_view field, bool required,
                                                  const std::type_info& type, Check check,
                                                  bool nameOnly) {
    const Json* j = fieldJson(field);
    if (!j) {
        if (required) fieldError(field, "missing required field (" + kindName(type) + ")");
        return nullptr;
    }
    if (!nameOnly) return context_.readValue(*j, fieldPath(field), type, check);
    // The guard lives until readValue has returned, so references met during that call count as
    // only naming their asset.
    ContentContext::NameOnly guard(context_);
    return context_.readValue(*j, fieldPath(field), type, check);
}

std::vector<std::shared_ptr<Authored>> ObjectReader::objectsAny(std::string_view field,
                                                                const std::type_info& type,
                                                                Check check) {
    std::vector<std::shared_ptr<Authored>> out;
    const Json* j = fieldJson(field);
    if (!j) return out;
    if (!j->is_array()) {
        fieldError(field, std::string("expected a list, found ") + jsonKind(*j));
        return out;
    }
    // Each written entry gives one entry here, null where readValue returns null, so positions
    // match the written list, unlike in readList.
    for (std::size_t i = 0; i < j->size(); ++i)
        out.push_back(context_.readValue((*j)[i], fieldPath(field) + "[" + std::to_string(i) + "]",
                                         type, check));
    return out;
}

void ObjectReader::finish() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        // These two keys are accepted without any reader having asked for them.
        if (key == "type" || key == "$comment" || known_.count(key)) continue;
        fieldError(key, "unknown field");
    }
}

}  // namespace smokestack::content
