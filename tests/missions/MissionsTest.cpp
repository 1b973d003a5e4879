#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/MinMax.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "economy/Currency.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "progression/MissionEarnResource.h"
#include "progression/MissionSellFactory.h"
#include "progression/MissionSpendResource.h"
#include "progression/MissionValueReach.h"
#include "progression/MissionsManager.h"
#include "support/TestEngine.h"
#include "values/Rounding.h"
#include "values/SettableValue.h"
#include "world/Lot.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// A mission of the dynamic kind whose speed the test sets.
class FixedSpeedMission : public MissionDynamicTarget {
public:
    double speed = 1;
    void Init() override {}
    double GetCurrentSpeed() override { return speed; }
    const char* TypeName() const override { return "FixedSpeedMission"; }
};

std::shared_ptr<Currency> currency(const std::string& key) {
    auto c = std::make_shared<Currency>();
    c->name = c->key = key;
    return c;
}

// A pool of plain missions on money and diamonds, and the missions manager in a scene of its own.
class MissionsTest : public ::testing::Test {
protected:
    TestEngine t;
    std::shared_ptr<Currency> money = currency("Money");
    std::shared_ptr<Currency> diamonds = currency("Diamonds");
    MissionList pool;
    int slots = 3;

    void TearDown() override {
        MissionsManager::doingMissionTutorial = false;
        MissionsManager::startMissionTutorial = nullptr;
    }

    template <class M>
    std::shared_ptr<M> add(const std::string& id, double rangeMin = 100, double rangeMax = 100,
                           double rewardMin = 5, double rewardMax = 5) {
        auto m = std::make_shared<M>();
        m->Id = id;
        m->Description = "Earn {0}";
        m->rewardResource = diamonds;
        if constexpr (std::is_base_of_v<MissionDynamicTarget, M>) {
            m->targetTimeMinMax = std::make_shared<MinMax>(rangeMin, rangeMax);
            m->rewardAmountMinMax = std::make_shared<MinMax>(rewardMin, rewardMax);
        }
        pool.push_back(m);
        return m;
    }
    std::shared_ptr<MissionEarnResource> earn(const std::string& id, double target = 100,
                                              double reward = 5) {
        auto m = add<MissionEarnResource>(id, target, target, reward, reward);
        m->resource = money;
        return m;
    }

    // (Re)loads the scene: a new manager restores what the store holds.
    void start() {
        t.engine().loadScene([this](eng::Scene& s) {
            MissionsSettings settings;
            settings.simultaneousMissions = slots;
            settings.missions = pool;
            s.createObject("MissionsManager").addComponent<MissionsManager>().Apply(settings);
        });
        t.frame();
    }
    MissionsManager& manager() { return *MissionsManager::instance(); }
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (int i = 0; i < manager().CurrentMissionsCount(); ++i)
            out.push_back(manager().GetCurrentMission(i)->Id);
        return out;
    }
    std::string stored() { return eng::prefs().getString(MissionsManager::CURRENT_MISSIONS_KEY); }
    nlohmann::json storedJson() { return nlohmann::json::parse(stored()); }
};

}  // namespace

TEST(MissionData, CompletionIsTheSinglePrecisionRatio) {
    struct Case {
        double current, target;
        bool complete;
    };
    const Case cases[] = {
        {0.99999998, 1, true},  // rounds to 1 in single precision
        {0.99999999, 1, true},
        {0.9999999, 1, false},  // 0.99999988 in single precision
        {99, 100, false},
        {100, 100, true},
        {250, 100, true},
        {0, 0, false},  // 0 / 0 is not a number
        {1, 0, true},   // the first progress completes a target of 0
        {std::nan(""), 100, false},
        {-5, 0, false},
    };
    for (const auto& c : cases) {
        MissionSellFactory m;
        m.currentValue = c.current;
        m.target = c.target;
        EXPECT_EQ(m.IsComplete(), c.complete) << c.current << " / " << c.target;
        const float ratio = static_cast<float>(c.current / c.target);
        if (!std::isnan(ratio)) {
            EXPECT_EQ(m.CompletionRate(), ratio);
        }
    }
}

