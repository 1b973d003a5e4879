/*
 * Plays a rewarded video whose reward is a chain of cooldown gate, cooldown and spin, and checks
 * which endings of the video pay that chain. The tests set whether a video is loaded and raise the
 * ad service's events by hand, so an outcome follows from the events of its case. The last test
 * leaves videos aside and carries the cooldown through the stored preferences from one engine to
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "effects/Composite.h"
#include "effects/MinValue.h"
#include "effects/SetTemporaryValue.h"
#include "services/AdvertisingManager.h"
#include "services/PlayRewardedVideo.h"
#include "values/Adapters.h"
#include "values/TemporaryValue.h"

using namespace smokestack;
using services_testing::AdsTest;
using services_testing::FakeAdService;

namespace {

// In the unit that Advance takes: after 600 of it, 3000 remain.
constexpr double COOLDOWN = 3600;

// Stands in for the spin and reports ready at all times, so it is not what holds the chain back.
class Counted : public EmbeddedEffect {
public:
    int applied = 0;
    void Apply() override { ++applied; }
    bool IsReady() override { return true; }
};

// The spin button's effect as the wheel's content authors it: a video, then (only once it has
// paid) the cooldown gate, the cooldown and the spin.
struct SpinButton {
    // Shared by the gate, which reads it, and by the step that starts it, so one paid spin closes
    // the gate for the next.
    std::shared_ptr<TemporaryValue> cooldown = std::make_shared<TemporaryValue>();
    std::shared_ptr<Counted> spin = std::make_shared<Counted>();
    PlayRewardedVideo effect;

    SpinButton() {
        // Two buttons built one after the other on the same store meet under this key, which the
        // relaunch test relies on.
        cooldown->preferencesKey = "SpinWheelCooldown";
        auto gate = std::make_shared<MinValue>();
        gate->value = std::make_shared<AbsoluteValue>(0);
        // The gate compares a constant 0 with the cooldown's value. While the cooldown holds 1, 0
        // is below the minimum and the gate is shut.
        gate->minValue = cooldown;
        auto rest = std::make_shared<SetTemporaryValue>();
        // The accessor holds a plain pointer and owns nothing; the cooldown member is declared
        // before the effect, so it is destroyed after it.
        rest->setValue = std::make_shared<ConstantAccessor<TemporaryValue*>>(cooldown.get());
        rest->toValue = std::make_shared<AbsoluteValue>(1);
        rest->forDuration = std::make_shared<AbsoluteValue>(COOLDOWN);
        rest->canOverrideDuration = true;
        effect.rvType = AdvertisingManager::RVReward::SpinWheel;
        effect.reward = std::make_shared<Composite>(EffectList{gate, rest, spin});
    }
};

class SpinVideoTest : public AdsTest {
protected:
    void startReady() {
        start();
        ads->onInitialized.raise();
        advance(1);
        ads->rewardedReady = true;
    }
};

TEST_F(SpinVideoTest, OnlyAVideoWatchedToItsEndSpinsAndStartsTheCooldown) {
    struct Case {
        const char* what;
        std::function<void(FakeAdService&)> outcome;
        bool pays;
    };
    const std::vector<Case> cases = {
        {"fails to show", [](FakeAdService& a) { a.onRewardedDisplayFailed.raise(REWARD, 500); },
         false},
        {"closed before its end", [](FakeAdService& a) { a.onRewardedHidden.raise(REWARD); },
         false},
        {"watched",
         [](FakeAdService& a) {
             a.onRewardReceived.raise(REWARD, {});
             // The repeated report must not spin again: the expected count stays 1.
             a.onRewardReceived.raise(REWARD, {});  // reported twice
             a.onRewardedHidden.raise(REWARD);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startReady();
        SpinButton button;
        ASSERT_TRUE(button.effect.IsReady());
        button.effect.Apply();
        EXPECT_EQ(ads->count("show rewarded"), 1);
        c.outcome(*ads);
        advance(0.5);
        EXPECT_EQ(button.spin->applied, c.pays ? 1 : 0);
        EXPECT_EQ(button.cooldown->duration(), c.pays ? COOLDOWN : 0);
        // With a video loaded again, a button that is not ready can only be held by its cooldown.
        ads->rewardedReady = true;  // the next video has loaded
        EXPECT_EQ(button.effect.IsReady(), !c.pays) << "the cooldown holds the button";
        // Calls are counted per case, so the record must be empty before the next one expects
        // exactly one show.
        ads->calls.clear();
    }
}

// Readiness is asked anew on each call: the same button turns ready once a video is loaded,
// without being rebuilt.
TEST_F(SpinVideoTest, NotReadyWithoutALoadedVideo) {
    start();
    ads->onInitialized.raise();
    SpinButton button;
    EXPECT_FALSE(button.effect.IsReady());
    ads->rewardedReady = true;
    EXPECT_TRUE(button.effect.IsReady());
}

TEST(SpinCooldown, TheWaitBetweenSpinsIsKeptAcrossLaunches) {
    testing_support::ScratchDir dir;
    {
        testing_support::TestEngine t(dir.path());
        SpinButton button;
        auto* rest = button.effect.reward->GetSubEffect<SetTemporaryValue>();
        ASSERT_NE(rest, nullptr);
        // Applied by itself, so the cooldown starts without any video.
        rest->Apply();
        button.cooldown->Advance(600, false);
        // The first engine quits and is destroyed at the end of this block, before the second one
        // opens the same folder.
        t.engine().quit();
    }
    testing_support::TestEngine t(dir.path());
    SpinButton button;
    auto* gate = button.effect.reward->GetSubEffect<MinValue>();
    // 3600 less the 600 that passed in the first launch leaves 3000.
    EXPECT_DOUBLE_EQ(button.cooldown->duration(), COOLDOWN - 600);
    EXPECT_FALSE(gate->IsReady());
    button.cooldown->Advance(COOLDOWN - 600, true);
    EXPECT_TRUE(gate->IsReady());
}

}  // namespace
