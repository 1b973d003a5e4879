/*
 * Plays the change of age in a loaded scene and checks the world at chosen moments: the fade to
 * black with its growing shake, the reset behind the black, the hold and the fade back in. A
 * listener on the stored age number records the state at the instant it changes, which a check
 * between frames could miss. Tests attach it after their own setup, because setting the age by
 * hand would count as a change too. Further cases cover the last age with its popup, repeated
 * requests, a scene reload, absent visuals and stored ages out of range.
 */
#include <string>

#include "AgeFixture.h"
#include "core/TimeMachine.h"
#include "economy/Consumable.h"
#include "effects/IEffect.h"
#include "engine/PrefsStore.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/CameraShaker.h"
#include "persistence/Keys.h"
#include "progression/AgeAccessors.h"
#include "progression/AgeTransition.h"
#include "progression/AgesManager.h"
#include "progression/UpgradeAge.h"
#include "rewards/ComingSoonPopup.h"
#include "tutorial/FadeMaskImage.h"
#include "ui/Popup.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

using namespace smokestack;
using age_testing::AgeTest;

namespace {

// What the world looked like when the age number changed.
struct AtAgeChange {
    // The -1 defaults lie outside real readings (alpha from 0 to 1, counts from 0), so a listener
    // that never ran cannot pass for one that saw a clear mask or empty lots.
    float maskAlpha = -1;
    bool goingToNextAge = false;
    int lotsWithFactory = -1;
    int calls = 0;
};

// Walks the whole row of the current age, owned or not, and skips null lots. The result can reach
// LotCount(), while lotsCount() is compared below with the number of owned lots.
int lotsWithFactory(LotsContainer& lots) {
    int n = 0;
    for (int i = 0; i < lots.LotCount(); ++i)
        if (Lot* lot = lots.GetLot(i); lot && lot->hasFactory) ++n;
    return n;
}

// A mask that has lost its image counts as not shown.
bool maskShown(FadeMaskImage& mask) {
    eng::Image* image = mask.image.get();
    return image && image->gameObject().activeSelf();
}

class AgeChangeTest : public AgeTest {
protected:
    AtAgeChange seen;

    // Records the moment the age number changes.
    void watchAgeChange() {
        // The listener runs inside the change itself, before the code that set the number goes on.
        // That is how it can still see the old factories standing.
        content->get<SettableValue>("CurrentAgeValue")->OnValueChanged().add([this] {
            ++seen.calls;
            seen.maskAlpha = mask() ? mask()->Alpha() : -1;
            seen.goingToNextAge = ages().goingToNextAge;
            seen.lotsWithFactory = lotsWithFactory(lots());
        });
    }

    // The first age with every factory built and complete, money and diamonds earned and the
    // factories' two records stored.
    void completeFirstAge() {
        start();
        buildFactories(3);
        setTokens(3);
        // Set after building, so the balance is exactly 5e6 whatever the lots and factories cost.
        money().setValue(5e6);
        diamonds().setValue(120);
        // Only the presence of these two records matters: the tests look at whether the keys are
        // gone after the reset, not at their text.
        eng::prefs().setString(keys::kAgeWorkers, "{\"lots\":[]}");
        eng::prefs().setString(keys::kFactoriesRVData, "{\"lots\":[]}");
        // Index -1 is the time machine's spot. Starting there gives the later check for lot 0 a
        // meaning, since the reset has to move the selector.
        selector().GoToIndex(-1, false);
    }
};

}  // namespace

