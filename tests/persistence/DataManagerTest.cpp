/*
 * Checks how the save record and the AB record turn into JSON and back, and how DataManager keeps
 * them in two files. Loading a scene with a DataManager reads the files and normally writes them
 * back whole; after that, a frame writes both when either record has changed. The records, their
 * texts and the write count are statics that outlive an engine, so the fixture resets them around
 * each test. Later tests cover files that cannot be read or written, values taken from the AB
 * record, and a progress reset that erases preferences and reloads the scene but leaves both
 * records alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "persistence/ABValue.h"
#include "persistence/DataManager.h"
#include "persistence/PersistenceKinds.h"
#include "persistence/ResetProgress.h"
#include "persistence/SaveData.h"
#include "support/TestEngine.h"
#include "values/SettableValue.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::ScratchDir;
using testing_support::TestEngine;
using Json = nlohmann::ordered_json;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    // The marker keeps a missing file apart from an empty one in a failed comparison.
    return eng::files::readAllText(p).value_or("<missing>");
}

void writeFile(const fs::path& p, const std::string& text) {
    // Binary mode writes the bytes unchanged, and the stream closes on return, so the text is on
    // disk before an engine reads it.
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A data folder and an engine on it; the records start from their defaults.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { DataManager::ResetStatics(); }
    void TearDown() override { DataManager::ResetStatics(); }

    fs::path savePath() const { return scratch.path() / "Save.Data"; }
    fs::path abPath() const { return scratch.path() / "AB.Data"; }

    // Starts the engine on the scratch folder and loads a scene holding the data manager.
    TestEngine& start() {
        // The new engine is built before the assignment destroys the old one. A test that starts
        // more than once must therefore reset engine first, or two would be alive together.
        engine = std::make_unique<TestEngine>(scratch.path());
        // The records are loaded and the files written by the time this returns, so tests check
        // both without running a frame.
        engine->engine().loadScene(
            [](eng::Scene& s) { s.createObject("DataManager").addComponent<DataManager>(); });
        return *engine;
    }

    // Declared before the engine so that it is destroyed after it: the engine never outlives the
    // object that owns its folder.
    ScratchDir scratch;
    std::unique_ptr<TestEngine> engine;
};

}  // namespace

TEST(SaveDataJson, MembersInFieldOrderAndCompact) {
    // Json is the ordered variant, which keeps insertion order; the default nlohmann type would
    // sort the keys and this check would fail.
    Json save = toJson(SaveData{});
    std::vector<std::string> names;
    for (auto it = save.begin(); it != save.end(); ++it)
        names.push_back(it.key());
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "launchCount", "starsLifetime", "currency", "currencyPremium", "level",
                  "rewardedVideoCount", "interCount", "interFailedCount", "interFailedDisplayCount",
                  "reviewDidAsk", "rumbleEnabled", "soundEnabled", "musicEnabled"}));
    ABData ab;
    // A float is written with the digits that identify it as a float, 0.1, and not as its widened
    // double value 0.10000000149011612.
    ab.grindLoopIncrement = 0.1f;
    EXPECT_EQ(toJsonText(ab),
              R"({"interMinLevelShow":0,"interDelay":5,"interShouldShow":false,)"
              R"("bannerShouldShow":false,"interFloorsMod":1,"interPlace":0,)"
              R"("waterShouldShow":true,"preventSwipeUp":false,"floorsToNextFactory":10.0,)"
              R"("grindLoopStart":10,"grindLoopSize":10,"grindLoopIncrement":0.1,)"
              R"("crateRateGems":0.0,"crateRateCash":2.0,"crateSpawnRate":25.0,)"
              R"("conveyorEnabled":false})");
    ABData back;
    ASSERT_TRUE(fromJsonText(toJsonText(ab), back));
    EXPECT_EQ(back, ab);
}

TEST(SaveDataJson, NumbersIntoIntegerFieldsAreTruncatedTowardZero) {
    struct Case {
        const char* json;
        int level;
    };
    // 7.9 becomes 7 and -2.5 becomes -2. Numbers beyond the range of int stop at its ends,
    // including 18446744073709551615, which fits only an unsigned 64-bit integer.
    for (const Case& c : {Case{R"({"level":7.9})", 7}, Case{R"({"level":-2.5})", -2},
                          Case{R"({"level":1e20})", INT_MAX}, Case{R"({"level":-1e20})", INT_MIN},
                          Case{R"({"level":18446744073709551615})", INT_MAX}}) {
        SaveData d;
        std::string error;
        ASSERT_TRUE(fromJsonText(c.json, d, &error)) << c.json << ": " << error;
        EXPECT_EQ(d.level, c.level) << c.json;
    }
    // The other direction needs no rounding: whole numbers are accepted for fields that hold
    // fractions.
    ABData ab;
    ASSERT_TRUE(fromJsonText(R"({"crateSpawnRate":7,"grindLoopIncrement":2})", ab));
    EXPECT_EQ(ab.crateSpawnRate, 7);
    EXPECT_EQ(ab.grindLoopIncrement, 2.0f);
}

TEST(SaveDataJson, WrongTypeFailsTheWholeReadAndKeepsTheRecord) {
    // The first text has a good level before a bad rumbleEnabled. Level must still be 1
    // afterwards, so nothing may reach the record until every field has been read.
    for (const char* json :
         {R"({"level":8,"rumbleEnabled":1})", R"({"level":"7"})", R"({"soundEnabled":null})",
          R"([1,2])", R"({"level":7)", "", "\x01\x02garbage"}) {
        SaveData d;
        // A value that is not the default shows that a failed read leaves the record as it was
        // rather than resetting it.
        d.currency = 99;
        std::string error;
        EXPECT_FALSE(fromJsonText(json, d, &error)) << json;
        EXPECT_FALSE(error.empty()) << json;
        EXPECT_EQ(d.currency, 99) << json;
        EXPECT_EQ(d.level, 1) << json;
    }
}

TEST(SaveDataJson, NumbersThatAreNotFiniteAreNeverWrittenAsNull) {
    ABData ab;
    // A null would make the next read refuse the whole record, so a field that is not finite is
    // left out of the text and comes back as its default. Each of the two left out logs one error,
    // and the finite 30 survives.
    ab.crateRateCash = std::nan("");
    ab.grindLoopIncrement = -HUGE_VALF;
    ab.crateSpawnRate = 30;
    LogCapture log;
    const std::string text = toJsonText(ab);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    EXPECT_EQ(text.find("crateRateCash"), std::string::npos) << text;
    ABData back;
    ASSERT_TRUE(fromJsonText(text, back)) << text;
    EXPECT_EQ(back.crateRateCash, ABData{}.crateRateCash);
    EXPECT_EQ(back.grindLoopIncrement, ABData{}.grindLoopIncrement);
    EXPECT_EQ(back.crateSpawnRate, 30);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST(SaveDataJson, TheLargestFloatsAreWrittenAsTextsThatReadBack) {
    for (float v : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min(), 0.1f}) {
        ABData ab;
        ab.grindLoopIncrement = v;
        ABData back;
        ASSERT_TRUE(fromJsonText(toJsonText(ab), back)) << toJsonText(ab);
        EXPECT_EQ(back.grindLoopIncrement, v);
    }
    ABData ab;
    // This number lies exactly halfway between the largest float and 2 to the power 128. Rounding
    // to even would take it to infinity, so the read refuses it.
    EXPECT_FALSE(fromJsonText(R"({"grindLoopIncrement":3.4028235677973366e38})", ab));
}

TEST(SaveDataJson, RecordsAreTheSameExactlyWhenTheirTextsAre) {
    LogCapture log;  // the texts of numbers that are not finite log their errors
    const double nan = std::nan("");
    // Comparing fields with == would not be enough here: -0.0 equals 0.0, and NaN differs even
    // from itself. 2.0000000000000004 is the next double after 2, so the smallest possible change
    // is covered too.
    const std::vector<std::function<void(SaveData&, ABData&)>> changes = {
        [](SaveData&, ABData&) {},
        [](SaveData& s, ABData&) { s.launchCount = 2; },
        [](SaveData& s, ABData&) { s.musicEnabled = false; },
        [](SaveData&, ABData& a) { a.conveyorEnabled = true; },
        [](SaveData&, ABData& a) { a.crateRateCash = 2.0000000000000004; },
        [](SaveData&, ABData& a) { a.crateRateGems = -0.0; },
        [](SaveData&, ABData& a) { a.grindLoopIncrement = 1e-45f; },
        [=](SaveData&, ABData& a) { a.crateSpawnRate = nan; },
        [](SaveData&, ABData& a) { a.crateSpawnRate = HUGE_VAL; },
        [](SaveData&, ABData& a) { a.grindLoopIncrement = -HUGE_VALF; },
    };
    // Every change meets every other in both orders, and also itself. NaN against NaN, or against
    // infinity in the same field, must count as the same, since both texts leave the field out.
    for (std::size_t i = 0; i < changes.size(); ++i)
        for (std::size_t j = 0; j < changes.size(); ++j) {
            SaveData s1, s2;
            ABData a1, a2;
            changes[i](s1, a1);
            changes[j](s2, a2);
            EXPECT_EQ(sameJson(s1, s2), toJsonText(s1) == toJsonText(s2)) << i << " " << j;
            EXPECT_EQ(sameJson(a1, a2), toJsonText(a1) == toJsonText(a2)) << i << " " << j;
        }
}

TEST_F(DataManagerTest, FirstLaunchWritesBothFilesWithDefaultsAndShowsTheHint) {
    LogCapture log;
    start();
    // Loading does not raise the launch count: the file holds plain defaults, and the log says 0.
    EXPECT_EQ(readFile(savePath()), toJsonText(SaveData{}));
    EXPECT_EQ(readFile(abPath()), toJsonText(ABData{}));
    EXPECT_EQ(DataManager::filePathSaveData, scratch.path().string() + "/Save.Data");
    EXPECT_EQ(DataManager::jsonSaveData, toJsonText(SaveData{}));
    EXPECT_EQ(DataManager::showFingerTap, 1);
    // The fallback of -1 tells a stored hint from one that was never stored.
    EXPECT_EQ(eng::prefs().getInt("showFingerTap", -1), 1);
    EXPECT_TRUE(log.contains("Launch Count 0"));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(DataManagerTest, LaterLaunchTakesTheStoredHintAndStoresNothing) {
    writeFile(savePath(), R"({"launchCount":3})");
    start();
    EXPECT_EQ(DataManager::saveData.launchCount, 3);
    // With launches already counted, the hint comes from the store. Nothing is stored there, so it
    // reads 0, and reading must not create the key.
    EXPECT_EQ(DataManager::showFingerTap, 0);
    EXPECT_FALSE(eng::prefs().hasKey("showFingerTap"));
}

TEST_F(DataManagerTest, FileWithOnlyLevelKeepsTheOtherDefaultsAndIsRewrittenWhole) {
    writeFile(savePath(), R"({"level":7})");
    start();
    SaveData expected;
    expected.level = 7;
    EXPECT_EQ(DataManager::saveData, expected);
    // No frame has run: loading itself rewrites the file with the fields it lacked.
    EXPECT_EQ(readFile(savePath()), toJsonText(expected));
}

TEST_F(DataManagerTest, UnreadableFileKeepsDefaultsLogsAndKeepsABadCopyOfItsOwn) {
    // Each text has to fail for both records. The third gives each a field of the wrong type; in
    // the last, level breaks the save record, while 1e300 is too large for the AB record's float.
    const std::vector<std::string> bad = {R"({"level": 7, "currency")", "\x7f garbage \x01",
                                          R"({"level":"seven","interDelay":true})", R"([7])",
                                          R"({"level":"x","grindLoopIncrement":1e300})"};
    // This name is already taken, so a new copy has to find another one.
    writeFile(scratch.path() / "Save.Data.bad", "an older bad copy");
    std::vector<std::pair<fs::path, std::string>> kept;  // every copy made so far
    for (const std::string& text : bad) {
        DataManager::ResetStatics();
        writeFile(savePath(), text);
        writeFile(abPath(), text);
        // The copies present before the start are noted, so that the one added in this round can
        // be told apart.
        const auto saveCopiesBefore = testing_support::badCopiesOf(savePath());
        const auto abCopiesBefore = testing_support::badCopiesOf(abPath());
        LogCapture log;
        start();
        EXPECT_EQ(DataManager::saveData, SaveData{}) << text;
        EXPECT_EQ(DataManager::abData, ABData{}) << text;
        std::vector<std::string> errors = log.errors();
        // Two errors for each file: the path that failed, then the reason.
        ASSERT_EQ(errors.size(), 4u) << text;
        EXPECT_EQ(errors[0], "Failed to read JSON at filePath: " + savePath().string());
        EXPECT_FALSE(errors[1].empty());
        EXPECT_EQ(errors[2], "Failed to read JSON at filePath: " + abPath().string());
        for (const auto& [file, before] :
             {std::pair{savePath(), saveCopiesBefore}, std::pair{abPath(), abCopiesBefore}}) {
            const auto after = testing_support::badCopiesOf(file);
            ASSERT_EQ(after.size(), before.size() + 1) << text;
            for (const fs::path& p : after)
                if (std::find(before.begin(), before.end(), p) == before.end())
                    kept.emplace_back(p, text);
        }
        // Copies from earlier rounds are compared again each time, so a later bad file that reused
        // a name would show up here.
        for (const auto& [copy, bytes] : kept)
            EXPECT_EQ(readFile(copy), bytes) << copy << " is never replaced";
        EXPECT_EQ(readFile(scratch.path() / "Save.Data.bad"), "an older bad copy");
        EXPECT_EQ(readFile(savePath()), toJsonText(SaveData{}));
        EXPECT_EQ(readFile(abPath()), toJsonText(ABData{}));
        EXPECT_TRUE(eng::engine().storage().kept()) << "the new record is saved as usual";
        // Ends this engine before the next round builds its own on the same folder.
        engine.reset();
    }
}

TEST_F(DataManagerTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder in the file's place; and, for a player who is not root, a file nobody may read.
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> check;
    };
    // The inner folder keeps the outer one from being empty, so a plain remove of the path cannot
    // clear it away.
    std::vector<Case> cases = {{"a folder in its place",
                                [&] { fs::create_directories(savePath() / "inside"); },
                                [&] { EXPECT_TRUE(fs::is_directory(savePath() / "inside")); }}};
    // Root can read a file whatever its permissions, so this case would load normally and prove
    // nothing.
    if (::geteuid() != 0)
        cases.push_back({"no permission to read",
                         [&] {
                             writeFile(savePath(), R"({"level":37})");
                             fs::permissions(savePath(), fs::perms::none);
                         },
                         [&] {
                             // Reading is allowed again only now, after the engine has run, to
                             // compare the content.
                             fs::permissions(savePath(), fs::perms::owner_read);
                             EXPECT_EQ(readFile(savePath()), R"({"level":37})");
                         }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::ResetStatics();
        fs::remove_all(savePath());
        c.make();
        LogCapture log;
        TestEngine& t = start();
        EXPECT_TRUE(log.contains("Failed to read JSON at filePath: " + savePath().string()));
        EXPECT_FALSE(eng::engine().storage().kept());
        EXPECT_NE(eng::engine().storage().message().find("Progress will not be kept: Save.Data"),
                  std::string::npos)
            << eng::engine().storage().message();
        // A change followed by frames is what normally triggers a save. Here only Save.Data is
        // left alone, because its content is unknown and writing would destroy it.
        DataManager::saveData.level = 5;
        t.frames(2);
        EXPECT_EQ(readFile(abPath()), toJsonText(ABData{})) << "the other file is still written";
        EXPECT_TRUE(testing_support::badCopiesOf(savePath()).empty());
        // The save is skipped rather than tried and failed, so no write error may appear in the
        // log.
        for (const auto& line : log.errors())
            EXPECT_EQ(line.find("Unable to save data!"), std::string::npos) << "nothing tried";
        c.check();
        engine.reset();
        fs::remove_all(savePath());
    }
}

TEST_F(DataManagerTest, WithoutAPreferencesStoreNothingIsSavedOverThePlayersFiles) {
    writeFile(savePath(), R"({"level":37,"soundEnabled":false})");
    writeFile(abPath(), R"({"interDelay":9})");
    // A folder where the database file belongs makes opening it fail.
    fs::create_directories(scratch.path() / "prefs.db" / "inside");  // the store cannot open
    LogCapture log;
    TestEngine& t = start();
    EXPECT_FALSE(eng::prefs().persistent());
    EXPECT_FALSE(eng::engine().storage().kept());
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), eng::engine().storage().message()),
              1)
        << "said once";
    // Both files are still read; only saving is off, and for both of them, whereas one unreadable
    // file holds back only itself.
    EXPECT_FALSE(DataManager::saveData.soundEnabled) << "the player's settings still apply";
    // Without the block this change would be written in the next frame, replacing level 37 with 1.
    DataManager::saveData.level = 1;
    t.frames(3);
    EXPECT_EQ(readFile(savePath()), R"({"level":37,"soundEnabled":false})");
    EXPECT_EQ(readFile(abPath()), R"({"interDelay":9})");
    EXPECT_EQ(DataManager::fileWriteCount, 0);
}

TEST_F(DataManagerTest, ChangedRecordIsWrittenOnceInTheNextFrame) {
    TestEngine& t = start();
    const long afterStart = DataManager::fileWriteCount;
    // One write for each file, done while the scene loads.
    EXPECT_EQ(afterStart, 2);
    t.frames(3);
    EXPECT_EQ(DataManager::fileWriteCount, afterStart);

    DataManager::saveData.rumbleEnabled = false;
    t.frame();
    // A change in either record writes both files, so the count goes up by two here and again
    // after the AB change below.
    EXPECT_EQ(DataManager::fileWriteCount, afterStart + 2);  // both files
    SaveData onDisk;
    ASSERT_TRUE(fromJsonText(readFile(savePath()), onDisk));
    EXPECT_FALSE(onDisk.rumbleEnabled);
    // The record now matches what was written, so further frames write nothing.
    t.frames(3);
    EXPECT_EQ(DataManager::fileWriteCount, afterStart + 2);

    DataManager::abData.crateSpawnRate = 30;
    t.frame();
    EXPECT_EQ(DataManager::fileWriteCount, afterStart + 4);
}

TEST_F(DataManagerTest, FailedWriteIsSaidOnceAndNotRetriedUntilTheRecordChanges) {
    TestEngine& t = start();
    LogCapture log;
    auto saveFailures = [&] {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the line, so this
        // adds 1 for each line that begins with the message.
        for (const auto& line : log.errors())
            n += line.rfind("Unable to save data!\nException: ", 0) == 0;
        return n;
    };
    // The file loaded normally, so saving is still allowed. It is replaced by a folder that is not
    // empty, which makes the write itself fail, unlike a file that could not be read at the start.
    fs::remove(savePath());
    fs::create_directories(savePath() / "blocker");  // a folder where the file should be
    DataManager::saveData.level = 4;
    t.frame();
    EXPECT_EQ(saveFailures(), 1);
    ABData onDisk;
    ASSERT_TRUE(fromJsonText(readFile(abPath()), onDisk)) << "the other file is still written";
    EXPECT_FALSE(eng::engine().storage().kept());
    // The count is taken after the failed attempt; if every frame tried again, it would move
    // during the next three.
    const long writes = DataManager::fileWriteCount;
    t.frames(3);
    EXPECT_EQ(DataManager::fileWriteCount, writes) << "not retried while nothing changes";
    DataManager::saveData.level = 5;
    t.frame();
    EXPECT_EQ(saveFailures(), 1) << "said once while the writes keep failing";

    // Clearing the path alone does not bring a write; the change to level 6 does, and its success
    // ends the run of failures.
    fs::remove_all(savePath());
    DataManager::saveData.level = 6;
    t.frame();
    SaveData saved;
    ASSERT_TRUE(fromJsonText(readFile(savePath()), saved));
    EXPECT_EQ(saved.level, 6);
    EXPECT_TRUE(log.contains("Saved " + savePath().string() + " again"));
    fs::remove(savePath());
    fs::create_directories(savePath() / "blocker");
    DataManager::saveData.level = 7;
    t.frame();
    // The total is 2 since the capture began: one for the first run of failures, one for this
    // second run.
    EXPECT_EQ(saveFailures(), 2) << "a new failure after a success is said again";
}

TEST_F(DataManagerTest, EmptyDataFolderKeepsTheRecordsInMemory) {
    // An engine without a folder, so start is not used: it would pass the scratch path.
    TestEngine t;
    t.engine().loadScene(
        [](eng::Scene& s) { s.createObject("DataManager").addComponent<DataManager>(); });
    EXPECT_TRUE(DataManager::filePathSaveData.empty());
    DataManager::saveData.level = 3;
    t.frame();
    // The text still follows the record after a frame, although no file is written.
    EXPECT_EQ(DataManager::jsonSaveData, toJsonText(DataManager::saveData));
    EXPECT_EQ(DataManager::fileWriteCount, 0);
}

TEST_F(DataManagerTest, SetABDataReplacesTheRecordAndRewritesTheFile) {
    TestEngine& t = start();
    // Moves a field off its default and saves it, so that its return to 2 below shows the map
    // replaces the record instead of being merged into it.
    DataManager::abData.crateRateCash = 9;
    t.frame();
    LogCapture log;
    DataManager::setABData(Json{{"interDelay", 12}, {"interMinLevelShow", 2.7}});
    EXPECT_TRUE(log.contains(R"(ABData to set: {"interDelay":12,"interMinLevelShow":2.7})"));
    EXPECT_EQ(DataManager::abData.interDelay, 12);
    EXPECT_EQ(DataManager::abData.interMinLevelShow, 2);  // truncated like a file
    EXPECT_EQ(DataManager::abData.crateRateCash, 2);      // not in the map: the default
    t.frame();
    ABData onDisk;
    ASSERT_TRUE(fromJsonText(readFile(abPath()), onDisk));
    EXPECT_EQ(onDisk.interDelay, 12);

    // The wrong type is refused as it is for a file: the record keeps 12 from the call before, and
    // one error is logged.
    DataManager::setABData(Json{{"interDelay", "soon"}});
    EXPECT_EQ(DataManager::abData.interDelay, 12);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(DataManagerTest, SetABDataWithAWholeRecordInFieldOrderRewritesTheFile) {
    // The map's text is then the record's own text: the file is written all the same.
    TestEngine& t = start();
    ABData remote;
    remote.interDelay = 120;
    DataManager::setABData(toJson(remote));
    t.frame();
    ABData onDisk;
    ASSERT_TRUE(fromJsonText(readFile(abPath()), onDisk));
    // The start wrote the default delay of 5, so 120 on disk can only come from the new record.
    EXPECT_EQ(onDisk.interDelay, 120);
}

TEST_F(DataManagerTest, ABDictionaryFollowsTheRecordInFieldOrder) {
    start();
    std::optional<Json> map = DataManager::getABDictionary();
    ASSERT_TRUE(map);
    EXPECT_EQ(*map, toJson(ABData{}));
    EXPECT_EQ(map->begin().key(), "interMinLevelShow");
    // The map is parsed from this text, not built from abData. An array is valid JSON but no map,
    // so it gives no result, just like broken text.
    DataManager::jsonABData = "[1, 2]";
    EXPECT_FALSE(DataManager::getABDictionary());
    DataManager::jsonABData = "{broken";
    EXPECT_FALSE(DataManager::getABDictionary());
}

TEST_F(DataManagerTest, ARemoteConfigFileIsNotReadAtLoad) {
    // Remote values come from the ad service once it is ready; loading leaves the store and
    // the record alone.
    writeFile(scratch.path() / "remote-config.json",
              R"({"ab_newfeatures2":1,"conveyorEnabled":true,"LastUpdate":"x"})");
    start();
    // The field is false by default and true in the file, so reading the file at load would show
    // here.
    EXPECT_FALSE(DataManager::abData.conveyorEnabled);
    EXPECT_FALSE(eng::prefs().hasKey("ab_newfeatures2"));
    EXPECT_FALSE(eng::prefs().hasKey("LastUpdate"));
}

TEST_F(DataManagerTest, DeleteErasesTheStoreAndBothFiles) {
    start();
    eng::prefs().setInt("SomeLevel", 3);
    LogCapture log;
    DataManager::Delete();
    EXPECT_EQ(eng::prefs().size(), 0u);
    EXPECT_FALSE(fs::exists(savePath()));
    EXPECT_FALSE(fs::exists(abPath()));
    // A second call finds nothing left and only says so. The log order shows that the save file is
    // handled before the AB file.
    DataManager::Delete();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"<color=green>SAVE FILE DELETED</color>",
                                                     "<color=green>AB FILE DELETED</color>",
                                                     "<color=yellow>SAVE FILE NOT FOUND</color>",
                                                     "<color=yellow>AB FILE NOT FOUND</color>"}));
}

TEST_F(DataManagerTest, ABValueReadsARecordFieldOnceOrItsDefault) {
    TestEngine t;
    auto value = [](std::string key, double def) {
        auto v = std::make_shared<ABValue>();
        v->abKey = std::move(key);
        v->defaultValue = def;
        return v;
    };
    // No field is called noSuchField and the third key is empty, so both fall back to their own
    // defaults; crateSpawnRate ignores its default of 1 in favour of the record's 25.
    auto rate = value("crateSpawnRate", 1);
    auto unknown = value("noSuchField", 3);
    auto empty = value("", 4);
    EXPECT_EQ(rate->Value(), 25);
    EXPECT_EQ(unknown->Value(), 3);
    EXPECT_EQ(empty->Value(), 4);
    DataManager::abData.crateSpawnRate = 40;  // arrives after the first read
    // The first read is kept for good by that object. A new ABValue for the same key sees 40, so a
    // remote value has to arrive before the first read to count.
    EXPECT_EQ(rate->Value(), 25);
    EXPECT_EQ(value("crateSpawnRate", 1)->Value(), 40);
    // The key list does not begin with the record's first field, which is interMinLevelShow.
    EXPECT_EQ(ABValue::ABKeys.front(), "floorsToNextFactory");
}

namespace {

// A scene object that listens to an asset for as long as it lives.
struct AssetListener : eng::Component {
    // The scene creates components by type alone, so the asset to listen to is passed through this
    // static, which must be set before the scene loads.
    static inline std::shared_ptr<SettableValue> asset;
    static inline int awakes = 0;
    // Holds its own reference so that OnDestroy unsubscribes from the same asset. The test clears
    // the static while the engine is still alive, and the fixture destroys the engine later.
    std::shared_ptr<SettableValue> listened;
    eng::EventId id = 0;
    void Awake() override {
        ++awakes;
        listened = asset;
        id = listened->OnValueChanged().add([] {});
    }
    void OnDestroy() override { listened->OnValueChanged().remove(id); }
};

std::shared_ptr<SettableValue> settable(const std::string& key) {
    auto v = std::make_shared<SettableValue>();
    v->name = key;
    v->preferencesKey = key;
    return v;
}

}  // namespace

TEST_F(DataManagerTest, ResetProgressKeepsChosenValuesAndRestartsTheScene) {
    auto kept = settable("Kept");
    auto lost = settable("Lost");
    AssetListener::asset = lost;
    // Statics keep their value between tests, so the count has to start again at zero.
    AssetListener::awakes = 0;
    engine = std::make_unique<TestEngine>(scratch.path());
    TestEngine& t = *engine;
    int registrations = 0;
    // The hook holds a reference to the local counter, so it has to be cleared before the test
    // returns; the engine outlives the test body.
    GameHooks::registerNotificationBuilders = [&](std::vector<NotificationBuilder> builders) {
        ++registrations;
        EXPECT_EQ(builders.size(), 4u);
    };
    t.engine().loadScene([](eng::Scene& s) {
        s.createObject("DataManager").addComponent<DataManager>();
        s.createObject("TimeManager").addComponent<TimeManager>();
        s.createObject("GameManager").addComponent<GameManager>();
        s.createObject("Listener").addComponent<AssetListener>();
    });
    t.frame();
    kept->SetValue(42);
    lost->SetValue(7);
    // Moves the setting off its default of true, so that its return after the reset can be seen.
    TimeManager::setSlowMotionEnabled(false);
    DataManager::saveData.level = 5;
    // Writes level 5 to disk, so the bytes noted next are those the reset must leave alone.
    t.frame();
    const std::string saveBefore = readFile(savePath());
    const std::string abBefore = readFile(abPath());

    ResetProgress reset;
    reset.keptValues = {kept};
    EXPECT_TRUE(reset.IsReady());
    reset.Apply();
    // The kept value is stored under its key plus _Value. Everything else is gone from the store,
    // including the hint saved on the first launch.
    EXPECT_EQ(eng::prefs().keys(), std::vector<std::string>{"Kept_Value"});
    EXPECT_EQ(kept->Value(), 42);
    EXPECT_EQ(lost->Value(), 0);  // its cache does not outlive the erase
    EXPECT_TRUE(TimeManager::_slowMotionEnabled.value());
    t.frame();  // the scene reloads at the end of this frame
    // The second frame lets the reloaded scene run.
    t.frame();

    EXPECT_EQ(t.scene().loadCount(), 2);
    EXPECT_EQ(AssetListener::awakes, 2);
    // The old listener unsubscribed in OnDestroy and the new one subscribed in Awake; without the
    // first step the count would be 2.
    EXPECT_EQ(lost->OnValueChanged().count(), 1u);  // the old scene's subscription is gone
    EXPECT_EQ(registrations, 2);
    EXPECT_TRUE(TimeManager::slowMotionEnabled());
    // The restarted scene has stored the default again: the key was erased above, and -1 would
    // mean that it is still missing.
    EXPECT_EQ(eng::prefs().getInt("SlowMotionEnabled", -1), 1);
    EXPECT_EQ(kept->Value(), 42);
    // The reset covers preferences only, so the record and the bytes of both files are unchanged.
    EXPECT_EQ(DataManager::saveData.level, 5);
    EXPECT_EQ(readFile(savePath()), saveBefore);
    EXPECT_EQ(readFile(abPath()), abBefore);
    GameHooks::registerNotificationBuilders = nullptr;
    AssetListener::asset.reset();
}

TEST(PersistenceKinds, ABValueAndResetProgressFromContent) {
    content::ContentRegistry registry;
    // SettableValue comes from the value kinds, so both sets are registered before the texts are
    // loaded.
    registerValueKinds(registry);
    registerPersistenceKinds(registry);
    auto good = content::Content::loadTexts(registry, {{"reset.json", R"({
        "Gems": {"type": "SettableValue", "preferencesKey": "Gems"},
        "Reset": {"type": "ResetProgress", "keptValues": ["@Gems"]},
        "CrateRate": {"type": "ABValue", "abKey": "crateRateCash", "defaultValue": 1}
    })"}});
    ASSERT_TRUE(good->ok()) << good->errorReport();
    auto reset = good->get<ResetProgress>("Reset");
    ASSERT_EQ(reset->keptValues.size(), 1u);
    // The reference must lead to the very object loaded as Gems, not to a copy, or the reset would
    // keep a value that nobody else uses.
    EXPECT_EQ(dynamic_cast<SettableValue*>(reset->keptValues[0].get()),
              good->get<SettableValue>("Gems").get());
    EXPECT_EQ(good->get<ABValue>("CrateRate")->abKey, "crateRateCash");

    auto bad = content::Content::loadTexts(registry, {{"bad.json", R"({
        "Reset": {"type": "ResetProgress", "keptValues": [3]},
        "Typo": {"type": "ABValue", "abKey": "crateRate"}
    })"}});
    // A number is no reference to a value, and crateRate is only the beginning of the real names
    // crateRateGems and crateRateCash. Content rejects such a key at load, while an ABValue built
    // in code falls back to its default.
    ASSERT_EQ(bad->errors().size(), 2u) << bad->errorReport();
    EXPECT_NE(bad->errorReport().find("cannot be kept"), std::string::npos);
    EXPECT_NE(bad->errorReport().find("crateRate"), std::string::npos);
}