TEST(MissionData, TargetAndRewardComeFromOneDrawRoundedHalfToEven) {
    TestEngine t;
    struct Case {
        double speed, low, high, rounder, rewardLow, rewardHigh;
        double target, reward;  // NaN: computed from the draw
    };
    const double any = std::nan("");
    const Case cases[] = {
        {1000, 12.5, 12.5, 1000, 2.5, 2.5, 12000, 2},  // 12 500 -> 12 000, 2.5 -> 2
        {1000, 13.5, 13.5, 1000, 3.5, 3.5, 14000, 4},  // 13 500 -> 14 000, 3.5 -> 4
        {1, 90, 90, 0, 5, 5, 90, 5},                   // a rounder of 0 counts as 1
        {1, 7, 7, -3, 5, 5, 7, 5},
        {3, 0, 1000, 10, 0, 20, any, any},  // both from the same r
    };
    for (const auto& c : cases) {
        FixedSpeedMission m;
        m.speed = c.speed;
        m.targetRounder = c.rounder;
        m.currentValue = 42;
        m.targetTimeMinMax = std::make_shared<MinMax>(c.low, c.high);
        m.rewardAmountMinMax = std::make_shared<MinMax>(c.rewardLow, c.rewardHigh);
        eng::Random probe;
        probe.setState(eng::random().state());
        const float r = probe.value();
        m.Start();
        EXPECT_EQ(eng::random().state().x, probe.state().x) << "one draw only";
        EXPECT_EQ(m.currentValue, 0);
        if (c.rounder <= 0) {
            EXPECT_EQ(m.targetRounder, 1) << "the rounder stays corrected";
        }
        const double rounder = m.targetRounder;
        const double target =
            std::isnan(c.target)
                ? RoundHalfToEven(c.speed * m.targetTimeMinMax->GetInterValue(r) / rounder) *
                      rounder
                : c.target;
        const double reward = std::isnan(c.reward)
                                  ? RoundHalfToEven(m.rewardAmountMinMax->GetInterValue(r))
                                  : c.reward;
        EXPECT_EQ(m.target, target) << c.low;
        EXPECT_EQ(m.rewardAmount, reward) << c.low;
    }
}

TEST(MissionData, EarnAndSpendTargetsWithoutEarningsAreTheDrawnDurationItself) {
    TestEngine t;
    MissionEarnResource earn;
    earn.targetTimeMinMax = std::make_shared<MinMax>(120, 120);
    earn.rewardAmountMinMax = std::make_shared<MinMax>(3, 3);
    earn.targetRounder = 50;
    earn.Start();                 // no factory earns anything: the speed counts as 1
    EXPECT_EQ(earn.target, 100);  // 120 / 50 = 2.4 -> 2
    EXPECT_EQ(MissionDynamicTarget::EarningSpeed(), 1);
}

TEST(MissionValueReach, TheThreeModes) {
    TestEngine t;
    struct Case {
        bool additive, displayAdditive;
        double start, drawn, later;
        double shownAtStart, target, shownLater;
    };
    const Case cases[] = {
        {false, false, 40, 50, 45, 40, 50, 45},  // the value against the drawn amount
        {false, true, 40, 50, 45, 40, 50, 45},
        {true, false, 40, 10, 45, 0, 10, 5},   // the gain against the gain
        {true, true, 40, 10, 45, 40, 50, 45},  // the value against start + gain
    };
    for (const auto& c : cases) {
        auto value = std::make_shared<SettableValue>();
        value->preferencesKey = "Watched";
        value->SetValue(c.start);
        MissionValueReach m;
        m.value = value;
        m.targetAdditive = c.additive;
        m.targetDisplayAdditive = c.displayAdditive;
        m.targetTimeMinMax = std::make_shared<MinMax>(c.drawn, c.drawn);
        m.rewardAmountMinMax = std::make_shared<MinMax>(1, 1);
        m.current = true;
        m.Start();
        m.Init();
        EXPECT_EQ(m.currentValue, c.shownAtStart);
        EXPECT_EQ(m.target, c.target);
        EXPECT_EQ(m.initialValue, c.start);
        value->SetValue(c.later);  // heard through the value's change event
        EXPECT_EQ(m.currentValue, c.shownLater);
    }
}

