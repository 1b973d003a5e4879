/*
 * Drives an idle manager inside a test engine and checks what it does with time that passed while
 * the game was closed, paused or running. The fixture's start() builds a scene whose manager holds
 * recording objects and listeners, so the tests can read afterwards which steps, earnings and
 * events took place. Time away comes from the stored LastUpdate, which has to be written before
 * start(), or from simulatePause() afterwards. Catch-up splits the time into steps for the
 * updateables but hands it to the earners whole.
 */
#include <gtest/gtest.h>

#include "core/GameHooks.h"
#include "core/IdleGainsPopup.h"
#include "core/IdleManager.h"
#include "economy/Earner.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"
#include "values/SettableValue.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {

// Keeps the arguments of its Advance calls, so a test can count steps and tell offline ones from
// frame steps. The journal is optional and not owned; fakes that share one show their order.
struct RecordingUpdateable : IUpdateable {
    bool onlyOffline = false;
    std::vector<std::pair<double, bool>> calls;
    std::vector<std::string>* journal = nullptr;
    bool OnlyOffline() const override { return onlyOffline; }
    void Advance(double dt, bool offline) override {
        calls.emplace_back(dt, offline);
        if (journal) journal->push_back("updateable");
    }
};

// Pays perSecond for the seconds it is given, so at the default rate of 1 its income equals the
// time passed in. Its resource is left unset, which is why its income is reported under nullptr.
struct FakeEarner : Earner {
    std::vector<double> calls;
    double perSecond = 1;
    std::vector<std::string>* journal = nullptr;
    double UpdateEarner(double seconds) override {
        calls.push_back(seconds);
        if (journal) journal->push_back("earner");
        return seconds * perSecond;
    }
};

std::shared_ptr<SettableValue> constant(const std::string& key, double v) {
    auto s = std::make_shared<SettableValue>();
    s->preferencesKey = key;
    s->serialize = false;
    s->defaultValue = v;
    return s;
}

// A scene with an idle manager; `setup` fills its lists before its creation hook runs.
class IdleTest : public ::testing::Test {
protected:
    TestEngine t;
    IdleManager* idle = nullptr;
    std::shared_ptr<RecordingUpdateable> updateable = std::make_shared<RecordingUpdateable>();
    std::shared_ptr<RecordingUpdateable> offlineOnly = [] {
        auto u = std::make_shared<RecordingUpdateable>();
        u->onlyOffline = true;
        return u;
    }();
    std::shared_ptr<FakeEarner> earner = std::make_shared<FakeEarner>();
    std::vector<double> reports;
    std::vector<double> advances;

    void start(std::function<void(IdleManager&)> setup = {}) {
        t.engine().loadScene([&](eng::Scene& s) {
            idle = &s.createObject("IdleManager").addComponent<IdleManager>();
            idle->updateables = {UpdateableRef(updateable), UpdateableRef(),
                                 UpdateableRef(offlineOnly)};
            idle->earners = {earner};
            // The listeners are added while the scene is still being built, because catch-up
            // already runs during loadScene and its events would be missed afterwards.
            idle->OnIdleEarned.add(
                [&](double time, const IdleManager::EarnedMap&) { reports.push_back(time); });
            idle->OnAdvance.add([&](double dt) { advances.push_back(dt); });
            if (setup) setup(*idle);
        });
    }
    void storeLastUpdateSecondsAgo(double seconds) {
        // A second is 1e7 ticks, so 10 s ago is now - 100,000,000. A negative argument puts the
        // stored time in the future. Call it before start(), since the manager reads the key while
        // the scene loads.
        eng::prefs().setString(
            "LastUpdate", IdleManager::EncodeBinaryTime(t.clock().nowTicks() -
                                                        static_cast<std::int64_t>(seconds * 1e7)));
    }
    std::size_t offlineSteps() const {
        std::size_t n = 0;
        for (auto& c : updateable->calls)
            n += c.second;
        return n;
    }
};

}  // namespace

