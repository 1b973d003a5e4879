#include "persistence/DataManager.h"

#include <filesystem>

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

}  // namespace

void DataManager::Awake() {
    Open();
    CheckTutorial();
}

void DataManager::Open() {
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
}

void DataManager::Update() {
    if (abDataSet || !savedSaveData || !sameJson(saveData, *savedSaveData) || !savedABData ||
        !sameJson(abData, *savedABData))
        Save();
}

void DataManager::Load() {
    loadRecord(filePathSaveData, saveData, saveFile);
    loadRecord(filePathABData, abData, abFile);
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
    abDataSet = false;
    try {
        jsonSaveData = toJsonText(saveData);
        savedSaveData = saveData;
        writeRecord(filePathSaveData, jsonSaveData, saveFile);
        jsonABData = toJsonText(abData);
        savedABData = abData;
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
    abDataSet = true;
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
    savedSaveData.reset();
    savedABData.reset();
    showFingerTap = 0;
    fileWriteCount = 0;
    abDataSet = false;
    saveFile = RecordFile{};
    abFile = RecordFile{};
}

}  // namespace smokestack
