/*
 * Turns the running game into a portable save file and puts such a file back in place of the
 * running game. Exporting takes one snapshot through Capture and writes it. Importing runs in two
 * stages: Check reads the file and parses both records into a Checked without touching the live
 * game, and Replace takes that Checked, keeps a copy of the present game, then overwrites the
 * preferences store and the two records held by DataManager. Both stages report through an
 * Outcome, whose ok flag stays false on every refusal.
 */
#include "persistence/SaveTransfer.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/UtcText.h"
#include "persistence/DataManager.h"
#include "persistence/SaveData.h"

namespace smokestack {

const char* gameVersion();

namespace {

// "2026-12-26T04:10:00.000Z" as "20261226-041000", for file names.
std::string fileStamp(const std::string& utc) {
    // The first 19 characters end at the seconds, so the fraction and the Z are dropped. Of the
    // rest only digits and the T count, the T becoming the dash. A shorter text is simply used up
    // to its end.
    std::string out;
    for (char c : utc.substr(0, 19)) {
        if (c >= '0' && c <= '9') out.push_back(c);
        if (c == 'T') out.push_back('-');
    }
    return out;
}

std::string nowText() {
    return eng::utcText(eng::engine().clock().nowTicks());
}

// `folder`/`stem`<time>.smokesave, with "-2", "-3"... when taken.
std::filesystem::path freshFile(const std::filesystem::path& folder, const std::string& stem) {
    // The stamp is taken once, so every candidate name shares it. A second file made within the
    // same second finds the plain name taken and ends in "-2", a third in "-3".
    const std::string base = stem + fileStamp(nowText());
    const std::string ext(eng::SaveArchive::EXTENSION);
    std::filesystem::path file = folder / (base + ext);
    for (int n = 2; eng::files::exists(file); ++n)
        file = folder / (base + "-" + std::to_string(n) + ext);
    return file;
}

// Builds the failed Outcome that Check and Replace both return, and logs the reason. The message
// promises that nothing was changed, so call it only before the store or the records are touched.
SaveTransfer::Outcome refusal(const std::filesystem::path& file, const std::string& why) {
    SaveTransfer::Outcome out;
    out.file = file;
    out.message = "Not imported: " + why + ". Nothing was changed.";
    eng::log::info("Save import of " + file.string() + " refused: " + why);
    return out;
}

// The record `name` of the archive read into `record`; false with `why` when it does not read.
template <class Record>
bool recordIn(const eng::SaveArchive& archive, const std::string& name, Record& record,
              std::string& why) {
    // A missing record and an unreadable one give different reasons. Both are phrased to fit after
    // "Not imported: " in the refusal message.
    auto it = archive.files.find(name);
    if (it == archive.files.end()) {
        why = "the save file has no " + name + " record";
        return false;
    }
    std::string error;
    if (fromJsonText(it->second, record, &error)) return true;
    why = "its " + name + " record does not read (" + error + ")";
    return false;
}

}  // namespace

eng::SaveArchive SaveTransfer::Capture() {
    eng::SaveArchive archive;
    archive.entries = eng::SaveArchive::entriesOf(eng::prefs());
    // The records are taken from memory rather than from their files on disk, so progress not
    // saved yet is part of the snapshot.
    archive.files[SAVE_RECORD] = toJsonText(DataManager::saveData);
    archive.files[AB_RECORD] = toJsonText(DataManager::abData);
    archive.game = gameVersion();
    archive.savedAt = nowText();
    return archive;
}

SaveTransfer::Outcome SaveTransfer::Export(const std::filesystem::path& file) {
    Outcome out;
    out.file = file;
    std::string error;
    if (!Capture().writeFile(file, &error)) {
        out.message = "Not exported: " + file.string() + " cannot be written (" + error + ").";
        eng::log::error(out.message);
        return out;
    }
    out.ok = true;
    out.message = "Game exported to " + file.string();
    eng::log::info(out.message);
    return out;
}

SaveTransfer::Outcome SaveTransfer::Import(const std::filesystem::path& file) {
    Outcome refused;
    // Check fills `refused` only when it returns none, so exactly one of the two results is
    // meaningful here.
    std::optional<Checked> checked = Check(file, &refused);
    return checked ? Replace(*checked, file) : refused;
}

std::optional<SaveTransfer::Checked> SaveTransfer::Check(const std::filesystem::path& file,
                                                         Outcome* refused) {
    eng::SaveArchive::ReadResult read = eng::SaveArchive::readFile(file);
    if (!read.archive) {
        *refused = refusal(file, read.message);
        return std::nullopt;
    }
    // The archive is moved out of the read result, and the two records start empty until they are
    // parsed from it.
    Checked checked{std::move(*read.archive), {}, {}};
    std::string why;
    // The save record is tried first and a failure stops there, so `why` names the first record
    // that failed.
    if (!recordIn(checked.archive, SAVE_RECORD, checked.save, why) ||
        !recordIn(checked.archive, AB_RECORD, checked.ab, why)) {
        *refused = refusal(file, why);
        return std::nullopt;
    }
    return checked;
}

SaveTransfer::Outcome SaveTransfer::Replace(const Checked& checked,
                                            const std::filesystem::path& file) {
    // The game it replaces is kept first; without that copy nothing is replaced.
    Outcome out;
    out.file = file;
    const std::filesystem::path& dataDir = eng::engine().dataDir();
    // Without a data folder there is no place for the copy: this step is skipped and out.backup
    // stays empty, which also leaves the copy out of the final message.
    if (!dataDir.empty()) {
        out.backup = freshFile(dataDir / eng::Backups::FOLDER, "before-import-");
        std::string error;
        if (!Capture().writeFile(out.backup, &error))
            return refusal(file, "the game it would replace could not be kept first (" +
                                     out.backup.string() + ": " + error + ")");
    }

    // The store's entries, then both records (written at once).
    eng::PrefsStore& store = eng::prefs();
    // From here on the game is being changed, so every refusal has to come before this line.
    checked.archive.restoreInto(store);
    store.flush();
    // Both records go into DataManager before Save is called, so that Save works on the imported
    // game and not on the one being replaced.
    DataManager::saveData = checked.save;
    DataManager::abData = checked.ab;
    DataManager::Save();
    out.ok = true;
    const std::string& savedAt = checked.archive.savedAt;
    // The time is shown to the minute: "2026-12-26T04:10:00.000Z" gives "2026-12-26 04:10 UTC".
    // Sixteen characters are needed to reach the minutes; with a shorter time the message names
    // the file instead.
    out.message =
        "Imported the game saved " +
        (savedAt.size() >= 16 ? savedAt.substr(0, 10) + " " + savedAt.substr(11, 5) + " UTC"
                              : std::string("in ") + file.filename().string()) +
        ".";
    if (!out.backup.empty())
        out.message += " The game it replaced is kept in " + out.backup.string();
    // A failing disk write does not turn the import into a refusal, because the game in memory has
    // already been replaced. The player is told in addition.
    if (store.writeFailing())
        out.message += " It could not be written to the disk yet; see the log.";
    eng::log::info("Save import of " + file.string() + ": " + out.message);
    return out;
}

std::filesystem::path SaveTransfer::NewExportPath() {
    return freshFile(eng::engine().dataDir() / "exports", "smokestack-");
}

std::filesystem::path SaveTransfer::ImportPath() {
    return eng::engine().dataDir() /
           (std::string("import") + std::string(eng::SaveArchive::EXTENSION));
}

}  // namespace smokestack