TEST(MissionValueReach, NotOfferedWhenItCannotBeMetAndCutToTheMaximum) {
    TestEngine t;
    auto value = std::make_shared<SettableValue>();
    value->preferencesKey = "Lots";
    auto max = std::make_shared<SettableValue>();
    max->preferencesKey = "LotsMax";
    auto floor = std::make_shared<SettableValue>();
    floor->preferencesKey = "LotsMin";
    MissionValueReach m;
    m.value = value;
    m.targetAdditive = m.targetDisplayAdditive = true;
    m.targetTimeMinMax = std::make_shared<MinMax>(2, 6);
    m.rewardAmountMinMax = std::make_shared<MinMax>(1, 1);
    m.targetAbsoluteMax = max;
    struct Case {
        double value, max;
        bool accessible;
    };
    const Case cases[] = {{3, 5, true}, {3, 4.9, false}, {5, 5, false}, {0, 2, true}};
    for (const auto& c : cases) {
        value->SetValue(c.value);
        max->SetValue(c.max);
        EXPECT_EQ(m.IsAccessible(), c.accessible) << c.value << " of " << c.max;
    }
    // Offered at 3 of 5 with a gain of up to 6: never past 5.
    value->SetValue(3);
    max->SetValue(5);
    for (int i = 0; i < 20; ++i) {
        m.Start();
        EXPECT_LE(m.target, 5);
        EXPECT_GE(m.target, 5);  // every gain of 2 or more reaches the maximum
    }
    m.currentValueMin = floor;
    floor->SetValue(4);
    EXPECT_FALSE(m.IsAccessible()) << "under the minimum";
    floor->SetValue(3);
    EXPECT_TRUE(m.IsAccessible());
}

