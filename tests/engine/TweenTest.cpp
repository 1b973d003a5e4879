/*
 * Checks the tween engine in two settings: on its own, driving plain floats through getter and
 * setter lambdas, and inside a real engine, driving transforms. A test builds tweens or sequences,
 * advances them by hand with chosen time steps, then compares values, callback counts and the
 * state of the handles. A start value is read when a tween begins to play, not when it is created,
 * so many tests change the value in between. Steps are often 0.25 or 0.5 s, whose sums are exact
 * in floats, which lets many checks ask for exact equality.
 */
#include "engine/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::TweenRef;
using eng::Vec3;

// The tolerance is absolute and applies to each component. It is for positions that pass through a
// parent's transform, where rounding may keep them off the exact value.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Tweens of plain floats on a standalone tween engine, driven by hand.
class TweenTest : public ::testing::Test {
protected:
    // Linear makes the value proportional to the time played, so expected values can be worked out
    // by hand. The lambdas hold `this`, and the current x is read when the tween starts.
    TweenRef tweenX(float end, float duration) {
        return tweens.to([this] { return x; }, [this](float v) { x = v; }, end, duration)
            .ease(Ease::Linear);
    }
    TweenRef tweenY(float end, float duration) {
        return tweens.to([this] { return y; }, [this](float v) { y = v; }, end, duration)
            .ease(Ease::Linear);
    }
    // Passes dt as both the scaled and the unscaled step, so scaled and unscaled tweens advance
    // alike.
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            tweens.update(dt, dt);
    }

    eng::Tweens tweens;
    float x = 0;
    float y = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, FloatTweenReachesItsEndExactlyAndCompletesOnce) {
    x = 0.7f;  // in floats 0.7 + (0.1 - 0.7) is not 0.1
    int completions = 0;
    // Built directly, since tweenX would replace the default ease with Linear.
    TweenRef t =
        tweens.to([this] { return x; }, [this](float v) { x = v; }, 0.1f, 1.0f).onComplete([&] {
            ++completions;
        });
    EXPECT_EQ(tweens.count(), 1u);
    tweens.update(0.5f, 0.5f);
    // The default ease is OutQuad: three quarters of the way at half time.
    EXPECT_NEAR(x, 0.7f - 0.6f * 0.75f, 1e-6f);
    EXPECT_TRUE(t.isActive());
    EXPECT_FLOAT_EQ(t.elapsed(), 0.5f);
    tweens.update(0.5f, 0.5f);
    // Exact equality: the last update must hand over the end value itself, not start plus
    // difference.
    EXPECT_EQ(x, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.isComplete());
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(tweens.count(), 0u);
    // A finished tween is inert: more updates, complete() and even kill(true) must not fire the
    // callback again.
    run(3, 0.5f);
    t.complete();
    t.kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(x, 0.1f);
}

