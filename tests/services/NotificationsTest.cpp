/*
 * Checks how local notifications follow the game's pauses, resumes, quits and starts. A pause
 * turns the registered builders into a pending schedule, which is also written to
 * notifications.json. Jobs that fall due on the test's clock go to a fake presenter on a later
 * frame, and a resume or a new start clears what is left. The lot timers are read through a hook,
 * so a test must set `lots` before the pause that uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "engine/Files.h"
#include "engine/LocalNotifications.h"
#include "engine/UtcText.h"
#include "services/NotificationManager.h"
#include "support/TestEngine.h"

using namespace smokestack;
using testing_support::ScratchDir;
using testing_support::TestEngine;

namespace {

// Holds just the title and delay, so a whole schedule compares in one step, its order included.
struct Pending {
    std::string title;
    double delay;
    bool operator==(const Pending&) const = default;
};

// GoogleTest finds this operator when it prints a mismatch; without it a failure would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Pending& p) {
    return out << p.title << " in " << p.delay << " s";
}

// Records what the desktop is asked to show.
class FakeDesktop : public eng::NotificationPresenter {
public:
    // The engine owns the presenter, so the titles are kept in a list of the fixture's, which must
    // outlive it.
    explicit FakeDesktop(std::vector<std::string>& shown) : shown_(shown) {}
    bool show(const eng::LocalNotification& n) override {
        shown_.push_back(n.title);
        return true;
    }

private:
    std::vector<std::string>& shown_;
};

// The game manager's four builders handed to the notification manager, on a data folder, with
// the lots' timers chosen by the test.
class NotificationsTest : public ::testing::Test {
protected:
    ScratchDir dir;
    std::unique_ptr<TestEngine> t;
    std::vector<LotTimers> lots;
    std::vector<std::string> shown;

    void SetUp() override {
        // Returns a copy of `lots` as it stands at the call, so a test can change the timers
        // between pauses. The hook is static and captures this fixture, so TearDown must clear it.
        GameHooks::lotTimers = [this] { return lots; };
        start();
    }
    void TearDown() override {
        // The engine goes first: its presenter refers to `shown`, which is declared after `t` and
        // would otherwise be destroyed before it.
        t.reset();
        GameHooks::lotTimers = nullptr;
        GameHooks::registerNotificationBuilders = nullptr;
    }
    void start() {
        // Ends the old engine before the next is built on the same folder; the assignment alone
        // would construct the new one while the old still lives.
        t.reset();
        t = std::make_unique<TestEngine>(dir.path());
        t->engine().notifications().setPresenter(std::make_unique<FakeDesktop>(shown));
        t->engine().loadScene([](eng::Scene& s) {
            s.createObject("Notifications").addComponent<NotificationManager>();
            s.createObject("GameManager").addComponent<GameManager>();
        });
        t->frame();
    }
    // A zoning time left at 0 means there is no permit to wait for.
    static LotTimers factory(double storageLeft, double zoningLeft = 0) {
        return LotTimers{true, storageLeft, 1, zoningLeft};
    }
    std::vector<Pending> pending() const {
        std::vector<Pending> out;
        for (const auto& n : t->engine().notifications().pending())
            out.push_back({n.title, n.delaySeconds});
        return out;
    }
    // The schedule as the file in the data folder has it.
    nlohmann::json file() const {
        auto text = eng::files::readAllText(dir.path() / "notifications.json");
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }
};

const char* kStorage = "Storage Full!";
const char* kWeek = "Time to build more! :D";
const char* kPermit = "Permit received!";
const char* kThreeDays = "Your workers miss you :'(";

}  // namespace

TEST_F(NotificationsTest, PausingSchedulesFromTheStateThenResumingCancelsEverything) {
    lots = {factory(7200), LotTimers{}};
    const std::int64_t pausedAt = t->clock().nowTicks();
    t->engine().pause();
    EXPECT_EQ(pending(),
              (std::vector<Pending>{{kStorage, 7200}, {kWeek, 604800}, {kThreeDays, 259200}}))
        << "the permit has nothing to wait for";
    nlohmann::json schedule = file();
    ASSERT_EQ(schedule["pending"].size(), 3u);
    EXPECT_EQ(schedule["pending"][0]["title"], kStorage);
    // The file holds the moment due, not the delay. A second is 10,000,000 ticks, so 7200 s adds
    // 72,000,000,000, which needs the 64-bit LL.
    EXPECT_EQ(schedule["pending"][0]["due"], eng::utcText(pausedAt + 7200 * 10'000'000LL));
    EXPECT_EQ(schedule["pending"][0]["iconColor"], "#000000");

    t->clock().shift(3600);
    t->engine().resume();
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(file()["pending"].empty());
    EXPECT_TRUE(shown.empty()) << "nothing fell due in the hour away";

    lots = {factory(3600, 90)};
    t->engine().pause();
    // The order is that of the builders and not of the due times: the permit, due first at 90 s,
    // stands third.
    EXPECT_EQ(pending(),
              (std::vector<Pending>{
                  {kStorage, 3600}, {kWeek, 604800}, {kPermit, 90}, {kThreeDays, 259200}}));
}

TEST_F(NotificationsTest, WhatFallsDueWhileInTheBackgroundIsShownOnce) {
    lots = {factory(600, 60)};
    t->engine().pause();
    // 100 s is past the permit's 60 but short of the storage's 600; the next shift makes it 700
    // and passes both.
    t->clock().shift(100);
    t->frame();
    EXPECT_EQ(shown, (std::vector<std::string>{kPermit}));
    t->clock().shift(600);
    // Several frames, so that a job shown but left pending would appear a second time.
    t->frames(3);
    EXPECT_EQ(shown, (std::vector<std::string>{kPermit, kStorage}));
    EXPECT_EQ(file()["pending"].size(), 2u) << "the reminders are still to come";
    t->engine().resume();
    // A week passes the delays of both reminders, so they would be shown here if the resume had
    // left them pending.
    t->clock().shift(604800);
    t->frames(2);
    EXPECT_EQ(shown.size(), 2u) << "a return cancels them";
}

TEST_F(NotificationsTest, ZeroAndNeverDelaysScheduleNothing) {
    struct Case {
        std::vector<LotTimers> lots;
        std::vector<Pending> pending;
    };
    // A job needs a delay above zero. In the last case the storage's -5 is dropped while the
    // permit's 1 s from the same lot is kept, and the lot without a factory adds nothing.
    const Case cases[] = {
        {{factory(0)}, {{kWeek, 604800}, {kThreeDays, 259200}}},  // a full storage
        {{}, {{kWeek, 604800}, {kThreeDays, 259200}}},            // no factory: never
        {{LotTimers{}, factory(-5, 1)}, {{kWeek, 604800}, {kPermit, 1}, {kThreeDays, 259200}}},
    };
    for (const Case& c : cases) {
        lots = c.lots;
        t->engine().pause();
        EXPECT_EQ(pending(), c.pending);
        t->engine().resume();
    }
}

TEST_F(NotificationsTest, ASchedulerIsRegisteredOnce) {
    NotificationManager& manager = *NotificationManager::instance();
    EXPECT_EQ(manager.schedulerCount(), 4u);
    manager.RegisterScheduler(&GameManager::Day3Notification);
    EXPECT_EQ(manager.schedulerCount(), 4u) << "the same function";
    auto extra = [] { return NotificationJob{"Extra", "", std::chrono::seconds(5)}; };
    manager.RegisterScheduler(extra);
    manager.RegisterScheduler(extra);
    EXPECT_EQ(manager.schedulerCount(), 6u) << "lambdas are each their own";
    EXPECT_TRUE(manager.UnregisterScheduler(&GameManager::Day3Notification));
    // The first call removed the function, so the second finds none and returns false.
    EXPECT_FALSE(manager.UnregisterScheduler(&GameManager::Day3Notification));
    EXPECT_EQ(manager.schedulerCount(), 5u);

    // The shell hands its builders again (a scene reload): they replace the earlier ones.
    GameHooks::registerNotificationBuilders({&GameManager::Day3Notification});
    // The two lambdas registered directly stay. The three builders left of the first four give way
    // to the one handed in now: 5 - 3 + 1 = 3.
    EXPECT_EQ(manager.schedulerCount(), 3u);
}

TEST_F(NotificationsTest, AStartCancelsWhatARunThatEndedInTheBackgroundLeft) {
    lots = {factory(7200)};
    t->engine().pause();
    t->engine().quit();
    // Checked before start(), which clears the file. The three are the storage and the two
    // reminders.
    ASSERT_EQ(file()["pending"].size(), 3u) << "quit from the background keeps the schedule";
    start();
    EXPECT_TRUE(file()["pending"].empty());
}