TEST_F(MissionsTest, AFirstStartFillsEverySlotWithDistinctMissionsAndSavesThem) {
    for (const char* id : {"A", "B", "C", "D"})
        earn(id);
    start();
    const auto current = ids();
    ASSERT_EQ(current.size(), 3u);
    EXPECT_NE(current[0], current[1]);
    EXPECT_NE(current[1], current[2]);
    EXPECT_NE(current[0], current[2]);
    const auto json = storedJson();
    ASSERT_EQ(json["$values"].size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(json["$values"][i]["Id"], current[i]);
}

TEST_F(MissionsTest, ClaimPaysOnceAndRefillsTheSameSlot) {
    for (const char* id : {"A", "B", "C", "D"})
        earn(id, 100, 25);
    start();
    const auto before = ids();
    manager().GetCurrentMission(1)->currentValue = 100;
    manager().ClaimMission(1);
    EXPECT_EQ(diamonds->value(), 25);
    const auto after = ids();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(manager().GetCurrentMission(1)->currentValue, 0) << "a fresh start";
    EXPECT_EQ(storedJson()["$values"][1]["Id"], after[1]);

    // Claimed missions are offered again at once: with four missions and three slots, every
    // claim of slot 1 draws between the one just claimed and the one left out.
    bool sameAgain = false;
    for (int i = 0; i < 40 && !sameAgain; ++i) {
        const std::string claimed = manager().GetCurrentMission(1)->Id;
        manager().GetCurrentMission(1)->currentValue = 100;
        manager().ClaimMission(1);
        sameAgain = manager().GetCurrentMission(1)->Id == claimed;
    }
    EXPECT_TRUE(sameAgain);
}

TEST_F(MissionsTest, AnIncompleteMissionIsNotClaimed) {
    for (const char* id : {"A", "B", "C", "D"})
        earn(id, 100, 25);
    start();
    const auto before = ids();
    const std::string text = stored();
    manager().GetCurrentMission(0)->currentValue = 99;
    LogCapture log;
    manager().ClaimMission(0);
    EXPECT_TRUE(log.contains("Attempting to claim non complete mission: " + before[0]));
    EXPECT_EQ(diamonds->value(), 0);
    EXPECT_EQ(ids(), before);
    EXPECT_EQ(stored(), text);
}

TEST_F(MissionsTest, SkipReplacesWithoutReward) {
    for (const char* id : {"A", "B", "C", "D"})
        earn(id, 100, 25);
    start();
    manager().GetCurrentMission(2)->currentValue = 100;
    const auto before = ids();
    manager().SkipMission(2);
    EXPECT_EQ(diamonds->value(), 0);
    EXPECT_EQ(ids()[0], before[0]);
    EXPECT_EQ(ids()[1], before[1]);
    EXPECT_EQ(manager().GetCurrentMission(2)->currentValue, 0);
}

TEST_F(MissionsTest, ProgressCountsOnceAndOnlyWhileCurrent) {
    auto a = earn("A");
    auto b = earn("B");
    slots = 1;
    start();
    MissionData* first = manager().GetCurrentMission(0);
    money->Increment(30, true);
    EXPECT_EQ(first->currentValue, 30);
    EXPECT_EQ(storedJson()["$values"][0]["currentValue"], 30);
    // Offered again and again: still one subscription each.
    for (int i = 0; i < 6; ++i) {
        manager().SkipMission(0);
        money->Increment(10, true);
        EXPECT_EQ(manager().GetCurrentMission(0)->currentValue, 10);
    }
    MissionData* idle = manager().GetCurrentMission(0) == a.get() ? b.get() : a.get();
    EXPECT_EQ(idle->current, false);
    const double idleBefore = idle->currentValue;
    money->Increment(10, true);
    EXPECT_EQ(idle->currentValue, idleBefore) << "an idle mission counts nothing";
}

TEST_F(MissionsTest, SpendSellAndZeroTargets) {
    auto spend = add<MissionSpendResource>("Spend", 0.2, 0.2);  // rounds to a target of 0
    spend->resource = money;
    auto sell = add<MissionSellFactory>("Sell");
    sell->target = 2;
    sell->rewardAmount = 7;
    earn("E");
    slots = 2;
    pool = {spend, sell, pool.back()};
    start();
    manager().SkipMission(0);  // whatever stands there now, bring both kinds in
    spend->current = sell->current = true;
    spend->Start();
    spend->Init();
    sell->Start();
    sell->Init();
    EXPECT_EQ(spend->target, 0);
    EXPECT_FALSE(spend->IsComplete()) << "0 / 0";
    money->Increment(5, true);
    money->Consume(1);
    EXPECT_EQ(spend->currentValue, 1);
    EXPECT_TRUE(spend->IsComplete());
    EXPECT_EQ(sell->target, 2) << "the authored target";
    Lot::OnFactorySold.raise();
    Lot::OnFactorySold.raise();
    EXPECT_EQ(sell->currentValue, 2);
    EXPECT_TRUE(sell->IsComplete());
}

TEST_F(MissionsTest, TheListIsReadBackAfterARestart) {
    auto value = std::make_shared<SettableValue>();
    value->preferencesKey = "Floors";
    value->SetValue(40);
    auto reach = add<MissionValueReach>("Reach", 10, 10);
    reach->value = value;
    reach->targetAdditive = true;
    earn("A");
    earn("B");
    earn("C");
    start();
    // Bring the value-reach mission into a slot.
    while (!reach->current)
        manager().SkipMission(0);
    value->SetValue(45);
    EXPECT_EQ(reach->currentValue, 5);
    const int other = manager().GetCurrentMission(0) == reach.get() ? 1 : 0;
    manager().GetCurrentMission(other)->currentValue = 33;
    manager().SaveMissions();
    const auto before = ids();
    const double otherTarget = manager().GetCurrentMission(other)->target;

    reach->initialValue = 0;  // forgotten in memory: must come back from the store
    reach->currentValue = 0;
    start();
    EXPECT_EQ(ids(), before);
    EXPECT_EQ(reach->currentValue, 5);
    EXPECT_EQ(reach->target, 10);
    EXPECT_EQ(reach->initialValue, 40);
    EXPECT_EQ(manager().GetCurrentMission(other)->currentValue, 33);
    EXPECT_EQ(manager().GetCurrentMission(other)->target, otherTarget);
    value->SetValue(47);
    EXPECT_EQ(reach->currentValue, 7);
}

TEST_F(MissionsTest, SavedListsThatNoLongerFit) {
    earn("A");
    earn("B");
    earn("C");
    earn("D");
    add<MissionSellFactory>("Sell");
    const std::string a =
        R"({"$type":"MissionEarnResource","Id":"A","target":100,"rewardAmount":5,"currentValue":12})";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept;  // the first slots after the restore
        const char* logged;
    };
    const Case cases[] = {
        {"in order", R"({"$type":"List<MissionData>","$values":[)" + a + "]}", {"A"}, nullptr},
        {"a plain array", "[" + a + "]", {"A"}, nullptr},
        {"an id no longer in the pool",
         R"({"$values":[{"$type":"MissionEarnResource","Id":"Gone","target":1,"rewardAmount":1,"currentValue":0},)" +
             a + "]}",
         {"A"},
         "the mission \"Gone\" is no longer offered"},
        {"an unknown kind",
         R"({"$values":[{"$type":"MissionTeleport","Id":"B"},)" + a + "]}",
         {"A"},
         "record 0 cannot be read"},
        {"a number that is text",
         R"({"$values":[{"$type":"MissionEarnResource","Id":"B","target":"lots"},)" + a + "]}",
         {"A"},
         "\"target\" is not a number"},
        {"no id",
         R"({"$values":[{"$type":"MissionEarnResource","target":3},)" + a + "]}",
         {"A"},
         "has no \"Id\""},
        {"another kind now",
         R"({"$values":[{"$type":"MissionSellFactory","Id":"B"},)" + a + "]}",
         {"A"},
         "was saved as a MissionSellFactory"},
        {"twice", R"({"$values":[)" + a + "," + a + "]}", {"A"}, "saved twice"},
        {"more than the slots",
         "[" + a +
             R"(,{"$type":"MissionEarnResource","Id":"B"},{"$type":"MissionEarnResource","Id":"C"},{"$type":"MissionEarnResource","Id":"D"}])",
         {"A", "B", "C"},
         "more missions saved than the 3 slots"},
        {"no JSON", "{\"$values\": [", {}, "does not hold a mission list"},
        {"another JSON", "42", {}, "does not hold a mission list"},
    };
    for (const auto& c : cases) {
        eng::prefs().setString(MissionsManager::CURRENT_MISSIONS_KEY, c.text);
        LogCapture log;
        start();
        const auto current = ids();
        ASSERT_EQ(current.size(), 3u) << c.name << ": every slot filled";
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(current[i], c.kept[i]) << c.name;
        if (!c.kept.empty() && c.kept[0] == "A") {
            EXPECT_EQ(manager().GetCurrentMission(0)->currentValue, 12) << c.name;
        }
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.name;
        }
        EXPECT_EQ(storedJson()["$values"].size(), 3u) << c.name << ": the list is written back";
    }
}