TEST(IdleManagerFormat, LastUpdateCarriesUtcMarkerBits) {
    std::int64_t ticks = 639'000'000'000'000'000;
    std::string text = IdleManager::EncodeBinaryTime(ticks);
    // 639e15 is below 2^62 (about 4.6e18), so the marker bit does not overlap the ticks and
    // decoding can remove it.
    EXPECT_EQ(std::stoll(text), ticks | (std::int64_t{1} << 62));
    EXPECT_EQ(IdleManager::DecodeBinaryTime(text), ticks);
    // std::stoll alone would accept this as 12; decoding has to refuse text with anything after
    // the number.
    EXPECT_FALSE(IdleManager::DecodeBinaryTime("12abc").has_value());
    EXPECT_FALSE(IdleManager::DecodeBinaryTime("").has_value());
}

TEST_F(IdleTest, FirstLaunchHasNoCatchUpAndStoresTheTime) {
    start();
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(advances.empty());
    EXPECT_TRUE(earner->calls.empty());
    EXPECT_EQ(IdleManager::DecodeBinaryTime(eng::prefs().getString("LastUpdate")),
              t.clock().nowTicks());
}

TEST_F(IdleTest, CatchUpStepTable) {
    struct Case {
        double away;
        double cap;  // 0: no cap
        std::size_t steps;
        double stepSize;
        double reported;
    };
    // Up to 100 s the steps last 1 s and the fraction is left out: 57.9 s gives 57 steps. Beyond
    // that there are 100 steps of a hundredth of the time: 150 s gives 1.5 s each. Two days are
    // first cut to the cap of 7200 s, giving 72 s each. With 0.5 s there is no step at all, so the
    // step size in that row is not compared.
    const Case cases[] = {
        {0.5, 0, 0, 1, 0.5},     {57.9, 0, 57, 1, 57.9},           {100, 0, 100, 1, 100},
        {150, 0, 100, 1.5, 150}, {2 * 86400, 7200, 100, 72, 7200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        TestEngine local;
        auto u = std::make_shared<RecordingUpdateable>();
        auto e = std::make_shared<FakeEarner>();
        std::vector<double> got;
        eng::prefs().setString(
            "LastUpdate", IdleManager::EncodeBinaryTime(local.clock().nowTicks() -
                                                        static_cast<std::int64_t>(c.away * 1e7)));
        local.engine().loadScene([&](eng::Scene& s) {
            auto& m = s.createObject("IdleManager").addComponent<IdleManager>();
            m.updateables = {UpdateableRef(u)};
            m.earners = {e};
            if (c.cap > 0) m.idleGainsCap = constant("cap", c.cap);
            m.OnIdleEarned.add(
                [&](double time, const IdleManager::EarnedMap&) { got.push_back(time); });
        });
        EXPECT_EQ(u->calls.size(), c.steps);
        if (!u->calls.empty()) {
            EXPECT_NEAR(u->calls[0].first, c.stepSize, 1e-9);
        }
        // The earner gets the whole time in one call, including the fraction that the steps leave
        // out.
        ASSERT_EQ(e->calls.size(), 1u);
        EXPECT_NEAR(e->calls[0], c.reported, 1e-3);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NEAR(got[0], c.reported, 1e-3);
    }
}

TEST_F(IdleTest, ClockSetBackGivesNoStepsNoReportButOnAdvance) {
    storeLastUpdateSecondsAgo(-300);
    start();
    EXPECT_EQ(offlineSteps(), 0u);
    EXPECT_TRUE(reports.empty());
    // A negative time still reaches the OnAdvance listeners and the earners, so both have to
    // expect one. The present time is stored as well, and the next gap is measured from there.
    ASSERT_EQ(advances.size(), 1u);
    EXPECT_NEAR(advances[0], -300, 1e-6);
    ASSERT_EQ(earner->calls.size(), 1u);
    EXPECT_NEAR(earner->calls[0], -300, 1e-6);
    EXPECT_EQ(IdleManager::DecodeBinaryTime(eng::prefs().getString("LastUpdate")),
              t.clock().nowTicks());
}

TEST_F(IdleTest, BadLastUpdateCountsAsAbsentLogsAndStoresNow) {
    eng::prefs().setString("LastUpdate", "yesterday");
    testing_support::LogCapture log;
    start();
    EXPECT_TRUE(earner->calls.empty());
    EXPECT_FALSE(log.errors().empty());
    EXPECT_TRUE(IdleManager::DecodeBinaryTime(eng::prefs().getString("LastUpdate")).has_value());
}

TEST_F(IdleTest, OnlyOfflineObjectsRunOnlyInCatchUpAndReportUsesTheMultiplier) {
    storeLastUpdateSecondsAgo(10);
    auto offlineEarner = std::make_shared<FakeEarner>();
    offlineEarner->onlyOffline = true;
    IdleManager::EarnedMap report;
    start([&](IdleManager& m) {
        m.earners.push_back(offlineEarner);
        m.idleGainsMultiplier = constant("mult", 0.5);
        m.OnIdleEarned.add([&](double, const IdleManager::EarnedMap& r) { report = r; });
    });
    EXPECT_EQ(offlineOnly->calls.size(), 10u);
    EXPECT_EQ(offlineEarner->calls.size(), 1u);
    EXPECT_NEAR(report[nullptr], (10 + 10) * 0.5, 1e-6)
        << "both earners credit the same (absent) resource";
    t.frames(5);
    EXPECT_EQ(offlineOnly->calls.size(), 10u);
    EXPECT_EQ(offlineEarner->calls.size(), 1u);
    // One call from catch-up and one for each of the five frames.
    EXPECT_EQ(earner->calls.size(), 6u);
}

TEST_F(IdleTest, FrameStepOrderAndResumeReplaysTheBackground) {
    std::vector<std::string> journal;
    updateable->journal = &journal;
    earner->journal = &journal;
    start([&](IdleManager& m) {
        m.OnAdvance.add([&](double) { journal.push_back("OnAdvance"); });
        m.OnUpdate.add([&] {
            journal.push_back("OnUpdate");
            EXPECT_TRUE(eng::prefs().hasKey("LastUpdate"));
        });
    });
    t.frame(0.25);
    // No time was stored before start(), so no catch-up has written to the journal and it holds
    // exactly one frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"updateable", "earner", "OnAdvance", "OnUpdate"}));
    EXPECT_NEAR(updateable->calls.back().first, 0.25, 1e-6);

    reports.clear();
    t.clock().shift(0);  // the clock only moves through the pause below
    // 600 s is over the limit for one-second steps, so it becomes 100 steps of 6 s. The earlier
    // frame step was not offline and is not counted.
    t.engine().simulatePause(600);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0], 600, 1e-3);
    EXPECT_EQ(offlineSteps(), 100u);
}