// Seconds after Apply(): black at 2.5, hold until 3.0, clear at 4.0. The runs below stop at 1.0,
// 2.45, 2.55, 2.95, 3.55 and 4.1, close to each boundary but never on it, so rounding of the frame
// times cannot decide the result.
TEST_F(AgeChangeTest, MovingOnFromTheFirstAgeClearsTheLotsAtFullBlack) {
    completeFirstAge();
    watchAgeChange();
    auto effect = nextAgeEffect();
    ASSERT_TRUE(effect->IsReady());
    effect->Apply();
    // The button's composite takes the money at once; diamonds carry over.
    EXPECT_EQ(money().value(), 0);
    EXPECT_EQ(diamonds().value(), 120);

    run(1.0);
    EXPECT_EQ(age(), 0);
    EXPECT_TRUE(shaker().continousShakeActive);
    // Half way between the two strengths: 0.005 + 0.0475 = 0.0525.
    EXPECT_NEAR(shaker().amplitude, 0.005 + (0.1 - 0.005) / 2, 0.01);
    EXPECT_NEAR(mask()->Alpha(), 1.0 / 2.5, 0.02);
    EXPECT_EQ(lotsWithFactory(lots()), 3);

    // 1.0 + 1.45 = 2.45 s, three frames before full black.
    run(1.45);
    EXPECT_EQ(age(), 0) << "nothing is reset before the screen is black";
    EXPECT_LT(mask()->Alpha(), 1.0f);

    run(0.1);
    ASSERT_EQ(seen.calls, 1);
    // Full black at the instant of the change means that the reset cannot be seen on screen.
    EXPECT_FLOAT_EQ(seen.maskAlpha, 1.0f);
    EXPECT_TRUE(seen.goingToNextAge);
    EXPECT_EQ(seen.lotsWithFactory, 3) << "the age moves on before the lots are cleared";

    EXPECT_EQ(CurrentAge().Value(), 1);
    EXPECT_EQ(CurrentAgeTokens().Value(), 0);
    EXPECT_EQ(PastAgesFactoriesCount().Value(), 3);
    EXPECT_EQ(CurrentAgeFactoriesCount().Value(), 2);
    EXPECT_EQ(lots().LotCount(), 2);
    EXPECT_EQ(lotsWithFactory(lots()), 0);
    EXPECT_EQ(lots().lotsCount(), 1) << "only the first lot is owned again";
    // The overall index runs on across the ages: the first age's 3 kinds come before this row, so
    // lot 1 is 3 + 1 = 4.
    EXPECT_EQ(lot(1).overallLotIndex, 4);
    EXPECT_FALSE(eng::prefs().hasKey(keys::kAgeWorkers));
    EXPECT_FALSE(eng::prefs().hasKey(keys::kFactoriesRVData));
    EXPECT_EQ(selector().currentLotIndex, 0);
    EXPECT_EQ(background(), "#556677");
    EXPECT_FALSE(shaker().continousShakeActive);
    EXPECT_FLOAT_EQ(shaker().amplitude, 0.15f) << "floor bursts keep their own strength";
    // Both flags outlast the change of the number. They stay set through the hold and the fade-in,
    // so the new age alone does not mean that the transition is over.
    EXPECT_TRUE(ages().goingToNextAge);
    EXPECT_TRUE(AgeTransition::Running());

    // Half a second of black, then a second of fade-in.
    run(0.4);
    EXPECT_FLOAT_EQ(mask()->Alpha(), 1.0f);
    run(0.6);
    // This is 3.55 s after the start, 0.55 s into the fade-in. A straight fade stands near 0.45
    // there, within the tolerance of 0.07.
    EXPECT_NEAR(mask()->Alpha(), 0.5, 0.07);
    EXPECT_TRUE(ages().goingToNextAge);
    run(0.55);
    EXPECT_FALSE(ages().goingToNextAge);
    EXPECT_FALSE(AgeTransition::Running());
    EXPECT_EQ(mask()->Alpha(), 0);
    EXPECT_FALSE(maskShown(*mask()));
    // The camera shows lot 0, the shaking rig back at rest.
    EXPECT_NEAR(eng::Camera::main()->transform().position().x, 0.0f, 1e-5);
    EXPECT_EQ(diamonds().value(), 120);
    EXPECT_EQ(age(), 1);
}

// All three factories stand from the start, so the tokens alone decide. The same effect object is
// asked each time, so its answer must follow the current count.
TEST_F(AgeChangeTest, TheButtonWaitsForEveryFactoryOfTheAge) {
    start();
    buildFactories(3);
    auto effect = nextAgeEffect();
    for (double t : {0.0, 1.0, 2.0}) {
        setTokens(t);
        EXPECT_FALSE(effect->IsReady()) << t << " tokens";
    }
    setTokens(3);
    EXPECT_TRUE(effect->IsReady());
}