TEST(PersistentListMissions, StoredFormWithTypeTags) {
    TestEngine t;
    auto earn = std::make_shared<MissionEarnResource>();
    earn->Id = "EarnMoney";
    earn->target = 1200;
    earn->rewardAmount = 5;
    earn->currentValue = 400;
    auto reach = std::make_shared<MissionValueReach>();
    reach->Id = "Floors \"x\"";
    reach->target = 3;
    reach->rewardAmount = 8;
    reach->initialValue = 17;
    reach->currentValue = 1;
    auto spend = std::make_shared<MissionSpendResource>();
    spend->Id = "Spend";
    spend->target = 1e300 * 1e10;  // infinite
    spend->rewardAmount = 0.1;
    spend->currentValue = std::nan("");
    EXPECT_EQ(
        PersistentListMissions::ToJson({earn, reach, spend}),
        R"({"$type":"List<MissionData>","$values":[)"
        R"({"$type":"MissionEarnResource","Id":"EarnMoney","target":1200,"rewardAmount":5,"currentValue":400,"CompletionRate":0.33333334,"IsComplete":false,"IsAccessible":true},)"
        R"({"$type":"MissionValueReach","Id":"Floors \"x\"","target":3,"rewardAmount":8,"initialValue":17,"currentValue":1,"CompletionRate":0.33333334,"IsComplete":false,"IsAccessible":true},)"
        R"({"$type":"MissionSpendResource","Id":"Spend","target":"Infinity","rewardAmount":0.1,"currentValue":"NaN","CompletionRate":"NaN","IsComplete":false,"IsAccessible":true}]})");

    // Read back: each record as its own class with the saved members, the rest ignored.
    auto back = PersistentListMissions::FromJson(
        PersistentListMissions::ToJson({earn, reach, spend}), "CurrentMissions");
    ASSERT_EQ(back->size(), 3u);
    EXPECT_STREQ((*back)[1]->TypeName(), "MissionValueReach");
    EXPECT_EQ((*back)[1]->Id, "Floors \"x\"");
    EXPECT_EQ(dynamic_cast<MissionValueReach&>(*(*back)[1]).initialValue, 17);
    EXPECT_EQ((*back)[0]->currentValue, 400);
    EXPECT_TRUE(std::isinf((*back)[2]->target));
    EXPECT_TRUE(std::isnan((*back)[2]->currentValue));
    EXPECT_EQ((*back)[2]->rewardAmount, 0.1);

    // A negative zero is written as 0, so the written list reads back to the same text.
    earn->currentValue = -0.0;
    const std::string written = PersistentListMissions::ToJson({earn});
    EXPECT_NE(written.find(R"("currentValue":0,)"), std::string::npos) << written;
    EXPECT_EQ(PersistentListMissions::ToJson(
                  *PersistentListMissions::FromJson(written, "CurrentMissions")),
              written);
}

