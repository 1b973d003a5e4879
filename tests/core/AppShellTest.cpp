/*
 * Tests the game's outer shell on a test engine: notifications and switches of GameManager, the
 * time scale run by TimeManager, and the small scene singletons. A test usually spawns the
 * component while a scene loads, calls it, then advances frames by hand and reads the engine's
 * time, the preferences or the component. Hooks and test-group data are static and outlive a test,
 * so the fixture clears them on both sides.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Misc.h"
#include "core/TimeMachine.h"
#include "core/TimeManager.h"
#include "engine/Easing.h"
#include "engine/PrefsStore.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "persistence/DataManager.h"
#include "support/TestEngine.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {

// Clears the shared hooks and records a test may set, before and after it.
class AppShellTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    // Some tests store lambdas that capture their local variables by reference. Leaving such a
    // hook in place would let a later test call into variables that no longer exist.
    static void clear() {
        GameHooks::lotTimers = nullptr;
        GameHooks::registerNotificationBuilders = nullptr;
        GameHooks::pointerOverScreenInterface = nullptr;
        DataManager::ResetStatics();
    }

    // Creates an object holding one component. The scene owns both, so the reference is good only
    // until the object is destroyed or the scene replaced.
    template <class T>
    static T& spawn(eng::Scene& s, const char* name) {
        return s.createObject(name).addComponent<T>();
    }

    TestEngine t;
};

// The leading true marks a lot that has a factory; a default LotTimers{} stands for a lot without
// one.
LotTimers factoryLot(double storageLeft, double offlineFactor, double zoningLeft) {
    return LotTimers{true, storageLeft, offlineFactor, zoningLeft};
}

const int kLinear = static_cast<int>(eng::Ease::Linear);

}  // namespace

TEST_F(AppShellTest, StartSetsTheFrameRateAndHandsOverTheBuildersInOrder) {
    std::vector<std::string> titles;
    // Has to be set before the scene loads, because GameManager hands its builders over while
    // starting. Calling each builder here gives the notification it would schedule.
    GameHooks::registerNotificationBuilders = [&](std::vector<NotificationBuilder> builders) {
        for (auto& b : builders)
            titles.push_back(b().title);
    };
    t.engine().loadScene([](eng::Scene& s) { spawn<GameManager>(s, "GameManager"); });
    EXPECT_EQ(t.time().targetFrameRate(), 60);
    EXPECT_EQ(titles, (std::vector<std::string>{"Storage Full!", "Time to build more! :D",
                                                "Permit received!", "Your workers miss you :'("}));
}

TEST_F(AppShellTest, NotificationTextsAndFixedDelays) {
    NotificationJob longTime = GameManager::LongTimeNoSeeNotification();
    EXPECT_EQ(longTime.message, "Your workers are counting on you!");
    // Delays are in seconds: 7 x 86400 = 604800 here and 3 x 86400 = 259200 below.
    EXPECT_EQ(longTime.delay.count(), 604800);
    NotificationJob day3 = GameManager::Day3Notification();
    EXPECT_EQ(day3.message, "We miss you, please come back :'(");
    EXPECT_EQ(day3.delay.count(), 259200);
    EXPECT_EQ(GameManager::FactoriesFullNotification().message,
              "Your factories are full, come back to collect your cash!");
    EXPECT_EQ(GameManager::PermitNotification().message, "Ready to build!");
}

TEST_F(AppShellTest, ComputedDelaysFollowTheLots) {
    struct Case {
        const char* what;
        std::vector<LotTimers> lots;
        long long storage;
        long long permit;
    };
    // The storage delay is the time left divided by the offline factor, the smallest over the
    // lots, with fractions dropped: 900 / 1 = 900 against 100.7 / 0.25 = 402.8 gives 402. The
    // permit delay is the smallest zoning time, so 30.9 gives 30. Negative times become 0, and
    // INT_MAX means that nothing will ever be due, as with a zero offline factor.
    const std::vector<Case> cases = {
        {"no lots", {}, INT_MAX, INT_MAX},
        {"lots without a factory", {LotTimers{}, LotTimers{}}, INT_MAX, INT_MAX},
        {"600 s at offline factor 0.5", {factoryLot(600, 0.5, 30.9)}, 1200, 30},
        {"smallest over the lots",
         {LotTimers{}, factoryLot(900, 1, 400), factoryLot(100.7, 0.25, 1000)},
         402,
         400},
        {"a full storage", {factoryLot(0, 0.5, -5)}, 0, 0},
        {"a zero offline factor", {factoryLot(600, 0, 10)}, INT_MAX, 10},
    };
    EXPECT_EQ(GameManager::FactoriesFullNotification().delay.count(), INT_MAX);  // no hook
    for (const Case& c : cases) {
        // Answers from the case in hand and is replaced in the next round.
        GameHooks::lotTimers = [&] { return c.lots; };
        EXPECT_EQ(GameManager::FactoriesFullNotification().delay.count(), c.storage) << c.what;
        EXPECT_EQ(GameManager::PermitNotification().delay.count(), c.permit) << c.what;
    }
}

TEST_F(AppShellTest, SwitchGroupFlipsTheNewFeaturesGroupAndQuits) {
    EXPECT_FALSE(GameManager::newFeatures());
    GameManager::SwitchGroup();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::prefs().getInt("ab_newfeatures2", -1), 1);
    EXPECT_TRUE(GameManager::newFeatures());
    EXPECT_TRUE(t.engine().quitRequested());
    GameManager::SwitchGroup();
    EXPECT_EQ(eng::prefs().getInt("ab_newfeatures2", -1), 0);
    EXPECT_FALSE(GameManager::newFeatures());

    // Numbers other than 1 can switch the group on too, but the text "1" does not: the preference
    // is read as an integer.
    eng::prefs().setInt("ab_newfeatures2", 3);
    EXPECT_TRUE(GameManager::newFeatures());
    eng::prefs().setString("ab_newfeatures2", "1");
    EXPECT_FALSE(GameManager::newFeatures());
}

TEST_F(AppShellTest, SwitchesAndBookkeeping) {
    GameManager* gm = nullptr;
    t.engine().loadScene([&](eng::Scene& s) { gm = &spawn<GameManager>(s, "GameManager"); });
    EXPECT_FALSE(gm->InfiniteyMoney());
    gm->InfiniteMoney();
    EXPECT_TRUE(gm->infiniteyMoney);
    gm->InfiniteMoney();
    EXPECT_FALSE(gm->infiniteyMoney);

    DataManager::abData.preventSwipeUp = true;
    // The manager copies this flag during a frame, so the change shows only after one has run.
    t.frame();
    EXPECT_TRUE(gm->lastPreventSwipeUp);

    // Read straight from the shared data, so no frame is needed.
    DataManager::abData.conveyorEnabled = true;
    EXPECT_TRUE(GameManager::storageAutoCollect());

    EXPECT_FALSE(GameManager::IsPointerOverUIElement());
    GameHooks::pointerOverScreenInterface = [] { return true; };
    EXPECT_TRUE(GameManager::IsPointerOverUIElement());
    EXPECT_EQ(GameManager::instance(), gm);
}

TEST_F(AppShellTest, PointerOverUIElementIsTheScreenHitTestAtThePointer) {
    // No hook is set in this test, so the answer comes from the hit test of the user interface.
    eng::EventSystem::install(t.engine());
    auto& canvas = eng::RectTransform::create(t.scene(), "Canvas");
    canvas.gameObject().addComponent<eng::Canvas>().refresh(t.engine().screen());
    auto& panel = eng::RectTransform::create(t.scene(), "Panel", &canvas.gameObject());
    // Reaches 50 units from its middle to either side, so the screen's centre is on it and the
    // corner point used below is not.
    panel.setSizeDelta({100, 100});
    panel.gameObject().addComponent<eng::Image>().raycastTarget = true;
    t.frame();  // lays the screen out
    const eng::Vec2 centre{t.engine().screen().width / 2.0f, t.engine().screen().height / 2.0f};
    t.engine().input().moveTo(centre);
    EXPECT_TRUE(GameManager::IsPointerOverUIElement());
    t.engine().input().moveTo({10, 10});
    EXPECT_FALSE(GameManager::IsPointerOverUIElement());
    t.engine().input().moveTo(centre);
    // No frame runs in between: a deactivated panel stops counting at once.
    panel.gameObject().setActive(false);
    EXPECT_FALSE(GameManager::IsPointerOverUIElement());
}

TEST_F(AppShellTest, FreshInstallStoresSlowMotionOnAtFirstRead) {
    EXPECT_FALSE(eng::prefs().hasKey("SlowMotionEnabled"));
    // This read stores the default, which is why an Int of 1 is found right after it.
    EXPECT_TRUE(TimeManager::slowMotionEnabled());
    EXPECT_EQ(eng::prefs().kindOf("SlowMotionEnabled"), eng::PrefKind::Int);
    EXPECT_EQ(eng::prefs().getInt("SlowMotionEnabled", -1), 1);
    TimeManager::setSlowMotionEnabled(false);
    EXPECT_FALSE(TimeManager::slowMotionEnabled());
    eng::prefs().deleteAll();  // a progress reset: the cached setting must not survive it
    EXPECT_TRUE(TimeManager::slowMotionEnabled());
}

TEST_F(AppShellTest, DisabledSlowMotionIgnoresUnforcedChanges) {
    TimeManager::setSlowMotionEnabled(false);
    TimeManager* tm = nullptr;
    t.engine().loadScene([&](eng::Scene& s) { tm = &spawn<TimeManager>(s, "TimeManager"); });
    // None of these three calls is forced, so with slow motion off they are dropped and not kept
    // for later: after 60 frames the scale is still 1.
    tm->TweenTimeScale(0.25f, 0.5f, 0, kLinear);
    tm->SetTimeScaleInstantly(0.5f);
    tm->TweenTimeScaleAndBackToNormal(0.2f, 0.1f, 0.1f, 0.1f, kLinear);
    EXPECT_FALSE(tm->animating());
    t.frames(60);
    EXPECT_EQ(tm->timeScale(), 1.0f);

    // The last argument forces the change in spite of the setting.
    tm->SetTimeScaleInstantly(0.5f, true);
    EXPECT_EQ(tm->timeScale(), 0.5f);
    // The fixed step is scaled together with time, always from the initial step, so at 0.5 it is
    // half as long.
    EXPECT_FLOAT_EQ(t.time().fixedDeltaTime(), tm->initialFixedDeltaTime * 0.5f);
    tm->SetTimeScaleInstantlyToNormal();  // always allowed
    EXPECT_EQ(tm->timeScale(), 1.0f);
}

TEST_F(AppShellTest, ForcedTweenToZeroRunsOnRealTimeAndEnds) {
    TimeManager::setSlowMotionEnabled(false);
    TimeManager* tm = nullptr;
    t.engine().loadScene([&](eng::Scene& s) { tm = &spawn<TimeManager>(s, "TimeManager"); });
    const float step = tm->initialFixedDeltaTime;
    int completed = 0;
    // Goes to 0 over 1 s after a delay of 0.5 s. Were the tween to follow scaled time, it would
    // slow down with its own effect and never arrive.
    tm->TweenTimeScale(
        0, 1.0f, 0.5f, kLinear, [&] { ++completed; }, true);
    t.frames(45, 0.02);  // 0.9 s: past the delay, partway
    EXPECT_GT(tm->timeScale(), 0.0f);
    EXPECT_LT(tm->timeScale(), 1.0f);
    // Brings the total to 85 x 0.02 = 1.7 s, past the end at 1.5 s.
    t.frames(40, 0.02);
    EXPECT_EQ(tm->timeScale(), 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tm->animating());
    EXPECT_EQ(t.time().fixedDeltaTime(), 1e-5f);  // the engine's smallest step

    // The way back from a stopped clock also has to run on real time. It takes 0.2 s, and the 20
    // frames cover 0.4 s.
    tm->TweenTimeScaleToNormal(0.2f, 0, kLinear, {}, true);
    t.frames(20, 0.02);
    EXPECT_EQ(tm->timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(t.time().fixedDeltaTime(), step);
}

TEST_F(AppShellTest, NewAnimationStopsThePreviousOne) {
    TimeManager* tm = nullptr;
    t.engine().loadScene([&](eng::Scene& s) { tm = &spawn<TimeManager>(s, "TimeManager"); });
    int firstDone = 0;
    tm->TweenTimeScale(0.1f, 1.0f, 0, kLinear, [&] { ++firstDone; });
    t.frames(10);
    tm->TweenTimeScale(0.5f, 0.1f, 0, kLinear);
    t.frames(120);
    // A replaced animation is dropped without its callback, so code waiting for completion is not
    // told. The scale settles on the second target, 0.5, and not on 0.1.
    EXPECT_EQ(firstDone, 0);
    EXPECT_FLOAT_EQ(tm->timeScale(), 0.5f);
}

TEST_F(AppShellTest, AndBackAnimatesHoldsAndReturns) {
    TimeManager* tm = nullptr;
    t.engine().loadScene([&](eng::Scene& s) { tm = &spawn<TimeManager>(s, "TimeManager"); });
    // Down to 0.2 in 0.5 s, held for 1 s, then to 0.8 in 0.5 s: 2 s in all. The hold lasts from
    // 0.5 s to 1.5 s.
    tm->TweenTimeScaleAndBack(0.2f, 0.5f, 1.0f, 0.8f, 0.5f, kLinear);
    t.frames(40, 0.02);  // 0.8 s: holding
    EXPECT_FLOAT_EQ(tm->timeScale(), 0.2f);
    t.frames(60, 0.02);  // 2 s: done
    EXPECT_FLOAT_EQ(tm->timeScale(), 0.8f);
    EXPECT_FALSE(tm->animating());

    // Holds at scale 0, so the hold too must be counted in real time. It needs 0.3 s and the
    // frames give 0.6 s.
    tm->TweenTimeScaleAndBackToNormal(0.0f, 0.1f, 0.1f, 0.1f, kLinear);
    t.frames(30, 0.02);
    EXPECT_FLOAT_EQ(tm->timeScale(), 1.0f);
}

TEST_F(AppShellTest, DestroyRestoresTheNormalScaleAndStep) {
    TimeManager* tm = nullptr;
    t.engine().loadScene([&](eng::Scene& s) { tm = &spawn<TimeManager>(s, "TimeManager"); });
    // Copied now, because the manager is gone by the time the step is compared.
    const float step = tm->initialFixedDeltaTime;
    tm->TweenTimeScale(0.1f, 10.0f, 0, kLinear);
    t.frames(30);
    EXPECT_LT(t.time().timeScale(), 1.0f);
    // Interrupts a 10 s tween. A manager that left its scale behind would keep the whole game
    // slowed down, so destroying it has to put back both scale and step. From here on tm must not
    // be used.
    t.scene().destroyImmediate(tm->gameObject());
    EXPECT_EQ(TimeManager::instance(), nullptr);
    EXPECT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_EQ(t.time().fixedDeltaTime(), step);
    t.frames(30);  // the animation died with its manager
    EXPECT_EQ(t.time().timeScale(), 1.0f);
}

TEST_F(AppShellTest, TimeMachineAndMisc) {
    TimeMachine* machine = nullptr;
    Misc* misc = nullptr;
    eng::GameObject* group = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        machine = &spawn<TimeMachine>(s, "TimeMachine");
        misc = &spawn<Misc>(s, "Misc");
        group = &s.createObject("Group");
    });
    // Only x comes from the caller; y and z are set to fixed values.
    machine->ChangePosition(-3.5f);
    eng::Vec3 p = machine->transform().position();
    EXPECT_EQ(p, (eng::Vec3{-3.5f, 1.344f, -7.076f}));
    machine->transform().setPosition({2, 5, 5});
    // Had the move been carried out, y and z would have changed from 5 to those fixed values.
    machine->ChangePosition(2);  // already at that x: left alone
    EXPECT_EQ(machine->transform().position(), (eng::Vec3{2, 5, 5}));

    // With no object set the answer is false; afterwards it follows whether that object is active.
    EXPECT_FALSE(misc->MiscActive());
    misc->miscGo = group;
    EXPECT_TRUE(misc->MiscActive());
    group->setActive(false);
    EXPECT_FALSE(misc->MiscActive());
    EXPECT_EQ(Misc::instance(), misc);
}

namespace {
// A singleton that only the search finds (its Awake does not set the instance).
struct FoundLazily : MonoSingleton<FoundLazily> {
    void Awake() override {}
};
}  // namespace

TEST_F(AppShellTest, AMissingSingletonIsFoundOnceItCanBe) {
    t.engine().loadScene([](eng::Scene&) {});
    EXPECT_EQ(FoundLazily::instance(), nullptr);
    // The second question checks that a failed search stays harmless when repeated, and the steps
    // below that it does not block a later find.
    EXPECT_EQ(FoundLazily::instance(), nullptr);  // asked again with nothing new

    eng::GameObject& hidden = t.scene().createObject("Hidden");
    hidden.setActive(false);
    FoundLazily& first = hidden.addComponent<FoundLazily>();
    EXPECT_EQ(FoundLazily::instance(), nullptr);  // inactive objects are not searched
    hidden.setActive(true);
    EXPECT_EQ(FoundLazily::instance(), &first);
    // The found instance must be forgotten along with its object, or the next call would return a
    // dead pointer.
    t.scene().destroyImmediate(hidden);
    EXPECT_EQ(FoundLazily::instance(), nullptr);

    eng::GameObject& parent = t.scene().createObject("Parent");
    parent.setActive(false);
    // The child is active itself but not in the hierarchy, as its parent is inactive, and that is
    // what the search goes by.
    eng::GameObject& child = t.scene().createObject("Child", &parent);
    FoundLazily& second = child.addComponent<FoundLazily>();
    EXPECT_EQ(FoundLazily::instance(), nullptr);
    // Moving the child to the top level makes it active in the hierarchy without a setActive call,
    // and the search has to notice this as well.
    child.setParent(nullptr);  // out from under the inactive parent
    EXPECT_EQ(FoundLazily::instance(), &second);
}
