/*
 * Checks the two JSON records kept per lot, one for the floors' workers and one for the new-floor
 * offers, first as plain texts and then in a running world. The text tests need no scene and use
 * just ToJson and FromJson. The world tests call startWithRecords, change lots and floors, and
 * follow the data between two places: Save copies the live state into the preferences, Load puts
 * the stored text back onto the floors and factories that exist. A stored text must therefore be
 * in place before the Load meant to read it.
 */
#include <optional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "core/IdleManager.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"
#include "world/AgeWorkersData.h"
#include "world/FactoriesRVData.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// The stored texts of both records, member for member as the game writes them.
const char* kOneLotTwoFloors =
    R"({"factoryWorkers":[{"floorWorkers":[{"hasWorker":true,"videosToWatch":0,"showBuyButton":false},{"hasWorker":false,"videosToWatch":1,"showBuyButton":false}]}]})";
const char* kTwoLotsSecondEmpty =
    R"({"rvAmounts":[{"videosToWatchToUnlockNewFloor":1,"showRVButton":true},{"videosToWatchToUnlockNewFloor":2,"showRVButton":false}]})";

}  // namespace

// Each pair is checked both ways, so member order and the lack of spaces matter as much as the
// values. A lot without floors keeps its place as an empty list, since entries are matched to lots
// by position.
TEST(WorkerRecordTexts, TheRecordsAreStoredInTheirOwnFormsAndReadBack) {
    const AgeWorkers workers{{{{{true, 0, false}, {false, 1, false}}}}};
    const AgeWorkers noLots{};
    const AgeWorkers lotWithoutFactory{{{{{true, 0, false}}}, {}}};
    const struct {
        AgeWorkers record;
        std::string text;
    } workerCases[] = {
        {workers, kOneLotTwoFloors},
        {noLots, R"({"factoryWorkers":[]})"},
        {lotWithoutFactory,
         R"({"factoryWorkers":[{"floorWorkers":[{"hasWorker":true,"videosToWatch":0,"showBuyButton":false}]},{"floorWorkers":[]}]})"},
    };
    for (const auto& c : workerCases) {
        EXPECT_EQ(c.record.ToJson(), c.text);
        EXPECT_EQ(AgeWorkers::FromJson(c.text), c.record) << c.text;
    }

    const struct {
        RVAmountList record;
        std::string text;
    } floorCases[] = {
        {RVAmountList{{{1, true}, {2, false}}}, kTwoLotsSecondEmpty},
        {RVAmountList{}, R"({"rvAmounts":[]})"},
        {RVAmountList{{{0, false}}},
         R"({"rvAmounts":[{"videosToWatchToUnlockNewFloor":0,"showRVButton":false}]})"},
    };
    for (const auto& c : floorCases) {
        EXPECT_EQ(c.record.ToJson(), c.text);
        EXPECT_EQ(RVAmountList::FromJson(c.text), c.record) << c.text;
    }
}

// Writing has one fixed form, but reading goes by member name: another order, free spacing and
// unknown members such as note, version or x are accepted. The first text reads as {false, 2,
// true} although showBuyButton comes first in it.
TEST(WorkerRecordTexts, OtherWritersSpacingAndExtraMembersStillRead) {
    EXPECT_EQ(AgeWorkers::FromJson(R"( { "factoryWorkers" : [ { "floorWorkers" : [
        { "showBuyButton" : true, "videosToWatch" : 2, "hasWorker" : false, "note" : "x" } ] } ],
        "version" : 3 } )"),
              (AgeWorkers{{{{{false, 2, true}}}}}));
    EXPECT_EQ(
        RVAmountList::FromJson(
            R"({"rvAmounts":[{"showRVButton":true,"videosToWatchToUnlockNewFloor":1,"x":[]}]})"),
        (RVAmountList{{{1, true}}}));
}