TEST_F(TweenTest, SixtyFramesOfASixtiethEndASecondLongTween) {
    int completions = 0;
    tweenX(1.0f, 1.0f).onComplete([&] { ++completions; });
    // 1/60 is not exact in binary, so sixty additions may miss 1 by a rounding error. The tween
    // must still end on the 60th frame, neither one earlier nor one later.
    run(59, 1.0f / 60.0f);
    EXPECT_EQ(completions, 0);
    run(1, 1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    TweenRef t = tweenX(10.0f, 1.0f).delay(0.5f);
    tweens.update(0.25f, 0.25f);
    EXPECT_EQ(x, 0.0f);
    // Elapsed time leaves out the delay, so it is still 0 halfway through it.
    EXPECT_EQ(t.elapsed(), 0.0f);
    x = 4.0f;  // something else moves it during the delay
    tweens.update(0.5f, 0.5f);
    // The rest of that frame after the delay is already played: 0.25 s of 1 s from 4 to 10.
    EXPECT_FLOAT_EQ(x, 4.0f + 6.0f * 0.25f);
    // Time played goes from 0.25 to 1.0, so the third of these updates ends the tween.
    run(3, 0.25f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(t.isComplete());
}

TEST_F(TweenTest, LoopsPlayTheirCountRestartingOrGoingBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // One entry for each update, so the size of the list also sets how long the case runs.
        std::vector<float> values;  // x after each 0.5 s update of a 1 s tween from 0 to 10
        int completedLoopsAtEnd;
    };
    // At a loop boundary a restarting tween already shows the start of its next loop: "restart 3"
    // reads 0 at 1 s and 2 s, and 10 only at the final end. Yoyo turns round at the boundary, so
    // an even count ends at 0 and an odd one at 10.
    const Case cases[] = {
        {"restart 1", 1, LoopType::Restart, {5, 10}, 1},
        {"restart 3", 3, LoopType::Restart, {5, 0, 5, 0, 5, 10}, 3},
        {"yoyo 2", 2, LoopType::Yoyo, {5, 10, 5, 0}, 2},
        {"yoyo 3", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, 3},
        {"yoyo 4", 4, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reads its start from x, which the previous case left at its own end.
        x = 0;
        int completions = 0;
        TweenRef t = tweenX(10.0f, 1.0f).loops(c.loops, c.type).onComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Checked before each update, so a completion at the end of an earlier loop fails
            // here, not just a wrong total.
            EXPECT_EQ(completions, 0) << "before update " << i;
            tweens.update(0.5f, 0.5f);
            EXPECT_FLOAT_EQ(x, c.values[i]) << "after update " << i;
        }
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(t.isComplete());
        EXPECT_EQ(t.completedLoops(), c.completedLoopsAtEnd);
        run(4, 0.5f);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(x, c.values.back());
    }
}

// InQuad squares the progress: 0.5 gives 0.25. A quarter into the way back the curve is read at 1
// - 0.25 = 0.75, giving 0.5625. Easing the way back afresh would give 1 - 0.0625 = 0.9375 instead.
TEST_F(TweenTest, EasingAppliesPerLoopAndYoyoRetracesTheCurve) {
    tweenX(1.0f, 1.0f).ease(Ease::InQuad).loops(2, LoopType::Yoyo);
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    tweens.update(0.75f, 0.75f);  // a quarter into the way back: InQuad(0.75)
    EXPECT_FLOAT_EQ(x, 0.5625f);
}

TEST_F(TweenTest, InfiniteLoopsNeverEndButCompleteJumpsToTheEndOfTheCurrentLoop) {
    struct Case {
        LoopType type;
        float played;
        float expected;  // after complete()
    };
    // The whole loops already played decide the direction of a yoyo: 6.25 has six behind it, an
    // even number, so it is going out; 7.25 has seven and is coming back.
    const Case cases[] = {
        {LoopType::Restart, 7.25f, 10.0f},
        {LoopType::Yoyo, 6.25f, 10.0f},  // going out: ends out
        {LoopType::Yoyo, 7.25f, 0.0f},   // coming back: ends at the start value
    };
    for (const Case& c : cases) {
        x = 0;
        int completions = 0;
        TweenRef t = tweenX(10.0f, 1.0f).loops(-1, c.type).onComplete([&] { ++completions; });
        // The small margin keeps rounding from adding a step: 7.25 takes 29 updates of 0.25.
        for (float played = 0; played < c.played - 1e-3f; played += 0.25f)
            tweens.update(0.25f, 0.25f);
        EXPECT_TRUE(t.isActive());
        EXPECT_EQ(completions, 0);
        // An endless tween has no final end, so complete() settles for the end of the loop it is
        // in and still reports completion once.
        t.complete();
        EXPECT_EQ(x, c.expected);
        EXPECT_EQ(completions, 1);
        t.complete();
        run(2, 0.5f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(x, c.expected);
    }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartValue) {
    x = 2;
    tweenX(5.0f, 1.0f).relative();
    x = 3;  // read at the start, on the first update
    // The offset is added to the 3 found at the first update, giving 8; the 2 present at creation
    // would have given 7.
    run(4, 0.25f);
    EXPECT_EQ(x, 8.0f);

    tweenX(-1.0f, 1.0f).relative().delay(1.0f);
    x = 20;
    // Eight updates are 2 s: 1 s of delay and 1 s of play. The start is read after the delay, when
    // x is 20, so the end is 19.
    run(8, 0.25f);
    EXPECT_EQ(x, 19.0f);
}

TEST_F(TweenTest, FromPlaysFromTheGivenValueToTheCurrentOne) {
    x = 3;
    // Turns the tween round: 10 becomes the start and the 3 found in x the end. Halfway is (10 +
    // 3) / 2 = 6.5.
    tweenX(10.0f, 1.0f).from();
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 6.5f);
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(x, 3.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheClockIsFrozen) {
    int done = 0;
    tweenX(1.0f, 1.0f).unscaled().onComplete([&] { ++done; });
    // Adds 10 where the other adds 1, so a single counter shows which of the two has completed: 1,
    // then 11.
    tweenY(1.0f, 1.0f).onComplete([&] { done += 10; });
    for (int i = 0; i < 4; ++i)
        tweens.update(0.0f, 0.25f);  // time scale 0
    // The unscaled tween has played its full second while the scaled one has not moved and is
    // still counted.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.count(), 1u);
    run(4, 0.25f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(done, 11);
}

TEST_F(TweenTest, ZeroDurationJumpsOnTheNextUpdateOrAtOnceWhenCompleted) {
    int done = 0;
    tweenX(5.0f, 0.0f).onComplete([&] { ++done; });
    // Creating a tween without duration changes nothing yet; the jump waits for an update.
    EXPECT_EQ(x, 0.0f);
    tweens.update(0.0f, 0.0f);  // even a frozen frame
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(done, 1);

    // Completed in the same chain that creates it, with no update between. The value and the
    // callback must both be there when the call returns.
    tweenY(7.0f, 2.0f).onComplete([&] { ++done; }).complete();
    EXPECT_EQ(y, 7.0f);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    int doneX = 0, doneY = 0;
    TweenRef tx = tweenX(10.0f, 1.0f).onComplete([&] { ++doneX; });
    TweenRef ty = tweenY(10.0f, 1.0f).onComplete([&] { ++doneY; });
    tweens.update(0.5f, 0.5f);
    // A plain kill leaves x where it was, fires nothing and does not count as complete. kill(true)
    // goes to the end first, fires the callback and does count.
    tx.kill();
    ty.kill(true);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 10.0f);
    EXPECT_EQ(doneX, 0);
    EXPECT_EQ(doneY, 1);
    EXPECT_FALSE(tx.isActive());
    EXPECT_FALSE(tx.isComplete());
    EXPECT_TRUE(ty.isComplete());
    EXPECT_EQ(tweens.count(), 0u);
    // Inert from now on.
    tx.complete();
    tx.kill(true);
    // Settings on a dead tween must be accepted and ignored: the new callback may not be attached,
    // and the added delay and loops may not bring the tween back.
    tx.ease(Ease::InBack).delay(1).loops(3).onComplete([&] { ++doneX; });
    ty.kill(true);
    run(4, 0.5f);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(doneX, 0);
    EXPECT_EQ(doneY, 1);
    // So is an empty handle.
    TweenRef empty;
    // A handle that refers to no tween accepts the same calls and still lets them be chained, so
    // callers need no check for emptiness.
    empty.kill(true);
    empty.complete();
    empty.ease(Ease::Linear).pause();
    EXPECT_FALSE(empty.isActive());
    EXPECT_EQ(empty.elapsed(), 0.0f);
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayReadsItsStartFirst) {
    x = 1;
    int done = 0;
    TweenRef t = tweenX(4.0f, 1.0f).relative().delay(3.0f).onComplete([&] { ++done; });
    x = 2;
    // Skips the remaining delay but first reads the start as it would have done: 2 + 4 = 6, where
    // the value at creation would give 5.
    t.complete();
    EXPECT_EQ(x, 6.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PausedTweensHoldTheirValue) {
    TweenRef t = tweenX(1.0f, 1.0f);
    tweens.update(0.25f, 0.25f);
    t.pause();
    // A paused tween is still active, so it keeps its place among the tweens; it is just not
    // playing.
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(t.isActive());
    // A full second goes by while paused and is not made up for later: 0.25 plus three more
    // quarters gives exactly 1.
    run(4, 0.25f);
    EXPECT_EQ(x, 0.25f);
    t.play();
    run(3, 0.25f);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenTest, KillTargetStopsOnlyTheTweensOfThatTargetOrId) {
    auto a = std::make_shared<eng::LifeToken>();
    auto b = std::make_shared<eng::LifeToken>();
    // Only the address is used, as an identity. The value is not looked at by the test.
    int key = 0;
    int done = 0;
    float z = 0;
    tweenX(1.0f, 1.0f).target(a).onComplete([&] { ++done; });
    tweenY(1.0f, 1.0f).target(a).onComplete([&] { ++done; });
    // Carries a target and an id, so it must survive a kill by another target and still be found
    // through its id alone.
    tweens.to([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1.0f).target(b).id(&key);
    tweens.update(0.5f, 0.5f);

    // Returns how many tweens it stopped. The second call finds none left, which shows that the
    // first one removed them from the search at once.
    EXPECT_EQ(tweens.killTarget(a.get()), 2);
    EXPECT_EQ(tweens.killTarget(a.get()), 0);
    EXPECT_EQ(tweens.count(), 1u);
    EXPECT_EQ(tweens.killTarget(&key, true), 1);  // by id, completing
    EXPECT_EQ(z, 1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens.killTarget(nullptr), 0);
    // Both had reached 0.5 when killed. Another full second would take them to 1 if they were
    // still playing.
    run(2, 0.5f);
    EXPECT_LT(x, 1.0f);
    EXPECT_LT(y, 1.0f);

    // The same target can be used again after a kill. This tween starts from the 0.5 left in x and
    // jumps to 2.
    tweenX(2.0f, 1.0f).target(a).onComplete([&] { ++done; });
    EXPECT_EQ(tweens.killTarget(a.get(), true), 1);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DeadTargetStopsTheTweenSilently) {
    auto token = std::make_shared<eng::LifeToken>();
    int updates = 0, done = 0;
    TweenRef t =
        tweenX(1.0f, 1.0f).target(token).onUpdate([&] { ++updates; }).onComplete([&] { ++done; });
    tweens.update(0.25f, 0.25f);
    EXPECT_EQ(updates, 1);
    // The token object itself stays allocated here; it is the flag that tells the tween its target
    // has died.
    token->alive = false;
    // A marker: any later write by the tween, whether from an update or from complete(), would
    // replace it.
    x = -1;
    run(8, 0.25f);
    t.complete();
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(tweens.count(), 0u);

    // Dying during the delay, or before a complete(), is just as silent.
    auto other = std::make_shared<eng::LifeToken>();
    TweenRef late = tweenX(5.0f, 1.0f).delay(1.0f).target(other).onComplete([&] { ++done; });
    TweenRef early = tweenY(5.0f, 1.0f).target(other).onComplete([&] { ++done; });
    other->alive = false;
    early.complete();
    // 4 s cover the delay and the duration of both, so a tween that was merely held back would
    // show by now.
    run(8, 0.5f);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(late.isActive());
}

TEST_F(TweenTest, CompleteAllFromACallbackCompletesEveryoneOnceAndSparesNewTweens) {
    std::vector<float> values(4, 0.0f);
    std::vector<int> completions(4, 0);
    TweenRef created;
    // i is captured by value because the lambdas outlive this call; the vectors are captured by
    // reference. Each end value is i + 1, which gives the 1, 2, 3, 4 expected below.
    auto make = [&](int i, float duration) {
        return tweens.to([&, i] { return values[i]; }, [&, i](float v) { values[i] = v; },
                         float(i + 1), duration);
    };
    make(0, 1.0f).onComplete([&] {
        ++completions[0];
        // Called from the completion of tween 0, which must not complete a second time. The tween
        // created on the next line comes after the sweep and has to survive it.
        tweens.completeAllThenKillAll();
        created = tweenX(1.0f, 1.0f).onComplete([&] { log.push_back("created"); });
    });
    make(1, 2.0f).onComplete([&] { ++completions[1]; });
    // Endless, but still in its first loop when the sweep comes at 1 s, so it is completed going
    // out and ends at 3.
    make(2, 3.0f).loops(-1, LoopType::Yoyo).onComplete([&] { ++completions[2]; });
    // Still in its delay at the sweep; it must jump to its end value as well, not just be dropped.
    make(3, 4.0f).delay(10.0f).onComplete([&] { ++completions[3]; });

    run(4, 0.25f);  // the first one ends naturally and its callback completes the others
    EXPECT_EQ(completions, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4}));
    ASSERT_TRUE(created.isActive());
    EXPECT_EQ(tweens.count(), 1u);
    run(4, 0.25f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"created"}));
    EXPECT_EQ(completions, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(TweenTest, CompleteAllCalledAgainFromACallbackOfTheTweenItIsCompleting) {
    // The age change: complete everything, and when the fade completes, complete everything
    // again and start the next fade, which must survive.
    int fadeDone = 0, otherDone = 0, nextDone = 0;
    TweenRef next;
    // Completed by the outer sweep, this callback starts a y tween and sweeps again. The inner
    // sweep completes that y tween and the long one below, making otherDone 2, but not this tween
    // again, whose callback is running. `next` is created after the inner sweep, and the outer one
    // must spare it when it resumes.
    tweenX(1.0f, 2.5f).onComplete([&] {
        ++fadeDone;
        tweenY(3.0f, 5.0f).onComplete([&] { ++otherDone; });  // completed by the call below
        tweens.completeAllThenKillAll();
        next = tweenX(0.0f, 1.0f).delay(0.5f).onComplete([&] { ++nextDone; });
    });
    // Drives no real value; it is there to be completed and counted.
    tweens.to([] { return 0.0f; }, [](float) {}, 1.0f, 9.0f).onComplete([&] { ++otherDone; });

    tweens.completeAllThenKillAll();
    EXPECT_EQ(fadeDone, 1);
    EXPECT_EQ(otherDone, 2);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(x, 1.0f);
    ASSERT_TRUE(next.isActive());
    EXPECT_EQ(tweens.count(), 1u);
    // 1.5 s: half a second of delay and one second of play.
    run(6, 0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(nextDone, 1);
    EXPECT_EQ(fadeDone, 1);
}

TEST_F(TweenTest, CallbacksMayKillCreateAndCompleteFreely) {
    std::vector<float> values(20, 0.0f);
    int callbacks = 0;
    std::vector<TweenRef> refs;
    // Durations run from 0.5 s upward in steps of 0.1 s, so tween 3 lasts about 0.8 s and tween 4
    // about 0.9 s.
    for (int i = 0; i < 20; ++i) {
        refs.push_back(tweens.to([&, i] { return values[i]; }, [&, i](float v) { values[i] = v; },
                                 1.0f, 0.5f + 0.1f * static_cast<float>(i)));
    }
    // Kills itself and a later tween from its own update callback.
    refs[0].onUpdate([&] {
        ++callbacks;
        refs[0].kill();
        refs[5].kill(true);
    });
    // Kills everything from a completion in the middle of a pass, then starts a new batch.
    refs[3].onComplete([&] {
        ++callbacks;
        tweens.killAll();
        for (int i = 0; i < 50; ++i)
            tweenX(1.0f, 0.25f).onComplete([&] { ++callbacks; });
    });
    // A large amount, so that one wrong call stands out in the total instead of passing for one of
    // the expected ones.
    refs[4].onComplete([&] { callbacks += 1000; });  // killed by 3 before it ends
    run(5, 0.2f);
    // One call from tween 0 and one from tween 3.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(values[5], 1.0f);
    EXPECT_FALSE(refs[4].isActive());
    EXPECT_EQ(tweens.count(), 50u);
    // The new tweens last 0.25 s, so two steps of 0.2 s finish the whole batch: 2 + 50 = 52.
    run(2, 0.2f);
    EXPECT_EQ(callbacks, 52);
    EXPECT_EQ(tweens.count(), 0u);

    // A completion callback may also replace its own callback or drop every handle.
    TweenRef self = tweenX(2.0f, 0.5f);
    // Replaces the callback while it is running, and drops the handle through which it was set.
    // The running callback must stay alive to its end and the replacement must not fire, so the
    // count stays at 52.
    self.onComplete([&] {
        self.onComplete([&] { callbacks += 1000; });
        self.reset();
        refs.clear();
    });
    run(3, 0.25f);
    EXPECT_EQ(callbacks, 52);
    EXPECT_EQ(x, 2.0f);
}

TEST_F(TweenTest, KilledWhileJumpingToItsEndFiresNothingMore) {
    int updates = 0, done = 0;
    // Declared before the tween is built, because the setter captures it by reference and the
    // handle is filled in once the chain returns.
    TweenRef self;
    self = tweens
               .to([this] { return x; },
                   [&](float v) {
                       x = v;
                       if (v == 1.0f) self.kill();  // the setter itself stops it at the end
                   },
                   1.0f, 1.0f)
               .onUpdate([&] { ++updates; })
               .onComplete([&] { ++done; });
    tweens.update(0.5f, 0.5f);
    // Reaches the setter with exactly 1, which kills the tween from within. The update and
    // completion callbacks that would come next must be skipped, so updates stays at the 1 from
    // the half-way step, and the tween counts as killed, not complete.
    self.complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(self.isActive());
    EXPECT_FALSE(self.isComplete());
}

TEST_F(TweenTest, AnUpdateAskedForFromInsideACallbackIsIgnored) {
    int done = 0;
    // Ten tweens before the one with the nested call and ten after it, so a nested pass would do
    // damage on both sides.
    for (int i = 0; i < 10; ++i)
        tweenY(1.0f, 1.0f).onComplete([&] { ++done; });
    tweenX(1.0f, 0.5f).onComplete([&] {
        // If this were carried out, 5 s would finish the twenty y tweens, since they last 1 s and
        // 2 s.
        tweens.update(5.0f, 5.0f);
        ++done;
    });
    for (int i = 0; i < 10; ++i)
        tweenY(1.0f, 2.0f).onComplete([&] { ++done; });
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.count(), 20u);
    // Brings the total to 1 s: the first ten end, making 11, while the ten of 2 s go on.
    run(2, 0.25f);
    EXPECT_EQ(done, 11);
}

TEST_F(TweenTest, VectorAndColourTweensReachTheirEnds) {
    eng::Vec2 v2{1, 2};
    eng::Vec3 v3{};
    eng::Color c{0, 0, 0, 1};
    // This one and the colour keep the default ease, so just their ends are checked. The Vec3
    // tween is linear and is also checked halfway.
    tweens.to([&] { return v2; }, [&](eng::Vec2 v) { v2 = v; }, eng::Vec2{3, -2}, 1.0f);
    tweens.to([&] { return v3; }, [&](eng::Vec3 v) { v3 = v; }, eng::Vec3{1, 2, 3}, 1.0f)
        .relative()
        .ease(Ease::Linear);
    tweens.to([&] { return c; }, [&](eng::Color v) { c = v; }, eng::Color{1, 0.5f, 0.25f, 0}, 1.0f);
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(v3, (eng::Vec3{0.5f, 1.0f, 1.5f}));
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(v2, (eng::Vec2{3, -2}));
    EXPECT_EQ(v3, (eng::Vec3{1, 2, 3}));
    EXPECT_EQ(c, (eng::Color{1, 0.5f, 0.25f, 0}));
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsTime) {
    int calls = 0;
    tweens.delayedCall(1.0f, [&] { ++calls; });
    // Three steps make 0.75 s, short of the time asked for. The next step fires the call and the
    // two after it must not repeat it.
    run(3, 0.25f);
    EXPECT_EQ(calls, 0);
    run(3, 0.25f);
    EXPECT_EQ(calls, 1);
}

// ---- Sequences ----

using TweenSequenceTest = TweenTest;

TEST_F(TweenSequenceTest, MembersIntervalsAndCallbacksPlayInOrder) {
    eng::SequenceRef s = tweens.sequence();
    // On the timeline x plays from 0 to 1 s, the pause lasts until 1.5 s, the callback fires
    // there, and y plays from 1.5 to 2.5 s.
    s.append(tweenX(1.0f, 1.0f).onComplete([&] { log.push_back("x"); }))
        .appendInterval(0.5f)
        .appendCallback([&] {
            log.push_back("callback");
            y = 0.5f;  // the next member reads its start value only when it starts
        })
        .append(tweenY(1.0f, 1.0f).onComplete([&] { log.push_back("y"); }))
        .onComplete([&] { log.push_back("sequence"); });
    EXPECT_EQ(tweens.count(), 1u);  // members do not play on their own
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);

    struct Step {
        float x, y;
        std::size_t logSize;
    };
    // At 2.0 s y is halfway from the 0.5 set by the callback to 1, so 0.75. The last update ends
    // both y and the sequence, which takes the log from 2 entries to 4.
    const Step steps[] = {
        {0.5f, 0.0f, 0}, {1.0f, 0.0f, 1}, {1.0f, 0.5f, 2}, {1.0f, 0.75f, 2}, {1.0f, 1.0f, 4},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        tweens.update(0.5f, 0.5f);
        EXPECT_FLOAT_EQ(x, steps[i].x) << "step " << i;
        EXPECT_FLOAT_EQ(y, steps[i].y) << "step " << i;
        EXPECT_EQ(log.size(), steps[i].logSize) << "step " << i;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"x", "callback", "y", "sequence"}));
    EXPECT_TRUE(s.isComplete());
    run(4, 0.5f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenSequenceTest, ALongFrameStillStartsMembersInTurn) {
    // Two moves of the same value: the second reads its start when the first is done.
    eng::SequenceRef s = tweens.sequence();
    s.append(tweenX(5.0f, 1.0f)).append(tweenX(1.0f, 1.0f).relative());
    // One step runs past both members. The first must write its 5 before the second reads its
    // start, giving 5 + 1 = 6; reading both starts up front would end at 1.
    tweens.update(2.5f, 2.5f);
    EXPECT_EQ(x, 6.0f);
    EXPECT_TRUE(s.isComplete());
}

