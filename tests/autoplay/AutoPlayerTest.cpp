/*
 * Lets the idle player run in a scene of its own and checks which effect it applies in each frame:
 * the cheapest one that is ready and not used. Probe effects let a test set price and readiness
 * and count the applications, while OnEffectApplied gives their order. The player's settings have
 * to be in place before its scene finishes loading, because that is when it builds its working
 * list and sets the time scale. Separate tests cover the price search and the reports of money
 * targets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/IdleAutoPlayer.h"
#include "economy/Currency.h"
#include "effects/Composite.h"
#include "effects/Cost.h"
#include "effects/EmbeddedEffect.h"
#include "effects/Sequential.h"
#include "engine/Engine.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// An action with a price whose readiness the test sets; it counts its applications.
class PricedProbe : public EmbeddedEffect, public IPricedEffect {
public:
    PricedProbe(std::string label, double price) : label(std::move(label)), price(price) {}
    std::string label;
    double price;
    bool ready = true;
    bool used = false;
    bool stayReady = true;  // false: applying it once makes it not ready
    int applied = 0;

    double Price() override { return price; }
    void Apply() override {
        ++applied;
        if (!stayReady) ready = false;
    }
    bool IsReady() override { return ready; }
    bool IsUsed() override { return used; }
    std::string ToString() override { return label; }
};

// An action without a price.
class FreeProbe : public EmbeddedEffect {
public:
    // It does not implement IPricedEffect, so the player finds no price and treats it as costing
    // 0.
    bool ready = true;
    int applied = 0;
    void Apply() override { ++applied; }
    bool IsReady() override { return ready; }
    std::string ToString() override { return "Free"; }
};

class AutoPlayerTest : public ::testing::Test {
protected:
    TestEngine t;
    // Owned by the scene and set by start(), so it is valid only after that call and while the
    // scene lives.
    IdleAutoPlayer* player = nullptr;
    std::vector<std::string> applied;

    // Loads a scene holding only the player, set up by `setup` before it is created.
    template <class F>
    void start(F setup) {
        // The loader holds setup and the test's locals by reference, so it is good only during
        // this call and these tests must not reload the scene.
        t.engine().loadScene([&](eng::Scene& s) {
            player = &s.createObject("AutoPlayer").addComponent<IdleAutoPlayer>();
            setup(*player);
        });
        // Attached before the first frame is run, so the record starts with the first effect
        // applied in a frame.
        player->OnEffectApplied.add([this](IEffect& e) { applied.push_back(e.ToString()); });
    }
};

}  // namespace

TEST_F(AutoPlayerTest, AppliesTheCheapestReadyEffectOnePerFrame) {
    auto expensive = std::make_shared<PricedProbe>("Hundred", 100);
    auto cheap = std::make_shared<PricedProbe>("Fifty", 50);
    cheap->stayReady = false;
    expensive->stayReady = false;
    // The expensive effect is listed first, so applying the cheap one first can only come from the
    // price.
    start([&](IdleAutoPlayer& p) { p.baseEffects = {expensive, cheap}; });
    LogCapture log;

    t.frame();
    EXPECT_EQ(cheap->applied, 1) << "the one priced 50 goes first";
    EXPECT_EQ(expensive->applied, 0) << "one effect a frame";
    EXPECT_TRUE(log.contains("Auto apply effect: Fifty"));

    t.frame();
    EXPECT_EQ(expensive->applied, 1) << "the other follows in a later frame, still ready";
    // Both probes are used up after one application, so these frames must add nothing to the
    // record.
    t.frames(3);
    EXPECT_EQ(applied, (std::vector<std::string>{"Fifty", "Hundred"}));
}

TEST_F(AutoPlayerTest, SkipsEffectsNotReadyOrUsedAndKeepsListOrderAmongEqualPrices) {
    // This probe and the used one cost 1, less than the others, so either would win if its state
    // were ignored.
    auto notReady = std::make_shared<PricedProbe>("NotReady", 1);
    notReady->ready = false;
    auto used = std::make_shared<PricedProbe>("Used", 1);
    used->used = true;
    auto first = std::make_shared<PricedProbe>("First", 10);
    auto second = std::make_shared<PricedProbe>("Second", 10);
    start([&](IdleAutoPlayer& p) { p.baseEffects = {notReady, used, first, second}; });

    t.frames(3);
    EXPECT_EQ(notReady->applied, 0);
    EXPECT_EQ(used->applied, 0);
    EXPECT_EQ(first->applied, 3) << "the earlier of two equal prices wins every frame";
    EXPECT_EQ(second->applied, 0);

    // Prices are read again in each frame: at 11 the first effect now loses to the second at 10.
    first->price = 11;
    t.frame();
    EXPECT_EQ(second->applied, 1);
}

TEST_F(AutoPlayerTest, AnEffectWithoutPriceCountsAsFree) {
    auto priced = std::make_shared<PricedProbe>("Priced", 0.5);
    auto free = std::make_shared<FreeProbe>();
    // The priced effect comes first and costs only 0.5, yet still loses to a price of 0.
    start([&](IdleAutoPlayer& p) { p.baseEffects = {priced, free}; });
    t.frame();
    EXPECT_EQ(free->applied, 1);
    EXPECT_EQ(priced->applied, 0);
}

TEST_F(AutoPlayerTest, ThePriceIsTheFirstPricedEffectFoundInside) {
    auto money = std::make_shared<Currency>();
    auto cost = [&](double price) {
        return std::make_shared<Cost>(money, std::make_shared<AbsoluteValue>(price));
    };
    auto gate = std::make_shared<FreeProbe>();

    EXPECT_EQ(IdleAutoPlayer::GetPrice(nullptr), 0);
    EXPECT_EQ(IdleAutoPlayer::GetPrice(gate.get()), 0) << "nothing priced inside";
    Composite composite({gate, cost(70), cost(5)});
    // The search goes through the parts in order, passes the gate without a price and stops at 70,
    // never reaching the 5.
    EXPECT_EQ(IdleAutoPlayer::GetPrice(&composite), 70) << "the first cost, not the lowest";
    Sequential sequence;
    sequence.subActions = {cost(70)};
    // A sequence therefore counts as free, even with a cost of 70 inside it.
    EXPECT_EQ(IdleAutoPlayer::GetPrice(&sequence), 0) << "the search stops at a sequence";
}

TEST_F(AutoPlayerTest, WorkingListHoldsTheBaseEffectsThenTheAppliersEffects) {
    struct Applier : IEffectApplier {
        std::shared_ptr<IEffect> effect;
        IEffect* EffectToApply() const override { return effect.get(); }
    } applier;
    auto base = std::make_shared<PricedProbe>("Base", 20);
    auto fromApplier = std::make_shared<PricedProbe>("FromApplier", 10);
    applier.effect = fromApplier;
    start([&](IdleAutoPlayer& p) {
        p.baseEffects = {base};
        p.baseEffectAppliers = {&applier};
    });
    ASSERT_EQ(player->effects.size(), 2u);
    // The list keeps the order of its sources and is not sorted: the base effect at 20 stays ahead
    // of the applier's at 10.
    EXPECT_EQ(player->effects[0].get(), base.get());
    EXPECT_EQ(player->effects[1].get(), fromApplier.get());

    auto added = std::make_shared<PricedProbe>("Added", 1);
    // Effects can join after the start. At a price of 1 this one is the cheapest and gets the next
    // frame.
    player->AddEffect(added);
    t.frame();
    EXPECT_EQ(added->applied, 1);
}

TEST_F(AutoPlayerTest, SetsTheTimeScaleWhileEnabled) {
    start([](IdleAutoPlayer& p) { p.timeScale = 4; });
    // Already set before any frame has run.
    EXPECT_FLOAT_EQ(t.time().timeScale(), 4);
    t.frame();
    // A frame of 1/60 s becomes 4/60 s of game time, about 0.067.
    EXPECT_NEAR(t.time().deltaTime(), 4.0 / 60.0, 1e-6);
    // Disabling puts the scale back to 1 instead of leaving the game sped up, and enabling applies
    // the 4 again.
    player->setEnabled(false);
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1);
    player->setEnabled(true);
    EXPECT_FLOAT_EQ(t.time().timeScale(), 4);
}

TEST_F(AutoPlayerTest, ReportsOnlyTheHighestTargetPassedAndOnlyOnce) {
    auto money = std::make_shared<Currency>();
    money->name = "Money";
    money->key = "Money";
    start([&](IdleAutoPlayer& p) {
        IdleAutoPlayer::Thresholds current;
        current.resource = money;
        current.targets = {10, 100, 1000, 10000};
        // A copy with the same targets that watches the total ever earned instead of the current
        // amount, so the two can part once money is spent.
        IdleAutoPlayer::Thresholds earned = current;
        earned.valueMode = IdleAutoPlayer::Thresholds::ValueMode::Earned;
        p.resourceThresholds = {current, earned};
    });
    LogCapture log;
    t.frames(30);                  // half a second
    money->Increment(5000, true);  // over three targets at once
    t.frame();

    // Collects the lines that begin with "Reached ", reading the log afresh on each call.
    auto reached = [&] {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.rfind("Reached ", 0) == 0) out.push_back(line);
        return out;
    };
    ASSERT_EQ(reached().size(), 2u) << "one line for the value, one for the earned total";
    EXPECT_EQ(reached()[0].rfind("Reached 1000 Money in 0.5", 0), 0u) << reached()[0];
    // Counts the targets passed: 5000 is over 10, 100 and 1000, so three are done although only
    // 1000 was reported.
    EXPECT_EQ(player->resourceThresholds[0].lastTargetReached, 3);

    t.frames(10);
    // Drops the value to 0, below targets already reported. Progress must not go back with it, or
    // they would be reported again.
    money->Consume(5000);  // the value falls back; the earned total stays
    t.frames(10);
    EXPECT_EQ(reached().size(), 2u) << "nothing reported twice";
    // The value rises to 6000 and the earned total to 5000 + 6000 = 11000, so only the total
    // passes 10000.
    money->Increment(6000, true);
    t.frame();
    ASSERT_EQ(reached().size(), 3u);
    EXPECT_EQ(reached()[2].rfind("Reached 10000 Money", 0), 0u) << "the earned total: 11000";
    EXPECT_EQ(player->resourceThresholds[0].lastTargetReached, 3) << "value 6000";
}
