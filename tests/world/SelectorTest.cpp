/*
 * Checks which lot is selected, how the camera and arrows follow it, and what else depends on lots
 * and floor numbers. Selection goes through LotSelector: an arrow click starts a timed journey,
 * while GoToIndex(index, false) arrives at once. Index -1 is the time machine, to the left of lot
 * 0. The grind rate test needs no world and builds its own engine and FactoriesManager. The last
 * test ties the selected lot to the focus answers that views keep.
 */
#include "WorldFixture.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "engine/render/Camera.h"
#include "persistence/DataManager.h"
#include "tutorial/ZevFocusManager.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

bool visible(const eng::Ref<eng::GameObject>& o) {
    return o && o->activeSelf();
}

// Lots are 6 units apart, so the camera is expected at 6 * index: 12 for lot 2 and -6 for the time
// machine.
float cameraX() {
    return eng::Camera::main()->transform().position().x;
}

}  // namespace

TEST_F(WorldTest, TheCameraStartsOnTheLastLotWithAFactory) {
    start();
    EXPECT_EQ(selector().currentLotIndex, 0) << "no factory anywhere: lot 0";
    ownLots(3);
    lot(0).SetFactory(0);
    lot(2).SetFactory(2);
    // The starting lot is chosen in start(), so it has to run again now that there are factories
    // to choose from.
    start();
    EXPECT_EQ(selector().currentLotIndex, 2);
    EXPECT_FLOAT_EQ(cameraX(), 12);
    EXPECT_EQ(selector().CurrentFactory(), &factory(2));
    EXPECT_TRUE(visible(selector().leftBtn));
    EXPECT_FALSE(visible(selector().rightBtn)) << "the last lot";
}

TEST_F(WorldTest, ArrowsTravelBetweenLotsAndToTheTimeMachine) {
    start();
    LotSelector& s = selector();
    EXPECT_TRUE(visible(s.leftBtn)) << "lot 0 leads left to the time machine";
    EXPECT_TRUE(visible(s.rightBtn));

    s.OnRightBtnClick();
    EXPECT_EQ(s.currentLotIndex, 1) << "set at once";
    EXPECT_FALSE(visible(s.leftBtn)) << "hidden while travelling";
    // Six frames make 0.12 s, short of the 0.15 s journey; four more make 0.20 s, by which time
    // the camera has stopped exactly on the lot.
    t.frames(6, 0.02);
    EXPECT_LT(cameraX(), 6);
    t.frames(4, 0.02);
    EXPECT_FLOAT_EQ(cameraX(), 6) << "0.15 s per lot";
    EXPECT_TRUE(visible(s.leftBtn));
    EXPECT_TRUE(visible(s.rightBtn));
    EXPECT_EQ(s.CurrentFactory(), nullptr) << "nothing built on lot 1";

    s.GoToIndex(-1, false);
    EXPECT_FLOAT_EQ(cameraX(), -6);
    EXPECT_EQ(s.CurrentLot(), nullptr);
    EXPECT_FALSE(visible(s.leftBtn));
    EXPECT_TRUE(visible(s.rightBtn));
    EXPECT_NE(std::find(events.begin(), events.end(), "TimeMachineScreen"), events.end());
    // The arrow click accounts for the single SwitchLot; going to the time machine reports
    // TimeMachineScreen instead.
    EXPECT_EQ(std::count(events.begin(), events.end(), "SwitchLot"), 1);

    // With three lots the valid indices run from -1 to 2, so 3 and -2 lie just past either end.
    s.GoToIndex(3, false);
    s.GoToIndex(-2, false);
    EXPECT_EQ(s.currentLotIndex, -1) << "out of range: nothing happens";
}