TEST_F(TweenSequenceTest, InsertAndJoinPlayAlongside) {
    float z = 0;
    eng::SequenceRef s = tweens.sequence();
    // join starts y together with x, the member appended before it. y ends at 2 s and the inserted
    // tween at 1.5 + 1 = 2.5 s, so the latest end sets the duration, not the sum.
    s.append(tweenX(1.0f, 1.0f))
        .join(tweenY(2.0f, 2.0f))
        .insert(
            1.5f,
            tweens.to([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1.0f).ease(Ease::Linear))
        .insertCallback(0.25f, [&] { log.push_back("quarter"); });
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(log.size(), 1u);
    // At 2 s in total x is long done, y has just ended and z is half a second into its single
    // second. The sequence stays active for z.
    tweens.update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    EXPECT_TRUE(s.isActive());
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_TRUE(s.isComplete());
}

TEST_F(TweenSequenceTest, RestartLoopsReplayMembersAndCallbacksEachLoop) {
    int calls = 0, early = 0, done = 0;
    eng::SequenceRef s = tweens.sequence();
    // One callback sits at the end of the loop and one at 0.1 s, so a step across the loop
    // boundary has to fire the first and then, in the new loop, the second.
    s.append(tweenX(1.0f, 1.0f))
        .appendCallback([&] { ++calls; })
        .insertCallback(0.1f, [&] { ++early; })
        .loops(3)
        .onComplete([&] { ++done; });
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Time played is now 1.25 s: the end callback at 1.0 s and the early one of the second loop at
    // 1.1 s have both been passed, and x is back to its start plus 0.25.
    tweens.update(0.75f, 0.75f);  // into the second loop: back to the start, then on
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(early, 2);
    EXPECT_FLOAT_EQ(x, 0.25f);
    // 1.25 + 7 * 0.25 = 3 s, the end of the third loop.
    run(7, 0.25f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(early, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(s.completedLoops(), 3);
}

TEST_F(TweenSequenceTest, YoyoLoopsEndAtTheStartAfterAnEvenCount) {
    int done = 0;
    eng::SequenceRef s = tweens.sequence();
    float z = 0;
    // x plays from 0 to 1 s, y from 1 to 2 s, and z is set at the 2 s mark without taking time, so
    // it belongs to the very end of the way out.
    s.append(tweenX(1.0f, 1.0f))
        .append(tweenY(1.0f, 1.0f))
        .append(tweens.to([&] { return z; }, [&](float v) { z = v; }, 5.0f, 0.0f))  // a set
        .loops(2, LoopType::Yoyo);
    s.onComplete([&] { ++done; });
    tweens.update(2.0f, 2.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 5.0f);
    // Half a second back is position 1.5 s: the set of z is undone, y is halfway and x still holds
    // its end value.
    tweens.update(0.5f, 0.5f);  // coming back: the last member first
    EXPECT_EQ(z, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(x, 1.0f);
    // Position 0.5 s: y is back at its start exactly, although the step passed over the boundary
    // between the two members.
    tweens.update(1.0f, 1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSequenceTest, CompleteOrKillFromInsideTheSequence) {
    // Completing plays the rest at once, callbacks included.
    eng::SequenceRef a = tweens.sequence();
    a.append(tweenX(1.0f, 1.0f))
        .appendCallback([&] { log.push_back("a1"); })
        .append(tweenY(1.0f, 1.0f))
        .appendCallback([&] { log.push_back("a2"); })
        .onComplete([&] { log.push_back("a done"); });
    // No update has run, so one call has to play both members and both callbacks in timeline order
    // before the sequence's own completion.
    a.complete();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "a done"}));
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);

    // A callback that kills its own sequence stops it there.
    log.clear();
    x = y = 0;
    eng::SequenceRef b = tweens.sequence();
    b.append(tweenX(1.0f, 1.0f))
        .appendCallback([&] {
            log.push_back("b1");
            // Kills the sequence from inside its own pass. The next callback is due at the same
            // moment and must still be left out, along with what follows it.
            b.kill();
        })
        .appendCallback([&] { log.push_back("b1 too"); })
        .append(tweenY(1.0f, 1.0f))
        .appendCallback([&] { log.push_back("b2"); })
        .onComplete([&] { log.push_back("b done"); });
    run(8, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
    EXPECT_EQ(y, 0.0f);

    // A callback that completes every tween completes its own sequence once.
    log.clear();
    eng::SequenceRef c = tweens.sequence();
    // Due at time 0, so it runs on the first update. Completing everything from inside it plays
    // the rest of this sequence without running this callback again, and the interrupted pass must
    // not complete the sequence a second time.
    c.appendCallback([&] {
         log.push_back("c1");
         tweens.completeAllThenKillAll();
     })
        .appendInterval(5.0f)
        .appendCallback([&] { log.push_back("c2"); })
        .onComplete([&] { log.push_back("c done"); });
    run(2, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "c2", "c done"}));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenSequenceTest, NestedSequencesPlayAsOneMember) {
    int innerCalls = 0, innerDone = 0, outerDone = 0;
    eng::SequenceRef inner = tweens.sequence();
    inner.append(tweenX(1.0f, 1.0f)).appendCallback([&] { ++innerCalls; });
    inner.onComplete([&] { ++innerDone; });
    eng::SequenceRef outer = tweens.sequence();
    // The inner sequence counts as a single member of 1 s, followed by y for another. Two loops
    // make 4 s.
    outer.append(inner).append(tweenY(1.0f, 1.0f)).loops(2).onComplete([&] { ++outerDone; });
    EXPECT_FLOAT_EQ(outer.duration(), 2.0f);
    tweens.update(1.5f, 1.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(innerCalls, 1);
    EXPECT_EQ(innerDone, 1);
    // Time played is 2.5 s, half a second into the second loop: x is halfway through its replay
    // and y waits at its start.
    tweens.update(1.0f, 1.0f);  // into the second loop: both back to their starts, then on
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    tweens.update(1.5f, 1.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(innerCalls, 2);
    // The inner completion fires once in each outer loop, while the outer one fires once at the
    // very end.
    EXPECT_EQ(innerDone, 2);
    EXPECT_EQ(outerDone, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenSequenceTest, MembersAreDrivenOnlyByTheirSequence) {
    TweenRef member = tweenX(1.0f, 1.0f);
    eng::SequenceRef s = tweens.sequence();
    // From here on the member belongs to the sequence and starts 1 s into it.
    s.appendInterval(1.0f).append(member);
    member.complete();  // control goes through the sequence
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(member.isActive());
    // Killing the sequence takes its members with it, even one that had not started.
    s.kill();
    EXPECT_FALSE(member.isActive());

    // A tween that already plays on its own cannot join, nor can a sequence join itself.
    TweenRef playing = tweenY(1.0f, 1.0f);
    tweens.update(0.25f, 0.25f);
    eng::SequenceRef t = tweens.sequence();
    // Both calls are refused without effect. The duration stays 0, and the playing tween goes on
    // by itself to 0.5.
    t.append(playing).append(t);
    EXPECT_EQ(t.duration(), 0.0f);
    tweens.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

// ---- Transform tweens, on a real engine ----

class TweenTransformTest : public ::testing::Test {
protected:
    // Must come first: the references below are initialised in declaration order and point to
    // things this engine owns.
    eng::Engine engine;
    eng::Tweens& tweens = engine.tweens();
    eng::GameObject& object = engine.scene().createObject("thing");
    eng::Transform& transform = object.transform();

    // Advances the tweens alone. No engine frame is stepped, so neither the time scale nor the
    // scene's work at the end of a frame is involved.
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            tweens.update(dt, dt);
    }
};

TEST_F(TweenTransformTest, RotationRunsThroughWholeTurns) {
    transform.setLocalEulerAngles({5, 6, 10});
    tweens.rotateLocalZTo(transform, 730.0f, 1.0f).ease(Ease::Linear);
    tweens.update(0.5f, 0.5f);
    // From 10 to 730 is 720 degrees, two full turns. Halfway is 10 + 360 = 370, which must be kept
    // as it is and not reduced to 10.
    EXPECT_FLOAT_EQ(transform.localEulerAngles().z, 370.0f);
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(transform.localEulerAngles(), (Vec3{5, 6, 730}));

    tweens.rotateLocalZTo(transform, 0.0f, 1.0f).ease(Ease::Linear);
    // A quarter of the way from 730 to 0: 730 - 182.5 = 547.5.
    tweens.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(transform.localEulerAngles().z, 547.5f);  // backwards the long way too
}

TEST_F(TweenTransformTest, MoveAndScaleHelpersReachTheirEnds) {
    eng::GameObject& parent = engine.scene().createObject("parent");
    parent.transform().setLocalPosition({10, 0, 0});
    object.setParent(&parent);
    // The target is a world position. With the parent at x 10, world (12, 1, 0) is (2, 1, 0) in
    // local terms.
    tweens.moveTo(transform, {12, 1, 0}, 1.0f);
    tweens.scaleTo(transform, 2.0f, 1.0f);
    run(4, 0.25f);
    expectNear(transform.localPosition(), {2, 1, 0});
    EXPECT_EQ(transform.localScale(), (Vec3{2, 2, 2}));

    // Axis 1 is y, and the tween leaves x at 2. The second move is delayed until this one has
    // ended, so the two do not write to the position at the same time.
    tweens.moveLocalAxis(transform, 1, 5.0f, 1.0f);
    tweens.moveLocalTo(transform, {0, 0, 0}, 0.5f).delay(1.0f);
    run(4, 0.25f);
    expectNear(transform.localPosition(), {2, 5, 0});
    run(2, 0.25f);
    EXPECT_EQ(transform.localPosition(), (Vec3{0, 0, 0}));

    // The object is at the parent's origin, world x 10, so an offset of 20 ends at 30.
    tweens.moveAxis(transform, 0, 20.0f, 1.0f).relative();  // world x, by an offset
    run(4, 0.25f);
    expectNear(transform.position(), {30, 0, 0});
}

TEST_F(TweenTransformTest, DestroyedObjectStopsItsTweensSilently) {
    int updates = 0, done = 0;
    float value = 0;
    TweenRef move =
        tweens.moveLocalTo(transform, {5, 0, 0}, 1.0f).onUpdate([&] { ++updates; }).onComplete([&] {
            ++done;
        });
    // A tween of a plain float knows of no object, so target() is what ties its life to one.
    TweenRef generic = tweens.to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                           .target(object)
                           .onComplete([&] { ++done; });
    eng::SequenceRef sequence = tweens.sequence();
    // The sequence itself is given no target; it holds one tween that has one.
    sequence.append(tweens.scaleTo(transform, 3.0f, 2.0f)).onComplete([&] { ++done; });
    // Given another target, a transform tween still stops with its own object.
    eng::GameObject& popup = engine.scene().createObject("popup");
    // The popup stays alive, so this tween has to stop because of the transform it moves, not
    // because of the target it was given.
    TweenRef retargeted =
        tweens.moveLocalAxis(transform, 0, 9.0f, 1.0f).target(popup).onComplete([&] { ++done; });
    tweens.update(0.25f, 0.25f);
    EXPECT_EQ(updates, 1);
    float seen = value;

    // After this, `object` and `transform` refer to a destroyed object and may not be used; the
    // checks go through the handles and local values.
    engine.scene().destroyImmediate(object);
    run(8, 0.25f);
    move.complete();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(value, seen);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(generic.isActive());
    EXPECT_FALSE(sequence.isActive());  // it took its member's target
    EXPECT_FALSE(retargeted.isActive());
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTransformTest, KillTargetByObjectOrTransform) {
    tweens.moveLocalTo(transform, {5, 0, 0}, 1.0f);
    tweens.scaleTo(transform, 2.0f, 1.0f);
    float value = 0;
    tweens.to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).target(object);
    eng::GameObject& other = engine.scene().createObject("other");
    tweens.moveLocalTo(other.transform(), {1, 0, 0}, 1.0f);
    // The transform stands for its object: its two own tweens and the float tween targeted at the
    // object make 3. The tween of the other object remains.
    EXPECT_EQ(tweens.killTarget(transform), 3);
    EXPECT_EQ(tweens.count(), 1u);
    EXPECT_EQ(tweens.killTarget(other, true), 1);
    EXPECT_EQ(other.transform().localPosition(), (Vec3{1, 0, 0}));
}

TEST_F(TweenTransformTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    struct Case {
        bool rotation;
        bool fadeOut;
    };
    for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.rotation ? "rotation" : "position") +
                     (c.fadeOut ? " fading" : ""));
        // Both poses are set for each case, so the exact comparison at the end has a known start,
        // whichever of the two is shaken.
        transform.setLocalPosition({1, 2, 3});
        transform.setLocalEulerAngles({0, 0, 45});
        const float strength = 0.5f;
        TweenRef shake = c.rotation
                             ? tweens.shakeRotationZ(transform, 1.0f, strength, 10, 30, c.fadeOut)
                             : tweens.shakePosition(transform, 1.0f, strength, 10, 30, c.fadeOut);
        float firstHalf = 0, secondHalf = 0;
        std::vector<Vec3> offsets;
        for (int i = 1; i <= 100; ++i) {
            tweens.update(0.01f, 0.01f);
            // The 100th step completes the one-second shake and puts the pose back, so it is not
            // measured; it would be an offset of zero.
            if (i == 100) break;
            // An angle is stored as a vector along x, so the length and direction checks below
            // serve rotation and position alike.
            Vec3 offset = c.rotation ? Vec3{transform.localEulerAngles().z - 45, 0, 0}
                                     : transform.localPosition() - Vec3{1, 2, 3};
            EXPECT_LE(offset.length(), strength + 1e-4f) << i;
            EXPECT_EQ(offset.z, 0.0f);
            // A reference, so the next line updates the maximum of the half being played: steps 1
            // to 49 or 50 to 99.
            float& half = i < 50 ? firstHalf : secondHalf;
            half = std::max(half, offset.length());
            offsets.push_back(offset);
        }
        // It swings to both sides, not just away and back.
        float mostOpposed = 0;
        // Offsets pointing opposite ways have a negative dot product. The bound is -0.25 * 0.5 *
        // 0.5 = -0.0625, which two exactly opposed offsets of half the strength would just reach.
        for (Vec3 a : offsets)
            for (Vec3 b : offsets)
                mostOpposed = std::min(mostOpposed, Vec3::dot(a, b));
        EXPECT_LT(mostOpposed, -0.25f * strength * strength);
        EXPECT_TRUE(shake.isComplete());
        EXPECT_EQ(transform.localPosition(), (Vec3{1, 2, 3}));
        EXPECT_EQ(transform.localEulerAngles(), (Vec3{0, 0, 45}));
        EXPECT_GT(firstHalf, strength * 0.6f);  // it really shakes
        // The limit is 0.3. The first half has to exceed it in all cases; a fading shake must stay
        // below it in the second half, and a steady one must exceed it again.
        if (c.fadeOut) {
            EXPECT_LT(secondHalf, strength * 0.6f);
        } else {
            EXPECT_GT(secondHalf, strength * 0.6f);
        }
    }
}

