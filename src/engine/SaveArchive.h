#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PrefsStore.h"

namespace eng {

// A portable copy of everything a game keeps: every entry of the preferences store and named
// text files (the game's records), in one JSON file with a format name, a version and a
// checksum:
//   {"format":"smokestack-save","version":1,"game":"0.1","savedAt":"2026-12-26T04:10:00Z",
//    "entries":[{"key":"Gems","int":5},{"key":"Speed","float":1.5},{"key":"Name","text":"A"}],
//    "files":{"Save.Data":"{...}","AB.Data":"{...}"},
//    "checksum":"crc32:1a2b3c4d"}
// The checksum is the CRC-32 of the compact JSON text of the file's object without its
// "checksum" member, so any change to the content (or a file cut short) is found. A float
// that is not finite is written as the text "NaN", "Infinity" or "-Infinity".
class SaveArchive {
public:
    static constexpr std::string_view FORMAT = "smokestack-save";
    static constexpr int VERSION = 1;
    static constexpr std::uintmax_t MAX_BYTES = 64u << 20;
    static constexpr std::string_view EXTENSION = ".smokesave";

    struct Entry {
        std::string key;
        PrefKind kind = PrefKind::Int;
        std::int32_t intValue = 0;
        float floatValue = 0;
        std::string text;
    };

    // Why a text is not an archive this build can use.
    enum class Fault { None, Unreadable, TooLarge, Foreign, Damaged, Newer };
    struct ReadResult;

    std::vector<Entry> entries;  // by key, each key once
    std::map<std::string, std::string> files;
    std::string game;     // the version of the game that wrote it
    std::string savedAt;  // UTC, ISO 8601

    // Every entry of `store`.
    static std::vector<Entry> entriesOf(const PrefsStore& store);
    // Replaces the whole content of `store` with the entries (nothing else is touched).
    void restoreInto(PrefsStore& store) const;

    std::string toText() const;
    // Reads and checks a whole archive: format, version (newer ones are refused), checksum,
    // and the form of every entry and file.
    static ReadResult fromText(std::string_view text);
    // The same for a file (larger than MAX_BYTES: refused unread).
    static ReadResult readFile(const std::filesystem::path& file);
    // Writes the archive atomically.
    bool writeFile(const std::filesystem::path& file, std::string* error = nullptr) const;

    // The CRC-32 (the common polynomial, as in zip and PNG) of `bytes`.
    static std::uint32_t crc32(std::string_view bytes);
};

struct SaveArchive::ReadResult {
    std::optional<SaveArchive> archive;
    Fault fault = Fault::None;
    std::string message;  // what is wrong, for the player; empty when read
};

}  // namespace eng
