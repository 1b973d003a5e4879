/*
 * Runs small coroutines on a test engine and checks when each one continues. Starting a routine
 * runs it to its first wait, and later frames resume it. Most tests record progress in a shared
 * log, so the order of entries shows the order of execution. A routine may be tied to a host
 * object, whose state then decides whether it runs, pauses or ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// Waits n times and logs n + 1 entries: with tag s and n = 2 it logs s0 at the start, s1 after one
// frame and send after two. The tag is taken by value so that it lives in the coroutine across
// waits, while the log is a reference and must outlive the routine.
eng::Routine steps(std::vector<std::string>& log, std::string tag, int n) {
    for (int i = 0; i < n; ++i) {
        log.push_back(tag + std::to_string(i));
        co_await eng::wait::nextFrame();
    }
    log.push_back(tag + "end");
}

eng::Routine nested(std::vector<std::string>& log) {
    log.push_back("outer begin");
    co_await steps(log, "inner", 2);
    log.push_back("outer end");
}

eng::Routine waitSeconds(bool& done, double s) {
    co_await eng::wait::seconds(s);
    done = true;
}

eng::Routine waitReal(bool& done, double s) {
    co_await eng::wait::realSeconds(s);
    done = true;
}

}  // namespace

TEST(Routines, RunAtOnceUpToFirstWaitThenOncePerFrame) {
    std::vector<std::string> log;
    TestEngine t;
    auto& host = t.scene().createObject("host");
    auto h = t.engine().routines().start(steps(log, "s", 2), &host);
    EXPECT_EQ(log, (std::vector<std::string>{"s0"}));
    EXPECT_TRUE(h.running());
    t.frame();
    EXPECT_EQ(log.back(), "s1");
    t.frame();
    EXPECT_EQ(log.back(), "send");
    EXPECT_FALSE(h.running());
}

TEST(Routines, NestedRoutineRunsInsideAndOuterContinuesSameFrame) {
    std::vector<std::string> log;
    TestEngine t;
    t.engine().routines().start(nested(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner0"}));
    t.frame();
    // This frame ends the inner routine and also resumes the outer one, so nesting costs no extra
    // frame.
    t.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner0", "inner1", "innerend",
                                             "outer end"}));
}

TEST(Routines, StopAllOnHostAndStopFromInside) {
    std::vector<std::string> log;
    TestEngine t;
    auto& host = t.scene().createObject("tutorial");
    auto& other = t.scene().createObject("other");
    t.engine().routines().start(steps(log, "a", 10), &host);
    t.engine().routines().start(steps(log, "b", 10), &host);
    auto c = t.engine().routines().start(steps(log, "c", 10), &other);
    t.engine().routines().stopAll(host);
    // Drops a0, b0 and c0, which were logged during start, so only what survives stopAll shows up.
    log.clear();
    t.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"c1"}));
    EXPECT_TRUE(c.running());

    // A routine that stops every routine on its own host (itself included) ends at its next wait.
    struct Self {
        static eng::Routine run(std::vector<std::string>& log, eng::GameObject& host) {
            log.push_back("before stop");
            eng::routines().stopAll(host);
            log.push_back("after stop");
            co_await eng::wait::nextFrame();
            log.push_back("never");
        }
    };
    log.clear();
    // Both the stop and the entry after it happen inside this call, before the handle is returned.
    auto s = t.engine().routines().start(Self::run(log, host), &host);
    t.frames(2);
    EXPECT_FALSE(s.running());
    // Entries are counted because routine c still runs on the other host and adds its own to the
    // log.
    EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after stop"), 1);
}

TEST(Routines, PauseWithInactiveHostAndDieWithDestroyedHost) {
    std::vector<std::string> log;
    TestEngine t;
    auto& parent = t.scene().createObject("popup");
    auto& host = t.scene().createObject("card", &parent);
    auto h = t.engine().routines().start(steps(log, "p", 5), &host);
    parent.setActive(false);
    t.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"p0"}));
    parent.setActive(true);
    t.frame();
    EXPECT_EQ(log.back(), "p1");
    // Destroying the parent takes the card with it, so neither reference may be used from here on.
    // The handle can still be asked.
    t.scene().destroyImmediate(parent);
    t.frame();
    EXPECT_FALSE(h.running());
    EXPECT_EQ(log.back(), "p1");
}

TEST(Routines, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    TestEngine t;
    bool scaled = false, real = false;
    t.engine().routines().start(waitSeconds(scaled, 0.5));
    t.engine().routines().start(waitReal(real, 0.5));
    // Set after both waits have begun, so the scaled one is frozen while already pending.
    t.time().setTimeScale(0);
    t.frames(60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    t.time().setTimeScale(1);
    t.frames(31);
    EXPECT_TRUE(scaled);
}

TEST(Routines, EndOfFrameWaitsAndAwaitingHandlesAndFutures) {
    std::vector<std::string> log;
    TestEngine t;
    struct Probe : eng::Component {
        // Must be set before the first frame, because Update uses it without a null check.
        std::vector<std::string>* log;
        void Update() override { log->push_back("update"); }
    };
    t.scene().createObject("probe").addComponent<Probe>().log = &log;
    struct R {
        static eng::Routine endOfFrame(std::vector<std::string>& log) {
            co_await eng::wait::endOfFrame();
            log.push_back("end of frame");
        }
        static eng::Routine waitFor(std::vector<std::string>& log, eng::RoutineHandle h) {
            co_await h;
            log.push_back("other done");
        }
        static eng::Routine waitFuture(std::vector<std::string>& log, eng::Future<int> f) {
            int v = co_await f;
            log.push_back("future " + std::to_string(v));
        }
    };
    t.engine().routines().start(R::endOfFrame(log));
    t.frame();
    // The exact match shows that the routine resumes in the frame under way, after Update.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "end of frame"}));

    log.clear();
    auto worker = t.engine().routines().start(steps(log, "w", 1));
    t.engine().routines().start(R::waitFor(log, worker));
    eng::Future<int> f;
    t.engine().routines().start(R::waitFuture(log, f));
    t.frames(3);
    EXPECT_NE(std::find(log.begin(), log.end(), "other done"), log.end());
    // The routine received its own copy of f, yet setting this one wakes it, so copies share one
    // state.
    f.set(7);
    t.frame();
    // Probe logs an update every frame, so being last means the routine resumed after Update in
    // that frame.
    EXPECT_EQ(log.back(), "future 7");
}
