/*
 * Steps one animator through a looping and then a one-shot state, changing speed and time scale on
 * the way, and checks its normalized time.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "support/TestEngine.h"

TEST(Animator, NormalizedTimeAdvancesWithSpeedAndScaledTime) {
    testing_support::TestEngine t;
    auto& a = t.scene().createObject("worker").addComponent<eng::Animator>();
    a.addState("Button_A1", {0.5f, true});
    a.addState("open", {1.0f, false});
    a.Play("Button_A1");
    a.speed = 2;
    t.frames(15, 1.0 / 60);  // 0.25 s at speed 2 over a 0.5 s loop: one whole loop
    // Loops add up instead of wrapping, so the end of the first loop reads 1 and not 0.
    EXPECT_NEAR(a.normalizedTime(), 1.0f, 1e-3);
    t.time().setTimeScale(0);
    t.frames(10);
    EXPECT_NEAR(a.normalizedTime(), 1.0f, 1e-3) << "scaled time frozen";
    t.time().setTimeScale(1);
    a.Play("open");
    a.speed = 1;
    t.frames(120);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 1.0f) << "a one-shot state stops at its end";
    a.SetInteger("ButtonState", 1);
    EXPECT_EQ(a.GetInteger("ButtonState"), 1);
    // A parameter that was never set reads as false.
    EXPECT_FALSE(a.GetBool("Open"));
}