TEST_F(AgeChangeTest, ASecondRequestDuringTheTransitionIsIgnored) {
    completeFirstAge();
    watchAgeChange();
    UpgradeAge upgrade;
    upgrade.Apply();
    run(1.0);
    // Played again, it would complete the running fade and reset at once, then once more.
    upgrade.Apply();
    run(0.5);
    upgrade.Apply();
    run(4.0);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(age(), 1) << "one request, one age";
    EXPECT_FALSE(ages().goingToNextAge);
    // Once it is over a new request plays again.
    upgrade.Apply();
    // Enough to pass the black at 2.5 s and read the new age; the fade-in is still running when
    // the test ends.
    run(2.6);
    EXPECT_EQ(age(), 2);
}

TEST_F(AgeChangeTest, TheLastAgeOnlyOpensTheComingSoonPopup) {
    start();
    setAge(2);
    // The scene was built for the first age with 3 lots. Resetting after setAge() gives the row of
    // the last age before factories are placed on it.
    lots().Reset();
    buildFactories(2);
    setTokens(2);
    money().setValue(1000);
    eng::prefs().setString(keys::kAgeWorkers, "{}");
    // Attached after setAge(2), whose own change would otherwise break the expected count of 0.
    watchAgeChange();
    ASSERT_FALSE(ages().HasNextAge());

    UpgradeAge().Apply();
    // Longer than the 2.5 s fade, so a transition started by mistake would already have reset the
    // lots.
    run(3.0);
    EXPECT_TRUE(comingSoon().popup->isOpen());
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(age(), 2);
    EXPECT_EQ(tokens(), 2);
    EXPECT_EQ(money().value(), 1000);
    EXPECT_EQ(lotsWithFactory(lots()), 2);
    EXPECT_TRUE(eng::prefs().hasKey(keys::kAgeWorkers));
    EXPECT_EQ(mask()->Alpha(), 0);
    EXPECT_FALSE(shaker().continousShakeActive);
    EXPECT_FALSE(ages().goingToNextAge);

    // Its close button (and a tap beside it) leaves the player in the last age, money kept.
    eng::GameObject* close = comingSoon().gameObject().find("Container/Panel/Close");
    ASSERT_NE(close, nullptr);
    close->getComponent<eng::Button>()->submit();
    run(1.0);
    EXPECT_FALSE(comingSoon().popup->isOpen());
    EXPECT_EQ(money().value(), 1000);
    EXPECT_EQ(lotsWithFactory(lots()), 2);
    // Opens the popup a second time, which also shows that closing it left nothing behind that
    // blocks a new request.
    UpgradeAge().Apply();
    run(1.0);
    comingSoon().gameObject().find("Container/Mask")->getComponent<eng::Button>()->submit();
    run(1.0);
    EXPECT_FALSE(comingSoon().popup->isOpen());
}

TEST_F(AgeChangeTest, TheComingSoonRestartReplaysTheResetWithoutAdvancing) {
    // With the age set before the scene is built, the row already belongs to the last age and
    // needs no Reset().
    setAge(2);
    start();
    buildFactories(2);
    setTokens(2);
    money().setValue(1000);
    diamonds().setValue(40);
    eng::prefs().setString(keys::kAgeWorkers, "{}");
    eng::prefs().setString(keys::kFactoriesRVData, "{}");
    selector().GoToIndex(-1, false);
    comingSoon().Show();
    run(0.5);

    comingSoon().Restart();
    // The popup closes while the lots still stand: as with a normal change, the clearing waits for
    // black.
    run(1.0);
    EXPECT_FALSE(comingSoon().popup->isOpen());
    EXPECT_TRUE(shaker().continousShakeActive);
    EXPECT_EQ(lotsWithFactory(lots()), 2);

    run(1.6);
    EXPECT_EQ(age(), 2);
    EXPECT_EQ(background(), "#112233");
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(money().value(), 0);
    // Diamonds are not among the values the popup resets, so they stay at 40 while money and
    // tokens go to 0.
    EXPECT_EQ(diamonds().value(), 40);
    EXPECT_EQ(lots().LotCount(), 2);
    EXPECT_EQ(lotsWithFactory(lots()), 0);
    EXPECT_EQ(lots().lotsCount(), 1);
    EXPECT_FALSE(eng::prefs().hasKey(keys::kAgeWorkers));
    EXPECT_FALSE(eng::prefs().hasKey(keys::kFactoriesRVData));
    EXPECT_EQ(selector().currentLotIndex, 0);
    EXPECT_TRUE(ages().goingToNextAge);
    EXPECT_FALSE(shaker().continousShakeActive);

    run(1.6);
    EXPECT_FALSE(ages().goingToNextAge);
    EXPECT_EQ(mask()->Alpha(), 0);
}

