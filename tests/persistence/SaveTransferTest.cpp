/*
 * Moves a whole game from one data folder to another through a save file, and checks that an
 * import either replaces everything or changes nothing. The fixture fills a game in "from" and
 * exports it, then opens a different game in "to" and remembers its store and Save.Data as text
 * for later comparison. A successful import must show at once in memory, survive a reopening and
 * leave the replaced game behind as a backup. DataManager keeps its records in static members, so
 * the fixture resets them around each test and each change of folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/Files.h"
#include "engine/PrefsStore.h"
#include "engine/SaveArchive.h"
#include "persistence/DataManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveTransfer.h"
#include "support/TestEngine.h"

using namespace smokestack;
using testing_support::ScratchDir;
using testing_support::TestEngine;
using Json = nlohmann::ordered_json;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    // A missing file gives a marker text instead of an exception, so a vanished file shows up as a
    // plain mismatch.
    return eng::files::readAllText(p).value_or("<missing>");
}

// The store's content as one comparable text (kinds and exact values).
std::string storeText(const eng::PrefsStore& store) {
    // Only entries are filled in and the text is cut before "files", so the records play no part
    // in the comparison. Comparing text also lets a NaN entry match itself, which it would not do
    // as a float.
    eng::SaveArchive a;
    a.entries = eng::SaveArchive::entriesOf(store);
    return a.toText().substr(0, a.toText().find("\"files\""));
}

// A save file's text with its checksum made right again after an edit.
std::string resealed(Json body) {
    // The checksum covers the body without its own field, so the old one has to go before the
    // dump. The JSON type keeps insertion order, which leaves the other fields where they were and
    // puts the new checksum last.
    body.erase("checksum");
    body["checksum"] = "crc32:" + [&] {
        // Eight hex digits and the closing zero byte; %08x pads with zeros, so the length is
        // fixed.
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", eng::SaveArchive::crc32(body.dump()));
        return std::string(hex);
    }();
    return body.dump();
}

fs::path backupsOf(const fs::path& dir) {
    return dir / "backups";
}

std::size_t importBackups(const fs::path& dir) {
    std::size_t n = 0;
    std::error_code ec;
    // With the error code, a backups folder that does not exist yet gives an empty loop and a
    // count of 0 instead of an exception.
    for (const auto& e : fs::directory_iterator(backupsOf(dir), ec))
        if (e.path().filename().string().rfind("before-import-", 0) == 0) ++n;
    return n;
}

// Two data folders: the game that is exported ("from") and the one it is imported into.
class SaveTransferTest : public ::testing::Test {
protected:
    void SetUp() override { DataManager::ResetStatics(); }
    void TearDown() override {
        engine.reset();
        DataManager::ResetStatics();
    }

    // An engine on `dir` with its records open, as the command line does.
    void open(const fs::path& dir) {
        // The old engine goes first. Assigning the new one directly would build it while the old
        // one was still alive, and two engines would briefly exist together.
        engine.reset();
        DataManager::ResetStatics();
        engine = std::make_unique<TestEngine>(dir);
        DataManager::Open();
    }

    // A game in `from` with every kind of entry and changed records, exported to `file`.
    fs::path exportedGame() {
        open(from.path());
        eng::PrefsStore& store = eng::prefs();
        // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit in an
        // int literal.
        store.setInt("Gems", -2147483647 - 1);
        store.setFloat("Speed", 1.1f);
        // JSON has no number for NaN or infinity, so these two entries check that the save file
        // carries them in some other form.
        store.setFloat("Broken", std::numeric_limits<float>::quiet_NaN());
        store.setFloat("Far", -std::numeric_limits<float>::infinity());
        // Quotes, control characters and a two-byte UTF-8 letter must come through the escaping
        // unchanged.
        store.setString("CurrentMissions", "{\"$values\":[]}\n\t\"quoted\" \xC3\xA9");
        store.setString("", "empty key");
        DataManager::saveData.level = 7;
        DataManager::saveData.soundEnabled = false;
        DataManager::abData.interDelay = 12;
        DataManager::Save();
        const fs::path file = from.path() / "game.smokesave";
        EXPECT_TRUE(SaveTransfer::Export(file).ok);
        exportedStore = storeText(store);
        return file;
    }

    // The game the import goes into: other entries and records.
    void openTarget() {
        // Safe to call repeatedly on the same folder: it sets the same entries and level again and
        // takes new reference texts, which gives each refused file the same starting point.
        open(to.path());
        eng::prefs().setInt("Gems", 5);
        eng::prefs().setString("OnlyHere", "x");
        DataManager::saveData.level = 3;
        DataManager::Save();
        eng::prefs().flush();
        targetStore = storeText(eng::prefs());
        targetSave = readFile(to.path() / "Save.Data");
    }

    ScratchDir from;
    ScratchDir to;
    std::unique_ptr<TestEngine> engine;
    std::string exportedStore;
    std::string targetStore;
    std::string targetSave;
};

TEST_F(SaveTransferTest, ExportThenImportGivesTheSameGameAndItStaysAfterARestart) {
    const fs::path file = exportedGame();
    openTarget();
    const auto outcome = SaveTransfer::Import(file);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    // Equal text also means that "OnlyHere" is gone: an import replaces the store and does not
    // merge into it.
    EXPECT_EQ(storeText(eng::prefs()), exportedStore);
    EXPECT_EQ(DataManager::saveData.level, 7);
    EXPECT_FALSE(DataManager::saveData.soundEnabled);
    EXPECT_EQ(DataManager::abData.interDelay, 12);

    open(to.path());  // a new run reads what the import wrote
    EXPECT_EQ(storeText(eng::prefs()), exportedStore);
    EXPECT_TRUE(std::isnan(eng::prefs().getFloat("Broken")));
    EXPECT_EQ(DataManager::saveData.level, 7);
    EXPECT_EQ(DataManager::abData.interDelay, 12);
}

TEST_F(SaveTransferTest, ImportKeepsTheReplacedGameAsASaveFileThatImportsBack) {
    const fs::path file = exportedGame();
    openTarget();
    const auto outcome = SaveTransfer::Import(file);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    ASSERT_TRUE(fs::is_regular_file(outcome.backup));
    EXPECT_EQ(outcome.backup.parent_path(), backupsOf(to.path()));
    EXPECT_NE(outcome.message.find(outcome.backup.string()), std::string::npos);

    // The backup goes through the same Import as any save file, so this second import backs up the
    // game it replaces too, which makes two backups in the end.
    ASSERT_TRUE(SaveTransfer::Import(outcome.backup).ok);
    EXPECT_EQ(storeText(eng::prefs()), targetStore);
    EXPECT_EQ(DataManager::saveData.level, 3);
    EXPECT_EQ(readFile(to.path() / "Save.Data"), targetSave);
    EXPECT_EQ(importBackups(to.path()), 2u);  // each import keeps its own
}

TEST_F(SaveTransferTest, RefusesABadFileAndChangesNothing) {
    const fs::path good = exportedGame();
    const std::string text = readFile(good);
    const Json body = Json::parse(text);
    // Edits a copy and seals it again, so the checksum matches and the refusal has to come from
    // the check that the case names.
    auto edited = [&](auto change) {
        Json copy = body;
        change(copy);
        return resealed(copy);
    };
    std::string flipped = text;
    // Not sealed again: the text is still valid JSON, so only the checksum can reveal the change.
    flipped[flipped.find("Speed")] = 's';
    eng::SaveArchive badRecord;
    // Both archives get their checksum from toText, so they pass as files and fail only on the
    // records inside.
    badRecord.files = {{"Save.Data", "{\"level\":\"seven\"}"}, {"AB.Data", "{}"}};
    eng::SaveArchive noAbRecord;
    noAbRecord.files = {{"Save.Data", "{}"}};

    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // Each case names the part of the message that tells which check refused it. 1LL << 40 is
    // 1099511627776, far above the int limit of 2147483647. The picture passes its length of 10
    // because its zero bytes would otherwise end the string early. The 100000 open brackets must
    // be refused without exhausting the stack.
    const Case cases[] = {
        {"one character changed", flipped, "damaged (its checksum does not match"},
        {"cut short", text.substr(0, text.size() / 2), "damaged"},
        {"checksum removed",
         [&] {
             Json copy = body;
             copy.erase("checksum");
             return copy.dump();
         }(),
         "no checksum"},
        {"an entry of no kind", edited([](Json& j) {
             j["entries"][0] = {{"key", "k"}};
         }),
         "damaged"},
        {"an int past 32 bits", edited([](Json& j) {
             j["entries"][0] = {{"key", "k"}, {"int", 1LL << 40}};
         }),
         "no 32-bit integer"},
        {"a key twice", edited([](Json& j) { j["entries"].push_back(j["entries"][0]); }), "twice"},
        {"a newer version", edited([](Json& j) { j["version"] = 2; }), "newer version"},
        {"no version", edited([](Json& j) { j.erase("version"); }), "no version"},
        {"another game's file", edited([](Json& j) { j["format"] = "other-save"; }),
         "not a Smokestack save file"},
        {"a JSON file of another kind", "{\"level\":7}", "not a Smokestack save file"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a Smokestack save file"},
        {"an empty file", "", "not a Smokestack save file"},
        {"deep nesting", std::string(100000, '['), "not a Smokestack save file"},
        {"a record that does not read", badRecord.toText(), "Save.Data record does not read"},
        {"a record missing", noAbRecord.toText(), "no AB.Data record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openTarget();
        const fs::path file = to.path() / "candidate.smokesave";
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // Import opens it; binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << c.text;
        const auto outcome = SaveTransfer::Import(file);
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        EXPECT_NE(outcome.message.find("Nothing was changed"), std::string::npos);
        EXPECT_EQ(storeText(eng::prefs()), targetStore);
        EXPECT_EQ(DataManager::saveData.level, 3);
        EXPECT_EQ(readFile(to.path() / "Save.Data"), targetSave);
        // A refused file must not leave a backup either, so the checks have to be finished before
        // the current game is set aside.
        EXPECT_EQ(importBackups(to.path()), 0u);
    }
    openTarget();
    EXPECT_FALSE(SaveTransfer::Import(to.path() / "missing.smokesave").ok);
}

// 0xCBF43926 is the published check value of CRC-32 for the digits 1 to 9, so other tools can
// compute the same checksum.
TEST(SaveArchive, ChecksumIsTheCommonCrc32) {
    EXPECT_EQ(eng::SaveArchive::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(eng::SaveArchive::crc32(""), 0u);
}

}  // namespace
