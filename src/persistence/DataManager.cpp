#include "persistence/DataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"

namespace smokestack {

namespace {

using Json = nlohmann::ordered_json;

const std::string kReadFailed = "Failed to read JSON at filePath: ";
const std::string kSaveFailed = "Unable to save data!\nException: ";

void reportNotKept(const std::string& reason) {
    if (eng::Engine::hasCurrent()) eng::engine().storage().reportNotKept(reason);
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// After an unreadable record file was kept aside: the newest backup of it that reads, if any.
template <class R>
void restoreFromBackup(const std::string& path, R& record) {
    if (!eng::Engine::hasCurrent()) return;
    for (const auto& copy : eng::engine().backups().copiesOf(fileName(path))) {
        std::optional<std::string> text = eng::files::readAllText(copy);
        R restored;
        if (text && fromJsonText(*text, restored)) {
            record = restored;
            eng::log::info("Restored " + fileName(path) + " from the backup " + copy.string());
            return;
        }
    }
}

// Reads one record file into `record`. On failure it logs the error lines and keeps `record`.
// A file whose text cannot be read (no permission, a folder in its place) is never written
// over; an unreadable text is kept as a bad copy of its own beside the file first (and when no
// copy can be made, the file is not written over either).
template <class R>
void loadRecord(const std::string& path, R& record, RecordFile& file) {
    if (path.empty() || !eng::files::exists(path)) return;
    std::string error;
    std::optional<std::string> text = eng::files::readAllText(path, &error);
    R fresh;
    if (text && fromJsonText(*text, fresh, &error)) {
        record = fresh;
        return;
    }
    eng::log::error(kReadFailed + path);
    eng::log::error(error);
    if (!text) {
        file.mayWrite = false;
        reportNotKept(fileName(path) + " could not be read (" + error +
                      "); it is left as it is and nothing is saved over it");
        return;
    }
    const std::filesystem::path copy = eng::files::badCopyPath(path);
    std::string copyError;
    if (eng::files::writeAllTextAtomic(copy, *text, &copyError)) {
        eng::log::info("Kept the unreadable file as " + copy.string());
        restoreFromBackup(path, record);
        return;
    }
    eng::log::error("Could not keep a copy of the unreadable file: " + copyError);
    file.mayWrite = false;
    reportNotKept(fileName(path) + " is unreadable and no copy of it could be kept (" + copyError +
                  "); nothing is saved over it");
}

int clampToInt(const nlohmann::json& integer) {
    if (integer.is_number_unsigned())
        return static_cast<int>(
            std::min<std::uint64_t>(integer.get<std::uint64_t>(), std::numeric_limits<int>::max()));
    return static_cast<int>(std::clamp<std::int64_t>(integer.get<std::int64_t>(),
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A failure is logged (and reported as progress not kept) once until a write succeeds again.
bool writeRecord(const std::string& path, const std::string& text, RecordFile& file) {
    if (path.empty() || !file.mayWrite) return true;  // memory only, or not ours to write over
    std::string error;
    if (!eng::files::writeAllTextAtomic(path, text, &error)) {
        if (!file.failing) {
            eng::log::error(kSaveFailed + error);
            reportNotKept(fileName(path) + " cannot be written (" + error + ")");
        }
        file.failing = true;
        return false;
    }
    if (file.failing) eng::log::info("Saved " + path + " again");
    file.failing = false;
    ++DataManager::fileWriteCount;
    return true;
}

// The deepest nesting of arrays and objects in a JSON text (texts inside strings skipped).
std::size_t nestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// The local stand-in for the remote configuration service: "remote-config.json" in the data
// folder, one JSON object. Members named after fields of ABData replace those fields (through
// setABData, on top of the loaded record); every other member is a remote variable stored in the
// preferences store under its name: whole numbers and flags as integers, other numbers as
// floats, texts as texts. Example:
//   {"ab_newfeatures2": 1, "ab_experiment_group": "B", "conveyorEnabled": true, "interDelay": 12}
// A file that does not parse, is not an object, is larger than kMaxRemoteConfigBytes, nests
// deeper than kMaxRemoteConfigDepth, or holds a member of the wrong type (for a record field, or
// an array, object or null) or out of range (a number beyond its field's or a float's range)
// logs an error and is ignored as a whole.
void applyLocalRemoteConfig(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    std::filesystem::path path = dataDir / DataManager::kRemoteConfigFile;
    if (!eng::files::exists(path)) return;
    auto fail = [&](const std::string& why) {
        eng::log::error("Ignoring the remote configuration file " + path.string() + ": " + why);
    };
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > DataManager::kMaxRemoteConfigBytes)
        return fail(eng::format("it is {0} bytes, more than the {1} it may have", size,
                                DataManager::kMaxRemoteConfigBytes));
    std::optional<std::string> text = eng::files::readAllText(path);
    if (!text) return fail("the file could not be read");
    if (text->size() > DataManager::kMaxRemoteConfigBytes)
        return fail(eng::format("it is {0} bytes, more than the {1} it may have", text->size(),
                                DataManager::kMaxRemoteConfigBytes));
    if (nestingDepth(*text) > DataManager::kMaxRemoteConfigDepth)
        return fail(eng::format("it nests arrays or objects more than {0} deep",
                                DataManager::kMaxRemoteConfigDepth));
    // An unordered object: looking members up in an ordered one takes time quadratic in their
    // number.
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    if (!json.is_object()) return fail("expected a JSON object");

    const Json recordFields = toJson(ABData{});
    Json record = toJson(DataManager::abData);
    bool hasRecordFields = false;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (recordFields.contains(it.key())) {
            record[it.key()] = Json(v);
            hasRecordFields = true;
        } else if (!(v.is_number() || v.is_boolean() || v.is_string())) {
            return fail("member \"" + it.key() + "\" is not a number, flag or text");
        } else if (v.is_number_float() &&
                   !(std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())) {
            return fail("member \"" + it.key() + "\" is out of range (" + v.dump() + ")");
        }
    }
    ABData check;
    std::string error;
    if (!fromJson(record, check, &error)) return fail(error);

    for (auto it = json.begin(); it != json.end(); ++it) {
        if (recordFields.contains(it.key())) continue;
        const nlohmann::json& v = it.value();
        if (v.is_boolean())
            eng::prefs().setInt(it.key(), v.get<bool>() ? 1 : 0);
        else if (v.is_number_integer())
            eng::prefs().setInt(it.key(), clampToInt(v));
        else if (v.is_number())
            eng::prefs().setFloat(it.key(), v.get<float>());
        else
            eng::prefs().setString(it.key(), v.get<std::string>());
    }
    if (hasRecordFields) DataManager::setABData(record);
}

}  // namespace

void DataManager::Awake() {
    const std::filesystem::path& dir = eng::engine().dataDir();
    filePathSaveData = dir.empty() ? std::string() : dir.string() + "/Save.Data";
    filePathABData = dir.empty() ? std::string() : dir.string() + "/AB.Data";
    // Both records go into the rolling backups beside the store.
    eng::engine().backups().addFile("Save.Data");
    eng::engine().backups().addFile("AB.Data");
    // Without the preferences store this run is a fresh game in memory: the records are read
    // (the player's settings apply) but nothing of it is saved over the player's files.
    if (!dir.empty() && !eng::prefs().persistent()) saveFile.mayWrite = abFile.mayWrite = false;
    Load();
    CheckTutorial();
}

void DataManager::Update() {
    if (toJsonText(saveData) != jsonSaveData || toJsonText(abData) != jsonABData) Save();
}

void DataManager::Load() {
    loadRecord(filePathSaveData, saveData, saveFile);
    loadRecord(filePathABData, abData, abFile);
    if (eng::Engine::hasCurrent() && !filePathABData.empty())
        applyLocalRemoteConfig(eng::engine().dataDir());
    Save();
}

void DataManager::CheckTutorial() {
    eng::log::info("Launch Count " + std::to_string(saveData.launchCount));
    showFingerTap = eng::prefs().getInt(keys::kShowFingerTap, 0);
    if (saveData.launchCount < 1) {
        showFingerTap = 1;
        eng::prefs().setInt(keys::kShowFingerTap, 1);
    }
}

void DataManager::Save() {
    try {
        jsonSaveData = toJsonText(saveData);
        writeRecord(filePathSaveData, jsonSaveData, saveFile);
        jsonABData = toJsonText(abData);
        writeRecord(filePathABData, jsonABData, abFile);
    } catch (const std::exception& e) {
        eng::log::error(kSaveFailed + e.what());
    }
}

std::optional<Json> DataManager::getABDictionary() {
    Json json = Json::parse(jsonABData, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

void DataManager::setABData(const Json& map) {
    std::string text = map.dump();
    ABData fresh;
    std::string error;
    if (!fromJson(map, fresh, &error)) {
        eng::log::error("ABData not set: " + text + "\n" + error);
        return;
    }
    jsonABData = text;
    eng::log::info("ABData to set: " + text);
    abData = fresh;
}

void DataManager::Delete() {
    eng::prefs().deleteAll();
    auto remove = [](const std::string& path, const char* deleted, const char* notFound) {
        if (path.empty() || !eng::files::exists(path))
            eng::log::info(notFound);
        else if (eng::files::remove(path))
            eng::log::info(deleted);
        else
            eng::log::error("Could not delete " + path);
    };
    remove(filePathSaveData, "<color=green>SAVE FILE DELETED</color>",
           "<color=yellow>SAVE FILE NOT FOUND</color>");
    remove(filePathABData, "<color=green>AB FILE DELETED</color>",
           "<color=yellow>AB FILE NOT FOUND</color>");
}

void DataManager::ResetStatics() {
    saveData = SaveData{};
    abData = ABData{};
    sessionData = SessionData{};
    filePathSaveData.clear();
    filePathABData.clear();
    jsonSaveData.clear();
    jsonABData.clear();
    showFingerTap = 0;
    fileWriteCount = 0;
    saveFile = RecordFile{};
    abFile = RecordFile{};
}

}  // namespace smokestack