TEST(WorkerRecordTexts, TextsThatAreNoRecordAreRefusedWithTheReason) {
    const char* floor = R"({"factoryWorkers":[{"floorWorkers":[%s]}]})";
    // Puts one floor's text in place of the two characters %s by string replacement, not printf.
    // withFloor("1") gives a floorWorkers list holding just the number 1.
    auto withFloor = [floor](const std::string& member) {
        std::string text = floor;
        return text.replace(text.find("%s"), 2, member);
    };
    // The numeric cases probe the limits of videosToWatch: -1 and 101 are out of range, 0.5 is not
    // whole, and 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer. One bad
    // floor is enough to refuse the whole record.
    const std::vector<std::string> badWorkers = {
        "",
        "not json",
        "[]",
        "null",
        R"({"factoryWorkers":[{"floorWorkers":[]})",  // cut short
        R"({"lots":[]})",
        R"({"factoryWorkers":{}})",
        R"({"factoryWorkers":[3]})",
        R"({"factoryWorkers":[{}]})",
        withFloor(R"(1)"),
        withFloor(R"({"videosToWatch":0,"showBuyButton":false})"),
        withFloor(R"({"hasWorker":1,"videosToWatch":0,"showBuyButton":false})"),
        withFloor(R"({"hasWorker":true,"videosToWatch":"0","showBuyButton":false})"),
        withFloor(R"({"hasWorker":true,"videosToWatch":0.5,"showBuyButton":false})"),
        withFloor(R"({"hasWorker":true,"videosToWatch":-1,"showBuyButton":false})"),
        withFloor(R"({"hasWorker":true,"videosToWatch":101,"showBuyButton":false})"),
        withFloor(
            R"({"hasWorker":true,"videosToWatch":18446744073709551615,"showBuyButton":false})"),
        withFloor(R"({"hasWorker":true,"videosToWatch":0})"),
    };
    for (const std::string& text : badWorkers) {
        std::string why;
        EXPECT_FALSE(AgeWorkers::FromJson(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    // The new-floor count has a tighter range than the worker count: 3 is refused here, while 0, 1
    // and 2 are read back in the tests above.
    const std::vector<std::string> badFloors = {
        "{}",
        R"({"rvAmounts":[{"videosToWatchToUnlockNewFloor":3,"showRVButton":false}]})",
        R"({"rvAmounts":[{"videosToWatchToUnlockNewFloor":-1,"showRVButton":false}]})",
        R"({"rvAmounts":[{"videosToWatchToUnlockNewFloor":1,"showRVButton":"true"}]})",
        R"({"rvAmounts":[{"showRVButton":true}]})",
        R"({"rvAmounts":[[]]})",
    };
    for (const std::string& text : badFloors) {
        std::string why;
        EXPECT_FALSE(RVAmountList::FromJson(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

class WorkerRecordsTest : public WorldTest {
protected:
    // The flag goes into the preferences before the scene loads, so the world is built with it
    // set. The two components come last, once the lots they read and write exist.
    void startWithRecords() {
        setNewFeatures(true);
        start();
        t.scene().createObject("AgeWorkersData").addComponent<AgeWorkersData>();
        t.scene().createObject("FactoriesRVData").addComponent<FactoriesRVData>();
    }
    // The hook is static and would outlive this test's scene, so it is cleared before the next
    // test.
    void TearDown() override {
        WorldTest::TearDown();
        GameHooks::saveFactoriesVideoRecord = nullptr;
    }
    AgeWorkersData& workers() { return *AgeWorkersData::instance(); }
    FactoriesRVData& videoFloors() { return *FactoriesRVData::instance(); }
    std::string stored(std::string_view key) { return eng::prefs().getString(key); }
};

// Lot 1 is owned but never built, which leaves a gap between two factories. Its entries must still
// be written, no floors in one record and {2, false} in the other, or lot 2 would move to position
// 1.
TEST_F(WorkerRecordsTest, EveryLotHasAnEntryAndLotsWithoutFactoryGetTheDefaults) {
    startWithRecords();
    ownLots(3);
    lot(0).SetFactory(0);
    lot(2).SetFactory(2);
    run(200);  // lot 2's building wait
    setFloors(2, 2);
    floor(2, 1).SetVideosToWatchToUnlockWorker(1);
    factory(2).SetVideosToWatchToUnlockNewFloor(1);
    factory(2).SetShowRVButton(true);

    workers().Save();
    videoFloors().Save();
    const AgeWorkers expectedWorkers{
        {{{{false, 1, false}}}, {}, {{{false, 1, false}, {false, 1, false}}}}};
    EXPECT_EQ(AgeWorkers::FromJson(stored(keys::kAgeWorkers)), expectedWorkers);
    EXPECT_EQ(stored(keys::kFactoriesRVData),
              R"({"rvAmounts":[{"videosToWatchToUnlockNewFloor":2,"showRVButton":false},)"
              R"({"videosToWatchToUnlockNewFloor":2,"showRVButton":false},)"
              R"({"videosToWatchToUnlockNewFloor":1,"showRVButton":true}]})");
    // Both arguments count from zero: lot 2 has floors 0 and 1, so (2, 2) is just past its floors
    // and (3, 0) just past the lots.
    EXPECT_TRUE(workers().FloorExists(2, 1));
    EXPECT_FALSE(workers().FloorExists(2, 2));
    EXPECT_FALSE(workers().FloorExists(1, 0)) << "a lot without factory lists no floors";
    EXPECT_FALSE(workers().FloorExists(3, 0));
}

// The three floors cover three cases: a worker set directly, no worker, and a worker gained by
// bringing the video count to 0. Once the floors are reset, Load alone has to bring back all
// three.
TEST_F(WorkerRecordsTest, TheRecordsBringBackWhatTheFloorsAndOffersWere) {
    startWithRecords();
    lot(0).SetFactory(0);
    setFloors(0, 3);
    floor(0, 0).SetHasWorker(true);
    floor(0, 1).SetHasWorker(false);
    floor(0, 2).SetHasWorker(false);
    floor(0, 2).SetVideosToWatchToUnlockWorker(0);  // a worker for a video
    factory(0).SetVideosToWatchToUnlockNewFloor(1);
    workers().Save();
    videoFloors().Save();
    // Copied before the floors are reset, so the last check compares with the text of the real
    // save.
    const std::string savedWorkers = stored(keys::kAgeWorkers);

    // The floors as a fresh launch builds them, then the records read back.
    for (int k = 0; k < 3; ++k) {
        floor(0, k).SetHasWorker(false);
        floor(0, k).videosToWatchToUnlockWorker = 1;
    }
    factory(0).videosToWatchToUnlockNewFloor = 2;
    workers().Load();
    videoFloors().Load();
    EXPECT_TRUE(floor(0, 0).hasWorker);
    EXPECT_FALSE(floor(0, 1).hasWorker);
    EXPECT_EQ(floor(0, 1).videosToWatchToUnlockWorker, 1);
    EXPECT_TRUE(floor(0, 2).hasWorker);
    EXPECT_EQ(factory(0).videosToWatchToUnlockNewFloor, 1);
    EXPECT_EQ(stored(keys::kAgeWorkers), savedWorkers)
        << "setting the floors while reading saves nothing but what was read";
}

TEST_F(WorkerRecordsTest, EntriesBeyondTheLotsAndFloorsAreIgnored) {
    startWithRecords();
    lot(0).SetFactory(0);
    eng::prefs().setString(keys::kAgeWorkers, AgeWorkers{{{{{true, 0, false}, {true, 0, false}}},
                                                          {{{true, 0, false}}},
                                                          {},
                                                          {{{true, 0, false}}}}}
                                                  .ToJson());
    // Five offers are stored for a world of at most three lots. Those after the first hold 0, not
    // the default 2, so one applied to the unbuilt lot 1 would show.
    eng::prefs().setString(
        keys::kFactoriesRVData,
        RVAmountList{{{1, false}, {0, true}, {0, true}, {0, true}, {0, true}}}.ToJson());
    workers().Load();
    videoFloors().Load();
    EXPECT_TRUE(floor(0, 0).hasWorker);
    EXPECT_EQ(factory(0).floors.size(), 1u) << "no floor made for the stored second one";
    EXPECT_EQ(factory(0).videosToWatchToUnlockNewFloor, 1);
    EXPECT_FALSE(lot(1).hasFactory);
    EXPECT_EQ(factory(1).videosToWatchToUnlockNewFloor, 2) << "a lot without factory is left alone";
}

TEST_F(WorkerRecordsTest, AMissingOrUnreadableRecordIsReplacedByTheLiveStateAndLogged) {
    startWithRecords();
    lot(0).SetFactory(0);
    floor(0, 0).SetVideosToWatchToUnlockWorker(0);
    factory(0).SetVideosToWatchToUnlockNewFloor(1);
    // Taken after both counts have left their defaults of 1 and 2, so a record rebuilt from
    // defaults would not match these texts.
    const std::string live = AgeWorkersData::FromLots().ToJson();
    const std::string liveFloors = FactoriesRVData::FromLots().ToJson();

    for (const char* bad : {"{\"factoryWorkers\":[{\"floorWorkers\":[{\"hasWorker\":tru", "[]"}) {
        eng::prefs().setString(keys::kAgeWorkers, bad);
        eng::prefs().setString(keys::kFactoriesRVData, bad);
        // A new capture for each pass keeps the count at two errors, one per record. They come in
        // the order of the Load calls, which errors[0] and errors[1] rely on.
        testing_support::LogCapture log;
        workers().Load();
        videoFloors().Load();
        EXPECT_EQ(stored(keys::kAgeWorkers), live);
        EXPECT_EQ(stored(keys::kFactoriesRVData), liveFloors);
        const std::vector<std::string> errors = log.errors();
        ASSERT_EQ(errors.size(), 2u);
        for (const std::string& line : errors)
            EXPECT_NE(line.find(bad), std::string::npos) << "the bad text is kept in the log";
        EXPECT_NE(errors[0].find("AgeWorkers"), std::string::npos);
        EXPECT_NE(errors[1].find("FactoriesRVData"), std::string::npos);
    }

    // A number where the text should be, and no entry at all.
    eng::prefs().setInt(keys::kAgeWorkers, 7);
    // No Load comes before this: asking for a floor is enough to have the unusable entry replaced
    // by the live state.
    EXPECT_TRUE(workers().FloorExists(0, 0));
    EXPECT_EQ(stored(keys::kAgeWorkers), live);
    eng::prefs().deleteKey(keys::kFactoriesRVData);
    videoFloors().Load();
    EXPECT_EQ(stored(keys::kFactoriesRVData), liveFloors);
}

TEST_F(WorkerRecordsTest, TheVideoFloorRecordIsWrittenWhenTheGamePausesAndQuits) {
    startWithRecords();
    lot(0).SetFactory(0);
    factory(0).SetVideosToWatchToUnlockNewFloor(1);
    // Save is not called in this test; the pause and quit handlers have to cause the writing. The
    // count is 1 for the pause and 0 for the quit, so the second check cannot pass on the text
    // left by the first.
    idle->OnApplicationPause(true);
    EXPECT_EQ(RVAmountList::FromJson(stored(keys::kFactoriesRVData))->rvAmounts.at(0),
              (RVAmount{1, false}));
    factory(0).SetVideosToWatchToUnlockNewFloor(0);
    idle->OnApplicationQuit();
    EXPECT_EQ(RVAmountList::FromJson(stored(keys::kFactoriesRVData))->rvAmounts.at(0),
              (RVAmount{0, false}));
}

TEST_F(WorkerRecordsTest, AFactoryThatWasNeverStoredStartsWithoutItsFirstWorker) {
    startWithRecords();
    // The record lists the lot without floors: the first floor built there has no worker.
    eng::prefs().setString(keys::kAgeWorkers, R"({"factoryWorkers":[{"floorWorkers":[]}]})");
    // Asked before the factory is built, because SetFactory adds the new floor to the record and
    // the answer then becomes true.
    EXPECT_FALSE(workers().FloorExists(0, 0));
    lot(0).SetFactory(0);
    EXPECT_FALSE(floor(0, 0).hasWorker);
    EXPECT_TRUE(workers().FloorExists(0, 0)) << "building the factory saved its floor";
}