TEST_F(TweenTransformTest, ShakesFollowTheGameSeed) {
    // Builds a fresh engine for each call, so the seed is the one thing that differs between two
    // samples.
    auto sample = [](std::int32_t seed) {
        eng::EngineConfig config;
        config.seed = seed;
        eng::Engine e(std::move(config));
        eng::Transform& t = e.scene().createObject("box").transform();
        e.tweens().shakeRotationZ(t, 3.0f, 10.0f, 10, 30, false);
        std::vector<float> angles;
        // Twenty steps of 0.05 s cover the first second of a three-second shake, so the samples
        // are taken while it is still moving.
        for (int i = 0; i < 20; ++i) {
            e.tweens().update(0.05f, 0.05f);
            angles.push_back(t.localEulerAngles().z);
        }
        return angles;
    };
    EXPECT_EQ(sample(7), sample(7));
    EXPECT_NE(sample(7), sample(8));
}

TEST_F(TweenTransformTest, PathRunsThroughItsPointsAtEvenSpeed) {
    // Points on a line: the curve stays on it and moves at even pace.
    transform.setPosition({0, 0, 0});
    // The path starts from the current position, so its two stretches are 1 and 3 long. Even speed
    // means x is about 0.4 after each tenth of the time; equal time for each stretch would have x
    // at 1, not 2, halfway.
    tweens.path(transform, {{1, 0, 0}, {4, 0, 0}}, 1.0f).ease(Ease::Linear);
    float lastX = 0;
    for (int i = 1; i <= 10; ++i) {
        tweens.update(0.1f, 0.1f);
        Vec3 p = transform.position();
        EXPECT_NEAR(p.y, 0.0f, 1e-5f);
        EXPECT_GT(p.x, lastX);
        // The last step is left to the exact comparison after the loop.
        if (i < 10) {
            EXPECT_NEAR(p.x, 0.4f * static_cast<float>(i), 0.05f) << i;
        }
        lastX = p.x;
    }
    EXPECT_EQ(transform.position(), (Vec3{4, 0, 0}));

    // Round a corner: the curve passes through the corner point and ends on the last one.
    tweens.path(transform, {{4, 3, 0}, {0, 3, 1}}, 1.0f, 0.1f).ease(Ease::Linear);
    float nearest = 1e9f;
    // The route is a little over 7 long and takes 200 steps, about 0.036 each, so a curve through
    // the corner must have a sample within the 0.05 allowed.
    for (int i = 0; i < 200; ++i) {
        tweens.update(0.005f, 0.005f);
        nearest = std::min(nearest, Vec3::distance(transform.position(), {4, 3, 0}));
    }
    EXPECT_LT(nearest, 0.05f);
    EXPECT_EQ(transform.position(), (Vec3{0, 3, 1}));
}

TEST_F(TweenTransformTest, EngineFramesPlayTweensAndQuitKillsThem) {
    int done = 0;
    tweens.moveLocalTo(transform, {1, 0, 0}, 0.5f).onComplete([&] { ++done; });
    TweenRef forever = tweens.scaleTo(transform, 2.0f, 0.5f).loops(-1, LoopType::Yoyo);
    engine.time().setTimeScale(0.5f);
    // Here whole engine frames drive the tweens, so the time scale counts: 30 frames make 0.25 s
    // of scaled time, half of what the move needs.
    for (int i = 0; i < 30; ++i)
        engine.step(1.0 / 60.0);  // half a second at half speed
    EXPECT_EQ(done, 0);
    // 61 frames in total give just over 0.5 s of scaled time; the extra frame makes up for
    // rounding.
    for (int i = 0; i < 31; ++i)
        engine.step(1.0 / 60.0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(forever.isActive());
    // An endless tween would otherwise go on playing, so its handle shows that quitting stops
    // tweens that have no end of their own.
    engine.quit();
    EXPECT_FALSE(forever.isActive());
    EXPECT_EQ(done, 1);
}

}  // namespace
