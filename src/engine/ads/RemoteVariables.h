#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

namespace eng {

// The remote-configuration variables an ad service serves: names to texts. Two layers: the
// values the service serves by default (set by the app), and values read from a file, which
// win over them. Nothing here writes anywhere else.
class RemoteVariables {
public:
    // The file in the data folder that stands in for the remote configuration server.
    static constexpr const char* kFileName = "remote-config.json";
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
    static constexpr std::size_t kMaxDepth = 8;

    // Replaces the served defaults.
    void setDefaults(std::map<std::string, std::string> values);
    // The file's value, else the default, else `fallback`.
    std::string get(const std::string& name, const std::string& fallback = {}) const;
    bool has(const std::string& name) const;

    // Reads a file holding one JSON object whose members are numbers, flags or texts; each
    // becomes a variable of that name holding the value as text (12, 1.5, true, "B" give "12",
    // "1.5", "true", "B"), over the values of any earlier file. A file larger than
    // kMaxFileBytes, nesting deeper than kMaxDepth, that does not parse, is not an object or has
    // a member of another kind (array, object, null) changes nothing: false, *error says why.
    bool readFile(const std::filesystem::path& file, std::string* error = nullptr);
    // The same for a JSON text.
    bool readText(const std::string& text, std::string* error = nullptr);

private:
    std::map<std::string, std::string> defaults_;
    std::unordered_map<std::string, std::string> fromFile_;
};

}  // namespace eng