TEST_F(AgeChangeTest, TheRestartButtonOfThePopupRestarts) {
    start();
    setAge(2);
    lots().Reset();
    buildFactories(1);
    comingSoon().Show();
    run(0.5);
    // Goes through the button rather than Restart(), so the link between the two is tested as
    // well.
    comingSoon().restartBtn->submit();
    run(3.0);
    EXPECT_EQ(lotsWithFactory(lots()), 0);
    EXPECT_EQ(age(), 2);
}

TEST_F(AgeChangeTest, TheBackgroundFollowsTheStoredAgeAfterARestart) {
    start();
    EXPECT_EQ(background(), "#334455");
    // No tokens are set here: UpgradeAge does not ask for complete factories itself. That
    // condition belongs to the composite effect behind the button.
    UpgradeAge().Apply();
    run(4.5);
    EXPECT_EQ(background(), "#556677");

    t.scene().requestReload();
    // The reload is only requested above, so frames must run before the new scene can be read.
    t.frame();
    t.frame();
    EXPECT_EQ(age(), 1);
    EXPECT_EQ(background(), "#556677");
    EXPECT_EQ(lots().LotCount(), 2) << "the row is the second age's catalogue";
}

TEST_F(AgeChangeTest, MovingOnWorksWithoutAShakerOrAMask) {
    start();
    t.scene().destroyImmediate(shaker().gameObject());
    t.scene().destroyImmediate(mask()->gameObject());
    t.frame();
    UpgradeAge().Apply();
    // The same 2.45 s and 2.55 s marks as in the full scene: the reset keeps its time even with
    // nothing to fade or shake.
    run(2.45);
    EXPECT_EQ(age(), 0) << "the timing stays the same";
    run(0.1);
    EXPECT_EQ(age(), 1);
    run(1.6);
    EXPECT_FALSE(ages().goingToNextAge);
}

TEST_F(AgeChangeTest, GoToNextAgeInTheLastAgeKeepsTheAge) {
    start();
    setAge(2);
    setTokens(2);
    testing_support::LogCapture log;
    ages().GoToNextAge();
    EXPECT_EQ(age(), 2);
    // The tokens survive too, so the call gives up before it resets anything.
    EXPECT_EQ(tokens(), 2);
    EXPECT_TRUE(log.contains("No age after age 2"));
}

TEST_F(AgeChangeTest, TheTimeMachineSpotIsTheSelectorsAndShowsTheAge) {
    start();
    eng::GameObject* spot = selector().timeMachine.get();
    ASSERT_NE(spot, nullptr);
    EXPECT_NE(spot->getComponent<TimeMachine>(), nullptr);
    selector().GoToIndex(-1, false);
    // Read with no frame in between: passing false moves the camera at once instead of sliding it.
    EXPECT_FLOAT_EQ(eng::Camera::main()->transform().position().x, -6.0f);
    setTokens(1);
    run(0.5);
    eng::GameObject* name = t.scene().findObject("TimeMachine/Board/AgeName");
    eng::GameObject* count = t.scene().findObject("TimeMachine/Board/Tokens");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(name->getComponent<eng::Label>()->text, "Steam");
    // One token out of the 3 kinds in the first age's catalogue.
    EXPECT_EQ(count->getComponent<eng::Label>()->text, "1/3");
}

TEST_F(AgeTest, AStoredAgeOutsideTheAgesIsTheNearestAge) {
    struct Case {
        const char* stored;
        int age;
    };
    // Values beyond either end go to the nearest age, NaN goes to the first, and a fraction is cut
    // off rather than rounded: 1.5 gives age 1, not 2.
    for (const Case& c : {Case{"1E+308", 2}, Case{"-7", 0}, Case{"NaN", 0}, Case{"1.5", 1}}) {
        SCOPED_TRACE(c.stored);
        // Stored as raw text before the scene starts, so the age comes from storage and not
        // through setAge().
        eng::prefs().setString("CurrentAge_Value", c.stored);
        start();
        EXPECT_EQ(ages().CurrentAgeNumber(), c.age);
        EXPECT_EQ(ages().HasNextAge(), c.age < 2);
        EXPECT_EQ(lots().LotCount(), c.age == 0 ? 3 : 2) << "the world is that age's";
    }
}
