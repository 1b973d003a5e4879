/*
 * Puts the views of one earner on screen and checks what they show or do. The fixture feeds the
 * earner from two probe values; tests change those or the earner's timer, run a frame, and read
 * the label, slider or currency. The label and slider have to read the earner anew each frame,
 * because the probes are changed without a change event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ViewsFixture.h"
#include "economy/Currency.h"
#include "economy/Earner.h"
#include "economy/views/EarnerViews.h"
#include "engine/ui/Slider.h"
#include "values/SettableValue.h"

using namespace smokestack;
using views_testing::ProbeValue;

namespace {

// An earner of 5 coins every 10 s, its three views on screen.
class EarnerViewTest : public views_testing::ViewsFixture {
protected:
    std::shared_ptr<Currency> coins = [] {
        auto c = std::make_shared<Currency>();
        c->name = c->key = "Coins";
        return c;
    }();
    std::shared_ptr<ProbeValue> amount = std::make_shared<ProbeValue>(5);
    std::shared_ptr<ProbeValue> delay = std::make_shared<ProbeValue>(10);
    // Declared after coins, amount and delay, since members are initialized in declaration order
    // and the lambda reads all three.
    std::shared_ptr<Earner> earner = [this] {
        auto e = std::make_shared<Earner>();
        e->name = "CoinEarner";
        e->resource = coins;
        e->amount = amount;
        e->delay = delay;
        return e;
    }();

    // The object is switched off while the component is added, so the earner is in place before
    // the view becomes active.
    template <class View>
    View& view(eng::GameObject& o) {
        o.setActive(false);
        auto& v = o.addComponent<View>();
        v.earner = earner;
        o.setActive(true);
        return v;
    }
};

TEST_F(EarnerViewTest, AmountTextFollowsTheEarnerEveryFrame) {
    eng::GameObject& o = element("Amount");
    eng::Label& text = label(o);
    view<EarnerAmountTextView>(o);
    t.frame();
    EXPECT_EQ(text.text, "5");
    amount->quietly(12.5);  // no change event needed
    t.frame();
    EXPECT_EQ(text.text, "12.5");
    amount->quietly(1e20);
    t.frame();
    EXPECT_EQ(text.text, "1E+20");
}

TEST_F(EarnerViewTest, TheTriggerButtonEarnsOneAmountWhileActive) {
    view<EarnerEarnTriggerButtonView>(buttonObject("Earn"));
    t.frame();
    ASSERT_TRUE(driver.click("Canvas/Earn")) << driver.lastError();
    EXPECT_EQ(coins->value(), 0);  // not active yet
    earner->Activate();
    ASSERT_TRUE(driver.click("Canvas/Earn"));
    ASSERT_TRUE(driver.click("Canvas/Earn"));
    // Two clicks of 5 each; the click made before Activate added nothing.
    EXPECT_EQ(coins->value(), 10);
    EXPECT_EQ(coins->displayValue(), 10);
}

TEST_F(EarnerViewTest, TheProgressBarShowsThePartOfTheCycle) {
    eng::GameObject& o = element("Progress");
    auto& slider = o.addComponent<eng::Slider>();
    view<EarnerProgressSliderView>(o);
    earner->timeSinceLastEarning = 2.5;
    t.frame();
    // 2.5 s of a 10 s cycle is 0.25; halving the delay below makes it 2.5 / 5 = 0.5.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    delay->quietly(5);
    t.frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    delay->quietly(0);  // a broken delay shows an empty bar rather than garbage
    // With both numbers at 0 a plain division would give NaN.
    earner->timeSinceLastEarning = 0;
    t.frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

}  // namespace
