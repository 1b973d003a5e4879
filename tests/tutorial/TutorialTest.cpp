/*
 * Runs the tutorial against the game's real content and scene, and checks that its steps are
 * announced once, resume after a relaunch and lock or free the controls. A test writes preferences
 * as an earlier run would have left them, launches, steps frames and reads fingers, buttons, flags
 * and the analytics file. The preferences and that file live in a scratch folder which outlasts
 * the single engine, so a second launch continues from the first. The flags by themselves are
 * tested first, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"
#include "progression/MissionsManager.h"
#include "services/AnalyticManager.h"
#include "support/TestEngine.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialManager.h"
#include "ui/views/ValueView.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/StorageContainer.h"
#include "world/WorkerSpeeder.h"

using namespace smokestack;
using testing_support::LogCapture;
using Step = TutorialStep;

namespace {

// The steps that the flag test goes through one by one.
constexpr Step kAllSteps[] = {
    Step::FirstFactory,       Step::CollectButton,  Step::FirstUpgrade, Step::NewFloor,
    Step::FirstCeo,           Step::SecondFactory,  Step::BuyWorker,    Step::SpeedUpProduction,
    Step::ManualProductSpawn, Step::CompleteMission};

// Setting a step writes its preference, logs a line and calls the announce hook, but just the
// first time. The test sets each one twice and expects a single trace of it.
TEST(TutorialFlagsTest, EachStepIsAnnouncedOnlyTheFirstTimeItIsSet) {
    testing_support::TestEngine t;
    std::vector<std::string> announced;
    int reviews = 0;
    // The hooks are static and capture locals of this test by reference, so they are cleared at
    // its end.
    TutorialFlags::announce = [&](const std::string& event, const std::string& step) {
        announced.push_back(event + ":" + step);
    };
    TutorialFlags::askReview = [&] { ++reviews; };
    for (Step step : kAllSteps) {
        const TutorialStepInfo& info = TutorialFlags::Info(step);
        SCOPED_TRACE(info.property);
        EXPECT_EQ(TutorialFlags::Named(info.property), step);
        EXPECT_EQ(std::string(info.key), std::string("Tutorial_") + info.property);
        announced.clear();
        reviews = 0;
        // Made anew for each step, so the count below sees the lines of this step alone.
        LogCapture log;
        EXPECT_FALSE(TutorialFlags::IsSet(step));
        TutorialFlags::Set(step);
        TutorialFlags::Set(step);
        EXPECT_TRUE(TutorialFlags::IsSet(step));
        EXPECT_EQ(eng::prefs().getInt(info.key, 0), 1);
        EXPECT_EQ(announced, std::vector<std::string>{std::string("OnBoarding:") + info.eventName});
        EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(),
                             std::string("OnBoarding_") + info.eventName),
                  1);
        EXPECT_EQ(reviews, step == Step::NewFloor ? 1 : 0) << "only the new floor asks";
    }
    // A key written directly (a shortcut of the flows) counts as set and is never announced.
    eng::prefs().deleteKey(TutorialFlags::Info(Step::NewFloor).key);
    announced.clear();
    TutorialFlags::WriteDirectly(Step::NewFloor);
    // The key is there by now, so this call has to stay silent.
    TutorialFlags::Set(Step::NewFloor);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(TutorialFlags::Named("collect"));
    TutorialFlags::announce = nullptr;
    TutorialFlags::askReview = nullptr;
}

// The game's own content and scene, relaunched as often as a test needs on the same store.
class GameTutorialTest : public ::testing::Test {
public:
    // Declared before the engine and so destroyed after it: the folder goes away when nothing uses
    // it any more.
    testing_support::ScratchDir dir;
    // Each launch is a new engine on the same data folder, as a new run of the game is.
    std::unique_ptr<testing_support::TestEngine> engine =
        std::make_unique<testing_support::TestEngine>(dir.path());
    // Loaded in the set-up, before any launch, so a test can change values in it that the first
    // launch then uses.
    std::unique_ptr<content::Content> content;

    void SetUp() override {
        DataManager::ResetStatics();
        // The content folder; inside this method it hides the member of the same name, which is
        // the scratch folder.
        const auto dir = resolveContentDir({});
        eng::SpriteLibrary::shared().setRoot(dir);
        content = loadGameContent(dir);
        ASSERT_TRUE(content->ok()) << content->errorReport();
    }
    void TearDown() override {
        // Static state that would otherwise reach the next test.
        MissionsManager::doingMissionTutorial = false;
        DataManager::ResetStatics();
    }
    // A launch of the game (the store keeps what the last one wrote), until the tutorial starts.
    void launch(bool newFeatures = false) {
        // The first launch uses the engine and content that are already there, along with whatever
        // the test wrote to them. Later ones destroy the old engine before a new one opens the
        // same folder, and load the content afresh, so nothing but the stored data carries over.
        if (started_) {
            engine.reset();
            engine = std::make_unique<testing_support::TestEngine>(dir.path());
            content = loadGameContent(resolveContentDir({}));
        }
        started_ = true;
        // Stored before the scene is built, so the tutorial finds the player's group when it
        // starts.
        if (newFeatures) eng::prefs().setInt(keys::kAbNewFeatures2, 1);
        MissionsManager::doingMissionTutorial = false;
        // Clears what the last launch kept in memory; the scene then has to read the store again.
        DataManager::ResetStatics();
        engine->engine().loadScene(
            [this](eng::Scene& s) { scene::buildGameScene(s, *content, {}); });
        // Waits at most 600 frames, which is 10 seconds of game time. Where no tutorial may run
        // the flag stays false and the wait simply ends there.
        for (int i = 0; i < 600 && !tutorial().canLoadTutorial; ++i)
            engine->frame();
        engine->frames(2);
    }
    void frames(int n) { engine->frames(n); }
    void run(double seconds) {
        // The small margin absorbs the rounding of the summed steps: one second is 60 frames, not
        // sometimes 61.
        for (double s = 0; s < seconds - 1e-9; s += 1.0 / 60)
            engine->frame();
    }

    TutorialManager& tutorial() { return *TutorialManager::instance(); }
    Lot& lot(int i) { return *LotsContainer::instance()->GetLot(i); }
    Factory& factory() { return *lot(0).GetFactory(); }
    Floor& floor0() { return *factory().GetFloor(0); }
    Consumable& money() { return *content->get<Consumable>("Money"); }
    // An unset reference counts as not shown.
    static bool shown(const eng::Ref<eng::GameObject>& finger) {
        return finger && finger->activeSelf();
    }
    // True as soon as one of the buttons can be pressed. A false result therefore means that the
    // ones present are all locked; empty references are skipped.
    bool lockedButtonsInteractable() {
        bool any = false;
        for (const auto& b : tutorial().lockedButtons)
            if (b) any = any || b->interactable;
        return any;
    }
    // "OnBoarding" events of `step` sent in every launch so far (the analytics file).
    int announcements(const std::string& step) {
        // Events still in memory would be missing from the file read below.
        engine->engine().analytics().flush();
        std::ifstream in(dir.path() / "analytics.jsonl");
        // The closing quote keeps a step from matching a longer name that begins with it.
        const std::string wanted = "\"OnBoarding:Event:" + step + "\"";
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(wanted) != std::string::npos;
        return n;
    }
    // A factory on lot 0 with `floors` floors, written as a previous launch leaves it.
    static void storeFactory(int floors) {
        // The same state that building factory 0 on lot 0 leads to, written without a scene.
        eng::prefs().setInt("LotFactoryIndex_0", 0);
        eng::prefs().setInt("FloorCount_0_Level", floors);
    }
    // Written directly, so these steps leave no announcement and a test can expect a count of 0
    // for them.
    static void storeFlags(std::initializer_list<Step> steps) {
        for (Step s : steps)
            TutorialFlags::WriteDirectly(s);
    }

private:
    bool started_ = false;
};

// Plays the introduction in order: build, collect, upgrade, buy a floor. After each action some
// time runs, and the finger for the next step has to be up while the five screens stay locked
// until the end.
TEST_F(GameTutorialTest, TheClassicIntroductionAnnouncesEachStepOnceAndFreesEveryControl) {
    launch();
    ASSERT_EQ(tutorial().lockedButtons.size(), 5u) << "the HUD's five screens";
    EXPECT_TRUE(tutorial().doingIntroTutorial);
    EXPECT_FALSE(lockedButtonsInteractable());
    EXPECT_TRUE(shown(lot(0).finger));

    // Building the factory completes the first step, so the finger on the lot goes away.
    lot(0).SetFactory(0);
    frames(3);
    EXPECT_FALSE(shown(lot(0).finger));
    eng::Button* collect = factory().storageCont()->collectMoneyBTN.get();
    ASSERT_NE(collect, nullptr);
    // Production fills the storage over time: after 5 seconds it is still below 40, after 30 the
    // button is free.
    run(5);
    EXPECT_FALSE(collect->interactable) << "locked below 40";
    run(25);
    EXPECT_TRUE(collect->interactable);
    EXPECT_TRUE(shown(factory().storageCont()->finger));
    factory().CollectStorage(1);
    run(3);
    EXPECT_TRUE(TutorialFlags::IsSet(Step::CollectButton));
    EXPECT_TRUE(shown(floor0().fingerUpgrade));
    floor0().floorStat->SetLevel(2);
    // Money for the next step; the finger then moves to buying a floor.
    money().Increment(500, true);
    run(1);
    EXPECT_TRUE(shown(factory().finger));
    // The lot arrows are locked as well, apart from the five screens, and are freed together with
    // them below.
    EXPECT_FALSE(LotSelector::instance()->leftBtn->getComponent<eng::Button>()->interactable);
    factory().BuyingNewFloor();  // what the buy-floor button does with its effect
    // The second floor is what completes the introduction.
    factory().floorCountStat->SetLevel(2);
    run(1);
    EXPECT_FALSE(tutorial().doingIntroTutorial);
    EXPECT_FALSE(shown(factory().finger));
    EXPECT_TRUE(lockedButtonsInteractable());
    EXPECT_TRUE(LotSelector::instance()->leftBtn->getComponent<eng::Button>()->interactable);
    for (const char* step : {"FirstFactory", "CollectButton", "FirstUpgrade", "NewFloor"})
        EXPECT_EQ(announcements(step), 1) << step;

    // The next launch passes every step at once and announces nothing again.
    launch();
    run(1);
    EXPECT_TRUE(lockedButtonsInteractable());
    for (const char* step : {"FirstFactory", "CollectButton", "FirstUpgrade", "NewFloor"})
        EXPECT_EQ(announcements(step), 1) << step;
}

// A player who quits mid-introduction starts the next launch at the first unfinished step.
TEST_F(GameTutorialTest, ARelaunchResumesAtTheFirstUnfinishedStep) {
    struct Case {
        const char* name;
        bool newFeatures;
        std::vector<Step> done;
        // A function and not a reference, because the scene's objects exist only after the launch.
        // An empty result means the case names no finger to check.
        eng::Ref<eng::GameObject> (*finger)(GameTutorialTest&);
    };
    const std::vector<Case> cases = {
        {"classic, collected",
         false,
         {Step::FirstFactory, Step::CollectButton},
         [](GameTutorialTest& g) { return g.floor0().fingerUpgrade; }},
        {"new, spawned by hand",
         true,
         {Step::FirstFactory, Step::ManualProductSpawn},
         [](GameTutorialTest&) { return eng::Ref<eng::GameObject>(); }},
        {"new, worker bought",
         true,
         {Step::FirstFactory, Step::ManualProductSpawn, Step::CollectButton, Step::BuyWorker},
         [](GameTutorialTest& g) { return g.floor0().fingerSpwan; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flags of the case before, which would otherwise count as done here too.
        eng::prefs().deleteAll();
        storeFactory(1);
        for (Step s : c.done)
            TutorialFlags::WriteDirectly(s);
        // The preferences above went through the old engine; from the second case on, this
        // replaces it and the new one reads them back from the folder.
        launch(c.newFeatures);
        EXPECT_TRUE(tutorial().doingIntroTutorial);
        EXPECT_FALSE(lockedButtonsInteractable());
        // The first factory is done in each of the cases, so its finger must not return.
        EXPECT_FALSE(shown(lot(0).finger));
        if (eng::Ref<eng::GameObject> expected = c.finger(*this)) {
            EXPECT_TRUE(shown(expected));
        }
        // Still waiting for the storage: the collect finger has not come up yet.
        EXPECT_FALSE(shown(factory().storageCont()->finger));
        // The file spans the launches of the earlier cases too, so 0 means that none of them
        // announced a finished step.
        for (Step s : c.done)
            EXPECT_EQ(announcements(TutorialFlags::Info(s).eventName), 0);
    }
}

// The step needs five spawns by hand in one launch. Three come before the relaunch and four after
// it; a count that was kept would have reached seven, yet the step is still open until the fifth
// press of the second launch.
TEST_F(GameTutorialTest, HandSpawnsCountAgainFromZeroAfterARelaunch) {
    storeFactory(1);
    storeFlags({Step::FirstFactory});
    // The new-features group's record of that factory, as the last run left it: no worker yet.
    eng::prefs().setString(
        "AgeWorkers",
        R"({"factoryWorkers":[{"floorWorkers":[{"hasWorker":false,"videosToWatch":1,"showBuyButton":false}]}]})");
    launch(true);
    WorkerSpeeder& press = *floor0().workerSpeeder;
    ASSERT_TRUE(shown(floor0().fingerSpwan));
    for (int i = 0; i < 3; ++i) {
        press.OnClick();
        // Lets 36 frames pass between two presses.
        run(0.6);
    }
    EXPECT_EQ(tutorial().spawnCount, 3);
    launch(true);
    EXPECT_EQ(tutorial().spawnCount, 0);
    // The relaunch built a new scene, so the reference from before it is dead and the speeder has
    // to be fetched again.
    WorkerSpeeder& again = *floor0().workerSpeeder;
    for (int i = 0; i < 4; ++i) {
        again.OnClick();
        run(0.6);
    }
    EXPECT_FALSE(TutorialFlags::IsSet(Step::ManualProductSpawn));
    again.OnClick();
    run(0.1);
    EXPECT_TRUE(TutorialFlags::IsSet(Step::ManualProductSpawn));
    EXPECT_EQ(announcements("ManualProductSpawn"), 1);
}

// A second floor shows that the player is past these steps, so the launch marks them as done
// without sending their events.
TEST_F(GameTutorialTest, AFactoryWithTwoFloorsSkipsTheClassicStepsSilently) {
    storeFactory(2);
    storeFlags({Step::FirstFactory});
    launch();
    for (Step s : {Step::CollectButton, Step::FirstUpgrade, Step::NewFloor}) {
        EXPECT_TRUE(TutorialFlags::IsSet(s));
        EXPECT_EQ(announcements(TutorialFlags::Info(s).eventName), 0);
    }
    EXPECT_FALSE(tutorial().doingIntroTutorial);
    EXPECT_TRUE(lockedButtonsInteractable());
}

TEST_F(GameTutorialTest, NoTutorialRunsInALaterAge) {
    // Changed in the content before the first launch, which uses this same content and does not
    // load it again.
    content->get<SettableValue>("CurrentAgeValue")->SetValue(1);
    // The tutorial does not become available here, so the launch goes through its full wait of 600
    // frames.
    launch();
    run(1);
    EXPECT_FALSE(tutorial().canLoadTutorial);
    EXPECT_FALSE(tutorial().doingIntroTutorial);
    EXPECT_FALSE(shown(lot(0).finger));
    EXPECT_TRUE(lockedButtonsInteractable());
    EXPECT_FALSE(TutorialFlags::IsSet(Step::FirstCeo)) << "no manager was hired";
}

}  // namespace

namespace {

// Views of a factory the player is not looking at refresh at their slower rate.
TEST_F(GameTutorialTest, ViewsOfAFactoryOutOfSightRefreshAtTheSlowerRate) {
    // Three lots with factories on the first and the last; lot 1 in between stays empty.
    eng::prefs().setInt("LotsCount_Level", 3);
    eng::prefs().setInt("LotFactoryIndex_0", 0);
    eng::prefs().setInt("LotFactoryIndex_2", 1);
    // With these steps done the introduction does not run and cannot interfere with the selection.
    storeFlags({Step::FirstFactory, Step::CollectButton, Step::FirstUpgrade, Step::NewFloor});
    launch();
    ASSERT_TRUE(lot(2).hasFactory);
    std::vector<ValueView*> views;
    lot(2).GetFactory()->gameObject().getComponentsInChildren(views, true);
    // A price label: fast in focus, slow out of it.
    auto scheduled = std::find_if(views.begin(), views.end(), [](const ValueView* v) {
        // Needs two different delays, or the check of the current delay below could not tell focus
        // from no focus.
        return v->updateDelay >= 0 && v->updateDelay < v->updateDelayNonFocus;
    });
    ASSERT_NE(scheduled, views.end());
    ValueView* price = *scheduled;
    // The money counter belongs to no factory and serves as the counterpart: the selected lot must
    // not change its focus.
    ValueView* counter =
        engine->scene().findObject("Canvas/HUD/Money/Amount")->getComponent<ValueView>();
    ASSERT_NE(counter, nullptr);

    struct Case {
        int selected;
        bool lot2InFocus;
    };
    // Covers another factory's lot, the view's own, the empty one and an index that is no lot at
    // all. Only the view's own lot brings the fast rate.
    for (const Case c : {Case{0, false}, Case{2, true}, Case{1, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.selected);
        LotSelector::instance()->SetCurrent(c.selected);
        EXPECT_EQ(price->IsInFocus(), c.lot2InFocus);
        EXPECT_EQ(price->CurrentUpdateDelay(),
                  c.lot2InFocus ? price->updateDelay : price->updateDelayNonFocus);
        EXPECT_TRUE(counter->IsInFocus()) << "a view outside every factory";
    }
}

}  // namespace

namespace {

// From 2.2e13 money on, a guide leads the player to lot 1 to build there. It stops when the money
// is gone and starts again when it is back, until a factory stands on that lot.
TEST_F(GameTutorialTest, SavingsForASecondFactoryBringAGuideToLotOneUntilTheyAreSpent) {
    eng::prefs().setInt("LotsCount_Level", 2);
    storeFactory(2);
    storeFlags({Step::FirstFactory, Step::CollectButton, Step::FirstUpgrade, Step::NewFloor});
    launch();
    LotSelector& selector = *LotSelector::instance();
    // Gives a guide that starts too early time to show itself.
    run(0.5);
    EXPECT_FALSE(tutorial().currentRoutine.running()) << "not before 2.2e13";
    money().Increment(2.2e13, true);
    run(0.2);
    ASSERT_TRUE(tutorial().currentRoutine.running());
    // The screens are locked while the guide runs, as in the introduction.
    EXPECT_FALSE(lockedButtonsInteractable());

    struct Case {
        int selected;
        bool right, left, build;
    };
    // The finger depends on where the player is: from lot 0 it points right, from index 2 left,
    // and on lot 1 itself it marks the place to build.
    for (const Case c :
         {Case{0, true, false, false}, Case{1, false, false, true}, Case{2, false, true, false}}) {
        SCOPED_TRACE(c.selected);
        selector.SetCurrent(c.selected);
        run(0.1);
        EXPECT_EQ(shown(selector.fingerRight), c.right);
        EXPECT_EQ(shown(selector.fingerLeft), c.left);
        EXPECT_EQ(shown(lot(1).finger), c.build);
    }
    // Far below the amount, as after spending it: the guide has to take its fingers along and free
    // the screens.
    money().setValue(1);
    run(0.1);
    EXPECT_FALSE(tutorial().currentRoutine.running());
    EXPECT_FALSE(shown(selector.fingerLeft) || shown(selector.fingerRight) || shown(lot(1).finger));
    EXPECT_TRUE(lockedButtonsInteractable());
    // Back at the amount, it guides again; building on lot 1 ends it for good.
    money().setValue(3e13);
    // The step was not completed by the interruption, so the same guide starts once more.
    run(0.2);
    EXPECT_TRUE(tutorial().currentRoutine.running());
    // Building sets the flag and ends the guide, although the money is still above the amount.
    lot(1).SetFactory(1);
    run(0.2);
    EXPECT_TRUE(TutorialFlags::IsSet(Step::SecondFactory));
    EXPECT_FALSE(tutorial().currentRoutine.running());
    // Two starts of the guide still make a single announcement, sent for the finished step.
    EXPECT_EQ(announcements("SecondFactory"), 1);
}

}  // namespace