TEST_F(IdleTest, EmptyAndDestroyedUpdateablesAreSkipped) {
    struct FactoryLike : eng::Component, IUpdateable {
        int advanced = 0;
        bool OnlyOffline() const override { return false; }
        void Advance(double, bool) override { ++advanced; }
    };
    start();
    auto& obj = t.scene().createObject("factory");
    auto& factory = obj.addComponent<FactoryLike>();
    // The scene object owns the component, so the reference is made from a plain pointer plus a
    // life token. The token is what lets the manager notice that the component is gone.
    idle->AddUpdateable(UpdateableRef(&factory, factory.lifeToken()));
    t.frame();
    EXPECT_EQ(factory.advanced, 1);
    t.scene().destroyImmediate(obj);
    t.frames(2);  // would crash on a dangling entry
}

TEST_F(IdleTest, IdleGainsPopupNeedsEnoughTimeAndStoredMoney) {
    double stored = 0;
    // The hook is global and captures a local by reference, so it has to be cleared before the
    // test returns.
    GameHooks::totalStorageValue = [&] { return stored; };
    IdleGainsPopup* popup = nullptr;
    storeLastUpdateSecondsAgo(120);
    start([&](IdleManager&) {
        // Created in setup so that the popup is there when the 120 s catch-up reports.
        popup = &t.scene().createObject("IdleGainsPopup").addComponent<IdleGainsPopup>();
        popup->minIdleTime = constant("min", 60);
    });
    EXPECT_EQ(popup->timesShown, 0) << "nothing in the storages";
    stored = 100;
    t.engine().simulatePause(30);
    EXPECT_EQ(popup->timesShown, 0) << "away 30 s is under the minimum";
    t.engine().simulatePause(61);
    EXPECT_EQ(popup->timesShown, 1);
    GameHooks::totalStorageValue = nullptr;
}

TEST_F(IdleTest, SingletonInstanceIsFoundLazilyAndClearedOnDestroy) {
    start();
    EXPECT_EQ(IdleManager::instance(), idle);
    t.scene().destroyImmediate(idle->gameObject());
    EXPECT_EQ(IdleManager::instance(), nullptr);
}
