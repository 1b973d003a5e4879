#include "persistence/DataManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"

namespace smokestack {

namespace {

using Json = nlohmann::ordered_json;

const std::string kReadFailed = "Failed to read JSON at filePath: ";
const std::string kSaveFailed = "Unable to save data!\nException: ";

// Reads one record file into `record`; on failure logs the error lines, keeps `record` and keeps
// a copy of the unreadable text beside the file as "<file>.bad" (the newest bad copy).
template <class R>
void loadRecord(const std::string& path, R& record) {
    if (path.empty() || !eng::files::exists(path)) return;
    std::string error;
    std::optional<std::string> text = eng::files::readAllText(path);
    R fresh;
    if (!text)
        error = "the file could not be read";
    else if (fromJsonText(*text, fresh, &error)) {
        record = fresh;
        return;
    }
    eng::log::error(kReadFailed + path);
    eng::log::error(error);
    if (text) {
        std::string copyError;
        if (!eng::files::writeAllTextAtomic(path + ".bad", *text, &copyError))
            eng::log::error("Could not keep a copy of the unreadable file: " + copyError);
    }
}

int clampToInt(const Json& integer) {
    if (integer.is_number_unsigned())
        return static_cast<int>(
            std::min<std::uint64_t>(integer.get<std::uint64_t>(), std::numeric_limits<int>::max()));
    return static_cast<int>(std::clamp<std::int64_t>(integer.get<std::int64_t>(),
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool writeRecord(const std::string& path, const std::string& text) {
    if (path.empty()) return true;  // memory only
    std::string error;
    if (!eng::files::writeAllTextAtomic(path, text, &error)) {
        eng::log::error(kSaveFailed + error);
        return false;
    }
    ++DataManager::fileWriteCount;
    return true;
}

// The local stand-in for the remote configuration service: "remote-config.json" in the data
// folder, one JSON object. Members named after fields of ABData replace those fields (through
// setABData, on top of the loaded record); every other member is a remote variable stored in the
// preferences store under its name: whole numbers and flags as integers, other numbers as
// floats, texts as texts. Example:
//   {"ab_newfeatures2": 1, "ab_experiment_group": "B", "conveyorEnabled": true, "interDelay": 12}
// A file that does not parse, is not an object, or holds a member of the wrong type (for a
// record field, or an array, object or null) logs an error and is ignored as a whole.
void applyLocalRemoteConfig(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    std::filesystem::path path = dataDir / DataManager::kRemoteConfigFile;
    if (!eng::files::exists(path)) return;
    auto fail = [&](const std::string& why) {
        eng::log::error("Ignoring the remote configuration file " + path.string() + ": " + why);
    };
    std::optional<std::string> text = eng::files::readAllText(path);
    if (!text) return fail("the file could not be read");
    Json json;
    try {
        json = Json::parse(*text);
    } catch (const Json::exception& e) {
        return fail(e.what());
    }
    if (!json.is_object()) return fail("expected a JSON object");

    const Json recordFields = toJson(ABData{});
    Json record = toJson(DataManager::abData);
    Json variables = Json::object();
    bool hasRecordFields = false;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (recordFields.contains(it.key())) {
            record[it.key()] = it.value();
            hasRecordFields = true;
        } else if (it->is_number() || it->is_boolean() || it->is_string()) {
            variables[it.key()] = it.value();
        } else {
            return fail("member \"" + it.key() + "\" is not a number, flag or text");
        }
    }
    ABData check;
    std::string error;
    if (!fromJson(record, check, &error)) return fail(error);

    for (auto it = variables.begin(); it != variables.end(); ++it) {
        const Json& v = it.value();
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
    Load();
    CheckTutorial();
}

void DataManager::Update() {
    if (toJsonText(saveData) != jsonSaveData || toJsonText(abData) != jsonABData) Save();
}

void DataManager::Load() {
    loadRecord(filePathSaveData, saveData);
    loadRecord(filePathABData, abData);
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
        writeRecord(filePathSaveData, jsonSaveData);
        jsonABData = toJsonText(abData);
        writeRecord(filePathABData, jsonABData);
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
}

}  // namespace smokestack