TEST_F(MissionsTest, TheFirstClaimableMissionStartsTheGuidanceOncePerRun) {
    for (const char* id : {"A", "B", "C", "D"})
        earn(id);
    start();
    std::vector<int> started;
    MissionsManager::startMissionTutorial = [&](int slot) { started.push_back(slot); };
    EXPECT_FALSE(manager().HasClaimableMissions());
    manager().GetCurrentMission(2)->currentValue = 100;
    manager().GetCurrentMission(1)->currentValue = 100;
    EXPECT_TRUE(manager().HasClaimableMissions());
    EXPECT_TRUE(manager().HasClaimableMissions());
    EXPECT_EQ(manager().ClaimableMissionsCount(), 2);
    EXPECT_EQ(started, std::vector<int>{1});
}

TEST(MissionKinds, AFaultyPoolIsReportedWhereItIsWritten) {
    content::ContentRegistry registry;
    content::registerGameKinds(registry);
    auto mission = [](const std::string& id, const std::string& extra = "") {
        return R"({"type": "MissionEarnResource", "id": ")" + id +
               R"(", "rewardResource": "@Diamonds", "resource": "@Money",
                  "targetTimeMinMax": [60, 120], "rewardAmountMinMax": [1, 2])" +
               extra + "}";
    };
    auto pool = [](const std::vector<std::string>& missions) {
        std::string list;
        for (const auto& m : missions)
            list += (list.empty() ? "" : ",") + m;
        return R"({"Money": {"type": "Currency"}, "Diamonds": {"type": "Currency"},
                   "Missions": {"type": "MissionsSettings", "missions": [)" +
               list + "]}}";
    };
    struct Case {
        std::string text;
        const char* fault;  // null: no fault
    };
    const Case cases[] = {
        {pool({mission("A"), mission("B"), mission("C"), mission("D")}), nullptr},
        {pool({mission("A"), mission("B"), mission("A"), mission("D")}),
         "two missions have the id \"A\""},
        {pool({mission("A"), mission("B"), mission("C")}), "more missions than the 3 slots"},
        {pool({mission("A"), mission("B"), mission("C"), mission("D", R"(, "targetRounder": 0)")}),
         "a rounder is above 0"},
        {pool({mission("A"), mission("B"), mission("C"),
               R"({"type": "MissionEarnResource", "id": "D", "rewardResource": "@Diamonds",
                   "resource": "@Money", "targetTimeMinMax": [60], "rewardAmountMinMax": [1, 2]})"}),
         "expected [min, max]"},
        {pool({mission("A"), mission("B"), mission("C"), mission("", "")}), "not empty"},
    };
    for (const auto& c : cases) {
        auto loaded = content::Content::loadTexts(registry, {{"missions.json", c.text}});
        if (!c.fault) {
            EXPECT_TRUE(loaded->ok()) << loaded->errorReport();
            continue;
        }
        EXPECT_NE(loaded->errorReport().find(c.fault), std::string::npos) << c.fault << "\n"
                                                                          << loaded->errorReport();
        EXPECT_NE(loaded->errorReport().find("missions.json"), std::string::npos);
    }
}
