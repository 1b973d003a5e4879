/*
 * Checks which analytics events the world sends when a factory is built, floors are added and the
 * player moves between lots. The engine's recording backend keeps the events, and the tests search
 * them by text or by progression level. Each step clears the recording before the action it
 * examines, so that events from the preparation cannot satisfy a check.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "effects/OpenFactoryPopup.h"
#include "engine/Analytics.h"
#include "persistence/DataManager.h"
#include "services/AnalyticManager.h"
#include "services/ZevAnalyticsManager.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotSelector.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// The world with the analytics manager and its milestones, the start-up events already sent.
class WorldAnalyticsTest : public WorldTest {
protected:
    // The managers join a world that is already built. One frame lets them send their start-up
    // events, which are then dropped so that tests begin with an empty recording.
    void SetUp() override {
        WorldTest::SetUp();
        start();
        t.scene().createObject("Analytics").addComponent<AnalyticManager>();
        t.scene().createObject("Zev").addComponent<ZevAnalyticsManager>();
        t.frame();
        recorded().clear();
    }
    void TearDown() override {
        AnalyticManager::ResetStatics();
        WorldTest::TearDown();
    }
    eng::RecordingAnalytics& recorded() {
        return dynamic_cast<eng::RecordingAnalytics&>(t.engine().analytics());
    }
    bool sent(const std::string& text) {
        auto texts = recorded().designTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Returns the level of the first progression event since the last clear, or -1 if there is
    // none. The event's name must be a number for stoi.
    int progressionLevel() {
        for (const auto& e : recorded().events())
            if (e.kind == eng::AnalyticsEvent::Kind::Progression) return std::stoi(e.name);
        return -1;
    }
};

struct Counter : EmbeddedEffect {
    int applied = 0;
    void Apply() override { ++applied; }
    bool IsReady() override { return true; }
};

}  // namespace

TEST_F(WorldAnalyticsTest, ChoosingTheFactoryOfTheCurrentLotBuildsItAndReportsTheBuild) {
    ownLots(2);
    selector().SetCurrent(1);
    OpenFactoryPopup effect;
    auto follow = std::make_shared<Counter>();
    effect.OnFactoryChosenEffect = follow;
    ASSERT_TRUE(effect.IsReady());
    effect.Apply();
    EXPECT_EQ(lot(1).FactoryIndex(), 1) << "the lot at index 1 gets factory 1";
    EXPECT_TRUE(lot(1).hasFactory);
    EXPECT_EQ(follow->applied, 1);
    // Levels run on across lots: the first floor of lot 1 is 1 plus the lot offset of 10, hence
    // 11.
    EXPECT_EQ(DataManager::saveData.level, 11);
    EXPECT_EQ(progressionLevel(), 11);
    EXPECT_TRUE(sent("level_start:level_start=11"));
    EXPECT_TRUE(sent("BuildFactory:Age=1"));
    EXPECT_TRUE(sent("BuildFactory:Lot=2"));
    EXPECT_TRUE(sent("BuildFactory:Factory=1"));
    EXPECT_TRUE(sent("BuildFactory:factory_index=1"));
    EXPECT_TRUE(sent("BuildFactory:age:Steam"));
    EXPECT_TRUE(sent("bought_factory_2"));

    recorded().clear();
    selector().SetCurrent(-1);  // the time machine: no lot
    effect.Apply();
    EXPECT_EQ(follow->applied, 1);
    EXPECT_TRUE(recorded().events().empty());
}

TEST_F(WorldAnalyticsTest, FloorsAndLotSwitchesAreReported) {
    ownLots(3);
    lot(0).SetFactory(0);
    recorded().clear();
    // The count jumps from 1 to 3 in a single SetLevel, and the first progression event already
    // carries 3; lot 0 adds no offset.
    setFloors(0, 3);
    EXPECT_TRUE(sent("UnlockFloor:Floor=3"));
    EXPECT_TRUE(sent("UnlockFloor:Factory=1"));
    EXPECT_EQ(progressionLevel(), 3);

    selector().GoToIndex(2, false);
    recorded().clear();
    selector().OnLeftBtnClick();
    EXPECT_TRUE(sent("SwitchLot:Direction:Left"));
    EXPECT_TRUE(sent("SwitchLot:Method:Button"));
    EXPECT_TRUE(sent("SwitchLot:factory_index=2")) << "sent before the move";
    EXPECT_TRUE(sent("SwitchLot"));

    recorded().clear();
    selector().GoToIndex(-1, false);
    EXPECT_TRUE(sent("TimeMachineScreen"));
}
