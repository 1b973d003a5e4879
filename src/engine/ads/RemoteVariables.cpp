/*
 * Keeps two maps of texts and answers lookups from the file's values first, then the defaults.
 * File input passes through readFile() into readText(), which checks size, nesting, syntax and
 * member kinds before it touches fromFile_. A refusal at any of these steps leaves the earlier
 * values in place.
 */
#include "engine/ads/RemoteVariables.h"

#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/JsonDepth.h"

namespace eng {

namespace {

void say(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

std::string tooLarge(std::uintmax_t bytes) {
    return format("it is {0} bytes, more than the {1} it may have", bytes,
                  RemoteVariables::kMaxFileBytes);
}

}  // namespace

void RemoteVariables::setDefaults(std::map<std::string, std::string> values) {
    defaults_ = std::move(values);
}

// A value from the file wins even when it is an empty text; the fallback serves only a name that
// neither map holds.
std::string RemoteVariables::get(const std::string& name, const std::string& fallback) const {
    if (auto it = fromFile_.find(name); it != fromFile_.end()) return it->second;
    if (auto it = defaults_.find(name); it != defaults_.end()) return it->second;
    return fallback;
}

bool RemoteVariables::has(const std::string& name) const {
    return fromFile_.count(name) > 0 || defaults_.count(name) > 0;
}

bool RemoteVariables::readFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // Checked before reading, so an oversized file is never loaded into memory. If the size cannot
    // be found, the read below goes ahead and supplies the reason for a failure.
    if (!ec && size > kMaxFileBytes) {
        say(error, tooLarge(size));
        return false;
    }
    std::string why;
    std::optional<std::string> text = files::readAllText(file, &why);
    if (!text) {
        say(error, "the file could not be read (" + why + ")");
        return false;
    }
    return readText(*text, error);
}

bool RemoteVariables::readText(const std::string& text, std::string* error) {
    if (text.size() > kMaxFileBytes) {
        say(error, tooLarge(text.size()));
        return false;
    }
    // Measured on the raw text before the parser builds anything from it. A depth of 8 passes, 9
    // is refused.
    if (jsonNestingDepth(text) > kMaxDepth) {
        say(error, format("it nests arrays or objects more than {0} deep", kMaxDepth));
        return false;
    }
    // An unordered object: looking members up in an ordered one takes time quadratic in their
    // number.
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        say(error, e.what());
        return false;
    }
    if (!json.is_object()) {
        say(error, "expected a JSON object");
        return false;
    }
    // Collected here first, so that a bad member late in the object cannot leave half of the new
    // values in fromFile_.
    std::vector<std::pair<std::string, std::string>> read;
    read.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it) {
        const nlohmann::json& v = it.value();
        // A text is taken as it is, since dump() would put quotes around it. Numbers are written
        // anew from their parsed value, so 1.50 becomes "1.5".
        if (v.is_string())
            read.emplace_back(it.key(), v.get<std::string>());
        else if (v.is_number() || v.is_boolean())
            read.emplace_back(it.key(), v.dump());
        else {
            say(error, "member \"" + it.key() + "\" is not a number, flag or text");
            return false;
        }
    }
    // New values are merged, not swapped in: after {"a":1} and then {"b":2} both a and b are held,
    // and a repeated name takes the later value.
    for (auto& [name, value] : read)
        fromFile_[std::move(name)] = std::move(value);
    return true;
}

}  // namespace eng
