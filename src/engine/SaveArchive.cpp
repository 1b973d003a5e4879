/*
 * Turns a set of saved entries and named texts into one line of JSON and back. Writing builds the
 * members in a fixed order and adds a checksum over them last. Reading runs through a chain of
 * checks (size, nesting, JSON form, format name, version, checksum, entries) and stops at the
 * first that fails, with a fault and a message. Both directions share checksumOf, so they agree on
 * the bytes it covers. Moving entries out of and into the preferences store is a separate step;
 * reading an archive touches no store.
 */
#include "engine/SaveArchive.h"

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/JsonDepth.h"

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

// The deepest an archive nests: the object, its entry list, an entry.
constexpr std::size_t kMaxDepth = 3;
constexpr std::string_view kChecksumPrefix = "crc32:";

// Fills the digits from the right, so small values keep their leading zeros: 0x1A2B gives
// "00001a2b". The fixed width and lower case matter because checksums are compared as text.
std::string hex8(std::uint32_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return out;
}

// JSON has no number for the non-finite values, and the library would write them as null. A finite
// float widens to double exactly, so it narrows back to the same value on reading.
Json floatJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

std::optional<float> floatFrom(const Json& value) {
    if (value.is_number()) {
        const double d = value.get<double>();
        // A larger number has no finite float to become, so 1e39 is refused instead of being cast.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Takes its own copy, so the erase leaves the caller's object whole. The ordered JSON type keeps
// members in file order, so a parsed archive dumps to the same text it was written from. White
// space between members does not count, but their order does.
std::string checksumOf(Json body) {
    body.erase("checksum");
    return std::string(kChecksumPrefix) +
           hex8(SaveArchive::crc32(body.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

SaveArchive::ReadResult refused(SaveArchive::Fault fault, std::string message) {
    SaveArchive::ReadResult result;
    result.fault = fault;
    result.message = std::move(message);
    return result;
}

SaveArchive::ReadResult tooLarge() {
    return refused(SaveArchive::Fault::TooLarge,
                   format("the file is larger than {0} MB, too large for a save file",
                          SaveArchive::MAX_BYTES >> 20));
}

SaveArchive::ReadResult damaged(const std::string& why) {
    return refused(SaveArchive::Fault::Damaged, "the save file is damaged (" + why + ")");
}

// One entry of the list, or the reason it is not one.
std::optional<SaveArchive::Entry> readEntry(const Json& item, std::string& why) {
    // Exactly two members are allowed, so an entry with both an int and a float is refused instead
    // of one of them being picked.
    if (!item.is_object() || item.size() != 2 || !item.contains("key") ||
        !item["key"].is_string()) {
        why = "an entry is not a key with one value";
        return std::nullopt;
    }
    SaveArchive::Entry entry;
    entry.key = item["key"].get<std::string>();
    if (auto it = item.find("int"); it != item.end()) {
        // Read as 64 bits first: 2147483648 is then seen to be out of range and refused, where a
        // direct 32-bit read would wrap.
        if (!it->is_number_integer() || it->get<std::int64_t>() < INT32_MIN ||
            it->get<std::int64_t>() > INT32_MAX) {
            why = "entry \"" + entry.key + "\" holds no 32-bit integer";
            return std::nullopt;
        }
        entry.kind = PrefKind::Int;
        entry.intValue = static_cast<std::int32_t>(it->get<std::int64_t>());
    } else if (auto it = item.find("float"); it != item.end()) {
        const std::optional<float> value = floatFrom(*it);
        if (!value) {
            why = "entry \"" + entry.key + "\" holds no float";
            return std::nullopt;
        }
        entry.kind = PrefKind::Float;
        entry.floatValue = *value;
    } else if (auto it = item.find("text"); it != item.end() && it->is_string()) {
        entry.kind = PrefKind::String;
        entry.text = it->get<std::string>();
    } else {
        why = "entry \"" + entry.key + "\" has no int, float or text";
        return std::nullopt;
    }
    return entry;
}

}  // namespace

// The table holds the effect of eight shift steps for each byte value and is built once, at the
// first call, so the loop takes one lookup per byte. The register starts with all bits set and is
// inverted at the end: "123456789" gives 0xCBF43926 and an empty text gives 0.
std::uint32_t SaveArchive::crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<SaveArchive::Entry> SaveArchive::entriesOf(const PrefsStore& store) {
    std::vector<Entry> out;
    for (const std::string& key : store.keys()) {  // sorted
        Entry e;
        e.key = key;
        e.kind = *store.kindOf(key);
        switch (e.kind) {
            case PrefKind::Int:
                e.intValue = store.getInt(key);
                break;
            case PrefKind::Float:
                e.floatValue = store.getFloat(key);
                break;
            case PrefKind::String:
                e.text = store.getString(key);
                break;
        }
        out.push_back(std::move(e));
    }
    return out;
}

void SaveArchive::restoreInto(PrefsStore& store) const {
    // Emptied first, so keys the archive lacks do not survive the restore.
    store.deleteAll();
    for (const Entry& e : entries) {
        switch (e.kind) {
            case PrefKind::Int:
                store.setInt(e.key, e.intValue);
                break;
            case PrefKind::Float:
                store.setFloat(e.key, e.floatValue);
                break;
            case PrefKind::String:
                store.setString(e.key, e.text);
                break;
        }
    }
}

std::string SaveArchive::toText() const {
    Json body;
    body["format"] = FORMAT;
    body["version"] = VERSION;
    body["game"] = game;
    body["savedAt"] = savedAt;
    // Made an array explicitly, like the files object below: with no entries a plain Json would be
    // written as null, which fromText refuses.
    Json list = Json::array();
    for (const Entry& e : entries) {
        Json item;
        item["key"] = e.key;
        switch (e.kind) {
            case PrefKind::Int:
                item["int"] = e.intValue;
                break;
            case PrefKind::Float:
                item["float"] = floatJson(e.floatValue);
                break;
            case PrefKind::String:
                item["text"] = e.text;
                break;
        }
        list.push_back(std::move(item));
    }
    body["entries"] = std::move(list);
    Json fileTexts = Json::object();
    for (const auto& [name, text] : files)
        fileTexts[name] = text;
    body["files"] = std::move(fileTexts);
    body["checksum"] = checksumOf(body);
    // Texts that are not valid UTF-8 (the store keeps bytes) are written with replacement
    // characters, which the checksum above was taken over too.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

SaveArchive::ReadResult SaveArchive::fromText(std::string_view text) {
    // Only chooses the message: a broken text that still contains the format name is reported as a
    // damaged save, others as a foreign file.
    const bool ours = text.find(FORMAT) != std::string_view::npos;
    if (text.size() > MAX_BYTES) return tooLarge();
    // Checked before parsing, so a deeply nested text does not reach the parser. An array as an
    // entry's value would be level 4 and is refused.
    if (jsonNestingDepth(text) > kMaxDepth)
        return ours ? damaged("it nests deeper than a save file does")
                    : refused(Fault::Foreign, "the file is not a Smokestack save file");
    Json body = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (body.is_discarded() || !body.is_object()) {
        return ours ? damaged("it is cut short or altered and does not read as JSON")
                    : refused(Fault::Foreign, "the file is not a Smokestack save file");
    }
    if (auto f = body.find("format"); f == body.end() || *f != FORMAT)
        return refused(Fault::Foreign, "the file is not a Smokestack save file");
    auto version = body.find("version");
    if (version == body.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1)
        return damaged("it has no version");
    // Comes before the checksum, so a version 2 file is reported as newer even if its checksum is
    // formed in another way.
    if (version->get<std::int64_t>() > VERSION)
        return refused(Fault::Newer,
                       format("the save file was made by a newer version of the game (file "
                              "version {0}; this one reads up to version {1}); update the game "
                              "first",
                              version->get<std::int64_t>(), VERSION));
    auto checksum = body.find("checksum");
    if (checksum == body.end() || !checksum->is_string()) return damaged("it has no checksum");
    if (*checksum != checksumOf(body)) return damaged("its checksum does not match its content");

    SaveArchive archive;
    // A missing or mistyped game or savedAt leaves the field empty and does not refuse the file.
    if (auto it = body.find("game"); it != body.end() && it->is_string())
        archive.game = it->get<std::string>();
    if (auto it = body.find("savedAt"); it != body.end() && it->is_string())
        archive.savedAt = it->get<std::string>();
    auto entries = body.find("entries");
    auto fileTexts = body.find("files");
    if (entries == body.end() || !entries->is_array()) return damaged("it has no entry list");
    if (fileTexts == body.end() || !fileTexts->is_object()) return damaged("it has no files");
    std::set<std::string> seen;
    for (const Json& item : *entries) {
        std::string why;
        std::optional<Entry> entry = readEntry(item, why);
        if (!entry) return damaged(why);
        // A repeated key would break the rule that the entries hold each key once, and restoreInto
        // would set it twice.
        if (!seen.insert(entry->key).second)
            return damaged("entry \"" + entry->key + "\" is there twice");
        archive.entries.push_back(std::move(*entry));
    }
    for (auto it = fileTexts->begin(); it != fileTexts->end(); ++it) {
        if (!it->is_string()) return damaged("file \"" + it.key() + "\" is not a text");
        archive.files[it.key()] = it->get<std::string>();
    }
    ReadResult result;
    // Handed over only after the last check, so a refused read never carries a half-filled
    // archive.
    result.archive = std::move(archive);
    return result;
}

SaveArchive::ReadResult SaveArchive::readFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // Refused by size before the text is loaded. If the size cannot be had, the read goes ahead
    // and fromText checks the length again.
    if (!ec && size > MAX_BYTES) return tooLarge();
    std::string why;
    std::optional<std::string> text = files::readAllText(file, &why);
    if (!text) return refused(Fault::Unreadable, file.string() + " cannot be read (" + why + ")");
    return fromText(*text);
}

bool SaveArchive::writeFile(const std::filesystem::path& file, std::string* error) const {
    return files::writeAllTextAtomic(file, toText(), error);
}

}  // namespace eng