TEST(GrindRate, LoopModeReusesTheBlockBeforeTheStart) {
    testing_support::TestEngine t;
    // abData is static, so it is reset both here and at the end to keep these settings out of
    // other tests.
    DataManager::ResetStatics();
    FactoriesManager manager;
    manager.grindRateMode = GrindRateMode::Loop;
    DataManager::abData.grindLoopStart = 20;
    DataManager::abData.grindLoopSize = 10;
    DataManager::abData.grindLoopIncrement = 2;
    struct Case {
        double floor;
        double rate;
    };
    // From floor 20 on, the rates of floors 10 to 19 repeat, 2 higher with each further block.
    // Floor 45 is 25 past the start: two whole blocks and 5 over, so 10 + 5 + 2 * 2 = 19. Before
    // the start a fraction is kept (19.7), after it the fraction is dropped (20.9 counts as 20).
    for (Case c : {Case{0, 0}, Case{19, 19}, Case{19.7, 19.7}, Case{20, 10}, Case{29, 19},
                   Case{30, 12}, Case{45, 19}, Case{20.9, 10}})
        EXPECT_FLOAT_EQ(manager.GetGrindRate(c.floor), c.rate) << c.floor;

    DataManager::abData.grindLoopIncrement = 5;  // a remote change empties the cache
    // Floor 30 opens the second block, so its rate is 10 + 5 = 15; a kept answer would still say
    // 12.
    EXPECT_FLOAT_EQ(manager.GetGrindRate(30), 15);
    // With a block size of 0 there is nothing to repeat, and the floor number itself is the rate.
    DataManager::abData.grindLoopSize = 0;
    EXPECT_FLOAT_EQ(manager.GetGrindRate(45), 45);

    manager.grindRateMode = GrindRateMode::Linear;
    EXPECT_DOUBLE_EQ(manager.GetGrindRate(45.5), 45.5);
    DataManager::ResetStatics();
}

TEST_F(WorldTest, FloorOffsetsNumberFloorsAcrossLots) {
    start();
    FactoriesManager& m = *FactoriesManager::instance();
    EXPECT_DOUBLE_EQ(m.GetLotFloorOffset(-1), 0);
    EXPECT_DOUBLE_EQ(m.GetLotFloorOffset(0), 0);
    // Each lot before this one counts for 10 floors, built or not: 2 * 10 = 20.
    EXPECT_DOUBLE_EQ(m.GetLotFloorOffset(2), 20);
    EXPECT_EQ(m.factories().size(), 3u);
    EXPECT_EQ(m.pastAgesFactoriesCount(), 0);
    EXPECT_EQ(m.totalCollectionCount(), 30);
    lot(0).SetFactory(0);
    setFloors(0, 4);
    EXPECT_EQ(m.currentCollectionCount(), 4);
}

// Views keep their focus answer while the generation holds: it changes with the selected lot,
// and answers follow.
TEST_F(WorldTest, TheFocusGenerationChangesWithTheSelectedLot) {
    start();
    ownLots(2);
    lot(0).SetFactory(0);
    lot(1).SetFactory(1);
    start();
    t.scene().createObject("FocusManager").addComponent<ZevFocusManager>();
    selector().GoToIndex(0, false);
    eng::Component& onLot0 = factory(0).gameObject().addComponent<eng::Component>();
    eng::Component& onLot1 = factory(1).gameObject().addComponent<eng::Component>();
    // One kept answer per component. Both are passed in again after the switch, to show that an
    // answer from an older generation is not reused.
    GameHooks::KeptFocus kept0, kept1;
    const std::uint64_t first = GameHooks::focusGeneration();
    EXPECT_EQ(GameHooks::focusGeneration(), first) << "nothing changed";
    EXPECT_TRUE(GameHooks::InFocus(onLot0, kept0));
    EXPECT_FALSE(GameHooks::InFocus(onLot1, kept1));

    selector().GoToIndex(1, false);
    EXPECT_NE(GameHooks::focusGeneration(), first);
    EXPECT_FALSE(GameHooks::InFocus(onLot0, kept0));
    EXPECT_TRUE(GameHooks::InFocus(onLot1, kept1));
}
