/*
 * Checks the upgradable stat, whose level is kept in the preferences and drives a price, a main
 * value, secondary values and milestone bands. The stat exists in two forms with differently typed
 * fields, so most tests describe it once as StatData and run on both forms through a parameterised
 * fixture. Levels travel through the preferences store: SetLevel() writes the entry "<key>_Level"
 * and Level() reads it back, so a TestEngine must exist first and stats with the same key share a
 * level. The later parts cover value objects that show one number of a stat, and loading stats
 * from JSON together with the errors that reports.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"
#include "values/Accessors.h"
#include "values/Adapters.h"
#include "values/CalculatedValue.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/IncrementalStatValues.h"
#include "values/MappingFunction.h"
#include "values/MappingKinds.h"
#include "values/SettableValue.h"
#include "values/StatKinds.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

using SecondaryValue = IncrementalStatCore::SecondaryValue;

// The formula sees the level, or the band for some secondary values, under the name "value".
std::shared_ptr<MappingFunction> formula(const std::string& text) {
    auto f = std::make_shared<MappingFunction>();
    f->formula = text;
    return f;
}

// A curve allows a freely chosen price at each level. The tests read it at its keys, so the shape
// between them does not matter.
std::shared_ptr<MappingFunction> keyCurve(std::vector<eng::Keyframe> keys) {
    auto f = std::make_shared<MappingFunction>();
    f->type = MappingFunction::Type::Curve;
    f->curve = eng::AnimationCurve(std::move(keys));
    return f;
}

IValuePtr constant(double v) {
    return std::make_shared<AbsoluteValue>(v);
}

// The data of one stat, built as either form.
struct StatData {
    // Prefix of the entries in the preferences: "Press" gives Press_Level and Press_Multipliers.
    std::string key = "Press";
    double baseValue = 1;
    std::vector<IValuePtr> baseMultipliers;
    int initialLevel = 1;
    // Null means the stat has no highest level.
    IValuePtr maxLevel;
    int costRounder = 1;
    // A default mapping function hands its input through, so without a formula level 4 costs 4.
    // Copies of StatData share these objects; to change a copy, assign a new function instead of
    // editing this one.
    std::shared_ptr<MappingFunction> costFunction = std::make_shared<MappingFunction>();
    std::shared_ptr<MappingFunction> mainValueFunction = std::make_shared<MappingFunction>();
    std::vector<SecondaryValue> secondaryValues;
    std::vector<int> thresholds;
};

// Takes the base class, so the fields both forms declare in common are filled in one place. What
// differs in type or access is left to makeAsset() and makeEmbedded().
void fillShared(IncrementalStatCore& s, const StatData& d) {
    s.maxLevel = d.maxLevel;
    s.costRounder = d.costRounder;
    s.costFunction = d.costFunction;
    s.mainValueFunction = d.mainValueFunction;
    s.secondaryValues = d.secondaryValues;
}

// In this form the initial level is a value object and the milestones are plain whole numbers.
std::shared_ptr<IIncrementalStat> makeAsset(const StatData& d) {
    auto s = std::make_shared<IncrementalStat>();
    s->name = d.key;
    s->preferencesKey = d.key;
    s->baseValue() = d.baseValue;
    s->baseMultipliers() = d.baseMultipliers;
    s->initialLevel = constant(d.initialLevel);
    fillShared(*s, d);
    s->thresholds = d.thresholds;
    return s;
}

// The other way round from makeAsset(): here the initial level is a plain number and each
// milestone is a value object, so the list is wrapped number by number.
std::shared_ptr<IIncrementalStat> makeEmbedded(const StatData& d) {
    auto s = std::make_shared<IncrementalStatEmbedded>();
    s->preferencesKey = d.key;
    s->core.baseValue = d.baseValue;
    s->core.baseMultipliers = d.baseMultipliers;
    s->initialLevel = d.initialLevel;
    fillShared(*s, d);
    for (int t : d.thresholds)
        s->thresholds.push_back(constant(t));
    return s;
}

// Reaches members of the common base, such as OnLevelUpdated, from the interface pointer the
// fixture works with. The cast is to a reference, so a stat without that base throws std::bad_cast
// instead of giving null.
IncrementalStatCore& shared(IIncrementalStat& s) {
    return dynamic_cast<IncrementalStatCore&>(s);
}

// The test parameter: a factory function, and the name that ends up in the test's name.
struct Form {
    const char* name;
    std::shared_ptr<IIncrementalStat> (*make)(const StatData&);
};

class StatForms : public ::testing::TestWithParam<Form> {
protected:
    std::shared_ptr<IIncrementalStat> make(const StatData& d) { return GetParam().make(d); }
    // Goes through SetLevel(), so the level is stored under the stat's key and handlers would be
    // raised, as in the game.
    std::shared_ptr<IIncrementalStat> atLevel(StatData d, int level) {
        auto s = make(d);
        s->SetLevel(level);
        return s;
    }

    // Supplies the preferences store that stats read and write, so it has to exist before the
    // first SetLevel().
    TestEngine engine_;
};

INSTANTIATE_TEST_SUITE_P(BothForms, StatForms,
                         ::testing::Values(Form{"Asset", &makeAsset},
                                           Form{"Embedded", &makeEmbedded}),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             // Gives names such as
                             // BothForms/StatForms.AffordableLevelsFromTheCurrentLevel/Embedded,
                             // so a failure says which form broke.
                             return info.param.name;
                         });

StatData withThresholds(std::vector<int> thresholds) {
    StatData d;
    d.thresholds = std::move(thresholds);
    return d;
}

}  // namespace

// Prices are rounded to multiples of the rounder, halves to the even neighbour.
TEST_P(StatForms, PricesRoundToTheStepWithHalvesToEven) {
    struct Case {
        int rounder;
        double raw;
        double price;
    };
    // In steps of 5, a raw 12.5 is 2.5 steps and goes to the even 2, price 10, while 17.5 is 3.5
    // steps and goes to 4, price 20. The raw -2.5 is reached through level -25, so pricing must
    // also accept levels below zero.
    const Case cases[] = {
        {1, 10.4, 10}, {1, 25.5, 26}, {1, 26.5, 26}, {1, 2.5, 2},     {1, 3.5, 4},
        {1, -2.5, -2}, {1, 10.6, 11}, {5, 12.5, 10}, {5, 17.5, 20},   {5, 7.4, 5},
        {5, 7.6, 10},  {5, 22.4, 20}, {5, 0, 0},     {100, 250, 200}, {100, 351, 400},
    };
    for (const Case& c : cases) {
        StatData d;
        d.costRounder = c.rounder;
        // Levels are whole numbers: the curve turns level 104 into the raw price 10.4.
        d.costFunction = formula("value/10");
        auto s = make(d);
        // Rounded instead of cut off, since a product such as 10.4 * 10 may land a hair below the
        // whole number and would then price the wrong level.
        const int level = static_cast<int>(std::lround(c.raw * 10));
        EXPECT_EQ(s->GetCostAtLevel(level), c.price) << "raw " << c.raw << " step " << c.rounder;
    }
}

TEST_P(StatForms, CostsOfTheNextLevelsAreSummedLevelByLevel) {
    StatData d;
    d.costFunction = keyCurve({{1, 10.4f, 0, 0}, {2, 25.5f, 0, 0}, {3, 26.5f, 0, 0}});
    auto s = make(d);
    ASSERT_EQ(s->Level(), 1);
    EXPECT_EQ(s->Cost(), 10);
    EXPECT_EQ(s->GetCostAtLevel(2), 26);
    EXPECT_EQ(s->GetCostAtLevel(3), 26);
    // Each level is rounded on its own: 10 + 26 + 26, not round(62.4).
    EXPECT_EQ(s->GetCostForNextLevels(3), 62);
    // The first argument is the level to start from and the second the number of levels: levels 2
    // and 3 cost 26 + 26.
    EXPECT_EQ(s->GetCostForLevels(2, 2), 52);
    EXPECT_EQ(s->GetCostForNextLevels(1), s->Cost());
    EXPECT_EQ(s->GetCostForNextLevels(0), 0);
    // A count of zero or less buys nothing and costs nothing; it is not a refund.
    EXPECT_EQ(s->GetCostForLevels(2, -3), 0);
    s->SetLevel(2);
    EXPECT_EQ(s->Cost(), 26);
    // The run now starts at level 2, so it is 26 + 26 and level 1 is no longer part of it.
    EXPECT_EQ(s->GetCostForNextLevels(2), 52);
}

TEST_P(StatForms, AffordableLevelsFromTheCurrentLevel) {
    StatData d;
    d.costFunction = formula("value*10");  // from level 1: 10, 20, 30, 40...
    auto s = make(d);
    struct Case {
        double budget;
        int levels;
    };
    // Prices add up until the next one no longer fits: 60 pays for 10 + 20 + 30. A budget that is
    // negative or not a number buys nothing, so the comparison in the loop must also fail for NaN.
    const Case cases[] = {
        {30, 2},  // an exact budget buys the levels it pays for
        {29.99, 1},
        {0, 0},
        {9.99, 0},
        {10, 1},
        {60, 3},
        {-5, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s->GetMaxAffordableLevels(c.budget), c.levels) << "budget " << c.budget;
    // The same budget buys fewer levels from here: 30 + 40 is exactly 70, and 69 pays only for the
    // first.
    s->SetLevel(3);  // 30, 40, 50...
    EXPECT_EQ(s->GetMaxAffordableLevels(70), 2);
    EXPECT_EQ(s->GetMaxAffordableLevels(69), 1);
}

// A run of levels reads the price's parameters once, unless reading them draws random numbers:
// then at every level, drawing as many as before.
TEST_P(StatForms, APriceParameterThatDrawsIsReadAtEveryLevel) {
    auto drawing = std::make_shared<CalculatedValue>();
    drawing->inputValue = constant(0);
    // The result is 1 whatever is drawn, so the prices stay known while each read moves the random
    // generator on by one number. That makes the reads countable.
    drawing->mappingFunction = formula("1+0*rnd()");
    StatData d;
    d.costFunction = formula("value*10*k");  // from level 1: 10, 20, 30, 40...
    d.costFunction->parameters = {{"k", drawing}};
    auto s = make(d);
    // Replays the draws on a generator of its own, so working out the expected state does not
    // disturb the shared one.
    auto stateAfterDraws = [](eng::Random::State from, int draws) {
        eng::Random r;
        r.setState(from);
        for (int i = 0; i < draws; ++i)
            r.value();
        return r.state();
    };
    auto same = [](eng::Random::State a, eng::Random::State b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    };
    eng::Random::State start = eng::random().state();
    // 10 + 20 + 30 uses up the budget of 60. The loop still has to compute the 40 for the next
    // level to find that it does not fit, hence four draws and not three.
    EXPECT_EQ(s->GetMaxAffordableLevels(60), 3);  // the fourth price is looked at too
    EXPECT_TRUE(same(eng::random().state(), stateAfterDraws(start, 4)));
    start = eng::random().state();
    // A sum over a given count has nothing to look ahead for, so three levels take three draws.
    EXPECT_EQ(s->GetCostForNextLevels(3), 60);
    EXPECT_TRUE(same(eng::random().state(), stateAfterDraws(start, 3)));

    // Without drawing, the parameter's number read at the first level prices the run.
    auto k = std::make_shared<SettableValue>();
    k->SetValue(2);
    // Assigns a new function object instead of changing the old one, which the stat s still holds.
    d.costFunction = formula("value*10*k");
    d.costFunction->parameters = {{"k", k}};
    auto plain = make(d);
    EXPECT_EQ(plain->GetMaxAffordableLevels(120), 3);  // 20, 40, 60
    k->SetValue(1);                                    // and read again by the next run
    // With k at 1 the prices are 10, 20, 30 and 40, together 100; the fifth at 50 would pass 120.
    // A factor remembered from the run before would still answer 3.
    EXPECT_EQ(plain->GetMaxAffordableLevels(120), 4);
    EXPECT_EQ(plain->GetCostForNextLevels(2), 30);
}

TEST_P(StatForms, AffordableLevelsStopAtTheMaximumLevel) {
    StatData d;
    d.maxLevel = constant(5);
    auto s = atLevel(d, 4);
    EXPECT_FALSE(s->HasReachedMaxLevel());
    // The budget would pay for far more; only the step from 4 to 5 is left below the maximum.
    EXPECT_EQ(s->GetMaxAffordableLevels(1e12), 1);
    s->SetLevel(5);
    EXPECT_EQ(s->GetMaxAffordableLevels(1e12), 0);
    EXPECT_TRUE(s->HasReachedMaxLevel());
    s->SetLevel(7);  // levels are not clamped when set; a read never goes past the maximum
    EXPECT_EQ(eng::prefs().getInt("Press_Level", -1), 7);
    EXPECT_EQ(s->Level(), 5);
    EXPECT_TRUE(s->HasReachedMaxLevel());
    EXPECT_EQ(s->GetMaxAffordableLevels(1e12), 0);
    // A budget short of the first price stops before the maximum is looked at.
    s->SetLevel(4);
    // The default price at level 4 is 4, just above this budget.
    EXPECT_EQ(s->GetMaxAffordableLevels(3.99), 0);

    // No maxLevel is set, so a high level alone must not count as the end.
    auto unlimited = atLevel(StatData{.key = "Unlimited"}, 1000);
    EXPECT_FALSE(unlimited->HasReachedMaxLevel());
}

TEST_P(StatForms, FreeLevelsStopAtTheSafetyCount) {
    StatData d;
    // With a price of 0 the budget never runs out, and without a cap the search for the last
    // affordable level would not end.
    d.costFunction = formula("0");
    auto s = make(d);
    EXPECT_EQ(s->GetMaxAffordableLevels(0), IncrementalStat::SAFETY_MAX_LEVELS);
    // States the cap as a number, so a change of the constant is noticed here.
    EXPECT_EQ(s->GetMaxAffordableLevels(1e300), 100);

    StatData cheap;
    cheap.key = "Cheap";
    cheap.costFunction = formula("1");
    // The budget would pay for 1000 levels at 1 each, but the cap applies to paid levels as well.
    // With 99.5 the budget ends first, one level below the cap.
    EXPECT_EQ(make(cheap)->GetMaxAffordableLevels(1000), 100);
    EXPECT_EQ(make(cheap)->GetMaxAffordableLevels(99.5), 99);
}

TEST_P(StatForms, MilestonesSplitTheLevelsIntoBands) {
    struct Case {
        int level;
        int band;
        float ratio;
        int levelsToNext;
    };
    // The band is the number of milestones reached, with the milestone level itself included. The
    // ratio runs from the last milestone, or from level 1 before the first: level 9 gives (9 - 1)
    // / (10 - 1), and level 24 gives (24 - 10) / (25 - 10). Level 0 lies before that start and
    // still gives 0, not a negative ratio. From the last milestone on, the ratio is 1 and the
    // levels to go are 1.
    const Case cases[] = {
        {9, 0, 8.0f / 9.0f, 1}, {10, 1, 0.0f, 15},         {60, 3, 1.0f, 1},
        {1, 0, 0.0f, 9},        {0, 0, 0.0f, 10},          {24, 1, 14.0f / 15.0f, 1},
        {25, 2, 0.0f, 25},      {49, 2, 24.0f / 25.0f, 1}, {50, 3, 1.0f, 1},
    };
    for (const Case& c : cases) {
        auto s = atLevel(withThresholds({10, 25, 50}), c.level);
        EXPECT_EQ(s->ThresholdLevel(), c.band) << "level " << c.level;
        EXPECT_FLOAT_EQ(s->RatioToNextThreshold(), c.ratio) << "level " << c.level;
        EXPECT_EQ(s->LevelsToNextThreshold(), c.levelsToNext) << "level " << c.level;
        EXPECT_EQ(s->ThresholdsCount(), 3);
    }
}

TEST_P(StatForms, MilestonesWithoutListOrWithEqualNeighbours) {
    // No milestones at all answers like being past the last one: ratio 1 and one level to go.
    auto none = atLevel(withThresholds({}), 7);
    EXPECT_EQ(none->ThresholdLevel(), 0);
    EXPECT_EQ(none->ThresholdsCount(), 0);
    EXPECT_EQ(none->RatioToNextThreshold(), 1.0f);
    EXPECT_EQ(none->LevelsToNextThreshold(), 1);

    // Before a first milestone at level 1 the span is empty: the ratio is 0, not a division
    // by zero.
    auto first = atLevel(withThresholds({1, 5}), 0);
    EXPECT_EQ(first->ThresholdLevel(), 0);
    EXPECT_EQ(first->RatioToNextThreshold(), 0.0f);
    EXPECT_EQ(first->LevelsToNextThreshold(), 1);
}

TEST_P(StatForms, SettingTheLevelStoresItThenRaisesLevelThenValueHandlers) {
    StatData d;
    d.maxLevel = constant(5);
    auto s = make(d);
    // Both handlers write into one list, so the comparison checks their order as well as their
    // arguments.
    std::vector<std::string> heard;
    shared(*s).OnLevelUpdated.add(
        [&](int level) { heard.push_back("level " + std::to_string(level)); });
    // Calls Level() from inside the handler. If the handlers ran before the level was stored, this
    // would still read the initial level 1 and not 5.
    s->OnValueChanged().add([&] { heard.push_back("changed at " + std::to_string(s->Level())); });
    s->SetLevel(9);
    // Above the maximum: setting stores the level as given, reading brings it to the maximum.
    EXPECT_EQ(heard, (std::vector<std::string>{"level 9", "changed at 5"}));
    EXPECT_EQ(eng::prefs().getInt("Press_Level", -1), 9);
    EXPECT_EQ(eng::prefs().kindOf("Press_Level"), eng::PrefKind::Int);
    EXPECT_EQ(s->Level(), 5);
}

TEST_P(StatForms, StoredLevelsOutsideTheirRangeAreBroughtIntoItOnRead) {
    struct Case {
        int stored;
        int initialLevel;
        double maxLevel;  // NaN: no highest level
        int read;
    };
    // Marks the cases without a highest level. Zero cannot serve for that, because a highest level
    // of 0 is a case of its own below.
    const double none = std::nan("");
    // Below the range a read gives 0, not the initial level, as -5 with an initial level of 1
    // shows. The upper end is the highest level or the initial level, whichever is greater: with 0
    // and 3 a stored 9 reads as 3. Without a highest level even INT_MAX passes through.
    const Case cases[] = {
        {1000000, 1, 10, 10}, {-5, 1, 10, 0},        {7, 1, 10, 7},
        {0, 1, 10, 0},        {INT_MIN, 0, none, 0}, {INT_MAX, 0, none, INT_MAX},
        {3, 3, 0, 3},  // a highest level not known yet (0) never takes the initial level away
        {9, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TestEngine t;
        StatData d;
        d.initialLevel = c.initialLevel;
        if (!std::isnan(c.maxLevel)) d.maxLevel = constant(c.maxLevel);
        auto s = make(d);
        eng::prefs().setInt("Press_Level", c.stored);
        LogCapture log;
        EXPECT_EQ(s->Level(), c.read);
        // Read a second time because the correction must not depend on the first read having
        // changed anything.
        EXPECT_EQ(s->Level(), c.read);
        EXPECT_EQ(eng::prefs().getInt("Press_Level"), c.stored) << "the entry is left as it is";
    }
    // Said once per key however often it is read.
    TestEngine t;
    StatData d;
    // Both forms run in the same process. With a shared key, the report could already have been
    // used up by the form that ran first, so the key carries the form's name.
    d.key = std::string("Said") + GetParam().name;
    d.maxLevel = constant(5);
    auto s = make(d);
    eng::prefs().setInt(d.key + "_Level", 50);
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s->Level(), 5);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], "Stored " + d.key + "_Level is 50, outside 0..5; using 5");
}

TEST_P(StatForms, ResetForgetsTheLevelAndTheStoredMultipliers) {
    StatData d;
    d.initialLevel = 3;
    auto s = make(d);
    s->SetLevel(8);
    s->SetMultiplier("ceo", 2);
    // Makes sure the entry existed, so that its absence after Reset() means something.
    ASSERT_TRUE(eng::prefs().hasKey("Press_Multipliers"));
    int raised = 0;
    s->OnValueChanged().add([&] { ++raised; });
    s->Reset();
    EXPECT_EQ(s->Level(), 3);
    EXPECT_FALSE(eng::prefs().hasKey("Press_Level"));
    EXPECT_FALSE(eng::prefs().hasKey("Press_Multipliers"));
    // Two entries are removed, but listeners hear of it once.
    EXPECT_EQ(raised, 1);
}

TEST_P(StatForms, LevelIsReadFromTheStoreAtEveryUse) {
    auto s = make(StatData{.initialLevel = 2});
    EXPECT_EQ(s->Level(), 2);
    eng::prefs().setInt("Press_Level", 12);  // written by another copy of the same key
    // No call on the stat came between the two reads, so a level cached in the object would still
    // give 2 here.
    EXPECT_EQ(s->Level(), 12);
    eng::prefs().setString("Press_Level", "twelve");  // a corrupt entry counts as absent
    EXPECT_EQ(s->Level(), 2);
    eng::prefs().deleteAll();
    EXPECT_EQ(s->Level(), 2);
    // Writing after the store was emptied must simply create the entry again.
    s->SetLevel(4);
    EXPECT_EQ(eng::prefs().getInt("Press_Level"), 4);

    auto other = make(StatData{.key = "Press_3"});  // a per-lot copy has its own level
    EXPECT_EQ(other->Level(), 1);
}

TEST_P(StatForms, MainValueIsTheVariableTimesTheValueCurve) {
    StatData d;
    d.baseValue = 2;
    // A null multiplier is left out of the product; it neither crashes nor turns the value into 0.
    d.baseMultipliers = {constant(3), nullptr};
    d.mainValueFunction = formula("value*10");
    auto s = atLevel(d, 4);
    s->SetMultiplier("boost", 1.5);
    // Base 2, multiplier 3, stored multiplier 1.5 and the curve's 40 at level 4 make 360. Asking
    // for another level changes only the last factor: 50 at level 5 gives 450.
    EXPECT_DOUBLE_EQ(s->Value(), 2 * 3 * 1.5 * 40);
    EXPECT_DOUBLE_EQ(s->GetValueAtLevel(5), 2 * 3 * 1.5 * 50);
    EXPECT_DOUBLE_EQ(s->GetValueAtLevel(0), 0);
}

TEST_P(StatForms, SecondaryValuesByIndexNameAndBandIgnoreMultipliers) {
    StatData d = withThresholds({10, 25, 50});
    // The flag in the middle chooses the input: false hands the level to the function, true the
    // milestone band. Two entries share a name on purpose, to fix which of them a lookup by name
    // finds.
    d.secondaryValues = {{"Speed", false, formula("value*2")},
                         {"Bonus", true, formula("value+100")},
                         {"Speed", false, formula("value*3")}};
    auto s = atLevel(d, 12);
    s->SetMultiplier("boost", 5);
    // Level 12 times 2. With the multiplier of 5 applied it would be 120.
    EXPECT_EQ(s->GetSecondaryValue(0), 24);
    EXPECT_EQ(s->GetSecondaryValue(1), 101);  // band 1
    EXPECT_EQ(s->GetSecondaryValue(2), 36);
    EXPECT_EQ(s->GetSecondaryValue("Speed"), 24);  // the first of that name
    EXPECT_EQ(s->GetSecondaryValue("Bonus"), 101);
    // The band is worked out for the level asked about, not the current one: level 30 is past 10
    // and 25, so band 2 gives 102, while level 9 is in band 0 and gives 100.
    EXPECT_EQ(s->GetSecondaryValueAtLevel("Bonus", 30), 102);
    EXPECT_EQ(s->GetSecondaryValueAtLevel("Bonus", 9), 100);
    EXPECT_EQ(s->GetSecondaryValueAtLevel(1, 60), 103);
    EXPECT_EQ(s->GetSecondaryValueAtLevel(0, 30), 60);
}

TEST_P(StatForms, MissingSecondaryValueIsZeroAndLoggedOncePerName) {
    StatData d;
    d.secondaryValues = {{"Speed", false, formula("value*2")}};
    auto s = atLevel(d, 5);
    LogCapture log;
    // This lookup and the one at a given level share one memory of what was reported, so the
    // second "Sped" adds no error.
    EXPECT_EQ(s->GetSecondaryValue("Sped"), 0);
    EXPECT_EQ(s->GetSecondaryValueAtLevel("Sped", 9), 0);
    EXPECT_EQ(s->GetSecondaryValue(1), 0);
    EXPECT_EQ(s->GetSecondaryValue(1), 0);
    EXPECT_EQ(s->GetSecondaryValue(-1), 0);
    EXPECT_EQ(s->GetSecondaryValue("speed"), 0);  // names match exactly
    EXPECT_EQ(s->GetSecondaryValue("Speed"), 10);
    const auto errors = log.errors();
    // The four are "Sped", index 1, index -1 and "speed". Repeats add nothing, and the lookup of
    // "Speed" succeeds.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Press"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"Sped\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("index 1"), std::string::npos) << errors[1];

    // Another stat reports the same name again.
    auto other = make(StatData{.key = "Belt"});
    EXPECT_EQ(other->GetSecondaryValue("Sped"), 0);
    EXPECT_EQ(log.errors().size(), 5u);
}

TEST(IncrementalStatEmbedded, MilestonesAreValuesReadWhenNeeded) {
    TestEngine t;
    auto first = std::make_shared<SettableValue>();
    first->preferencesKey = "FirstMilestone";
    // A fraction is chosen to show where the milestone is used in full and where only its whole
    // part counts.
    first->defaultValue = 10.7;
    IncrementalStatEmbedded s;
    s.preferencesKey = "Belt";
    s.thresholds = {first, constant(25)};
    s.SetLevel(10);
    EXPECT_EQ(s.ThresholdLevel(), 0);         // 10.7 is not reached at level 10
    EXPECT_EQ(s.LevelsToNextThreshold(), 0);  // the milestone is taken as 10
    // The ratio keeps the fraction: (10 - 1) / (10.7 - 1).
    EXPECT_FLOAT_EQ(s.RatioToNextThreshold(), 9.0f / 9.7f);
    // Lowering the milestone below the current level must move the stat into the next band with no
    // call on the stat itself. From there it is 25 - 10 levels to go and (10 - 8) / (25 - 8) of
    // the way.
    first->SetValue(8);
    EXPECT_EQ(s.ThresholdLevel(), 1);
    EXPECT_EQ(s.LevelsToNextThreshold(), 15);
    EXPECT_FLOAT_EQ(s.RatioToNextThreshold(), 2.0f / 17.0f);
    // Answers for a level that is only asked about; the stored level stays at 10.
    EXPECT_EQ(s.GetThresholdAtLevel(30), 2);
}

TEST(IncrementalStat, InitialLevelIsTheWholePartOfItsValue) {
    TestEngine t;
    IncrementalStat s;
    s.preferencesKey = "Floors";
    EXPECT_EQ(s.Level(), 1);  // the default initial level
    auto initial = std::make_shared<AbsoluteValue>(2.9);
    s.initialLevel = initial;
    EXPECT_EQ(s.Level(), 2);
    initial->value = -1.5;
    // Cut towards zero, not rounded down, which would give -2. An initial level below zero is also
    // returned as it is, unlike a stored one.
    EXPECT_EQ(s.Level(), -1);
    s.initialLevel = nullptr;
    // A null initial level falls back to 1, the same as a stat that never had one set.
    EXPECT_EQ(s.Level(), 1);
    EXPECT_EQ(s.LevelKey(), "Floors_Level");
    s.preferencesKey = "Floors_2";
    // The key is put together when asked for, so renaming the stat moves it to another entry
    // straight away.
    EXPECT_EQ(s.LevelKey(), "Floors_2_Level");
}

TEST(IncrementalStat, CopyHasItsOwnKeyAndHandlersAndSharesTheCurves) {
    TestEngine t;
    IncrementalStat original;
    original.preferencesKey = "Floors";
    original.costFunction = formula("value*100");
    original.thresholds = {5};
    original.SetLevel(3);
    int heard = 0;
    original.OnLevelUpdated.add([&](int) { ++heard; });
    original.OnValueChanged().add([&] { ++heard; });

    IncrementalStat copy(original);
    // Needed before the copy is used: until then it has the original's key and would read and
    // write the same stored level.
    copy.preferencesKey = "Floors_1";
    // Nothing is stored under the new key yet, so the copy begins at the initial level and not at
    // the original's 3.
    EXPECT_EQ(copy.Level(), 1);
    EXPECT_EQ(copy.Cost(), 100);
    EXPECT_EQ(copy.ThresholdsCount(), 1);
    copy.SetLevel(6);
    // Handlers are not copied, so setting the copy's level must reach neither of the original's
    // listeners.
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(original.Level(), 3);
    EXPECT_EQ(copy.ThresholdLevel(), 1);
}

// Both forms answer every question alike for the same data.
TEST(IncrementalStatForms, AgreeOnTheSameData) {
    TestEngine t;
    StatData d;
    d.baseValue = 3;
    d.costRounder = 5;
    d.costFunction = formula("12*1.15^value");
    d.mainValueFunction = formula("value^2+1");
    d.maxLevel = constant(40);
    d.secondaryValues = {{"Speed", false, formula("value/4")}, {"Tier", true, formula("value*7")}};
    d.thresholds = {5, 10, 20, 35};
    // Copies the description, so both stats share the same function objects and differ only in
    // their keys. With one key they would read each other's stored level, and the comparison would
    // prove nothing.
    StatData e = d;
    d.key = "AssetStat";
    e.key = "EmbeddedStat";
    auto asset = makeAsset(d);
    auto embedded = makeEmbedded(e);
    asset->SetMultiplier("ceo", 1.25);
    embedded->SetMultiplier("ceo", 1.25);
    // Runs from below the first milestone to beyond the maximum of 40, so the bands, the last band
    // and the capped levels are compared too.
    for (int level = 0; level <= 45; ++level) {
        asset->SetLevel(level);
        embedded->SetLevel(level);
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(asset->Level(), embedded->Level());
        EXPECT_EQ(asset->Value(), embedded->Value());
        EXPECT_EQ(asset->Cost(), embedded->Cost());
        EXPECT_EQ(asset->GetCostForNextLevels(4), embedded->GetCostForNextLevels(4));
        // Starts at a level unrelated to the current one, so a form that used its own level by
        // mistake would stand out.
        EXPECT_EQ(asset->GetCostForLevels(level / 2, 3), embedded->GetCostForLevels(level / 2, 3));
        EXPECT_EQ(asset->GetValueAtLevel(level + 1), embedded->GetValueAtLevel(level + 1));
        EXPECT_EQ(asset->GetSecondaryValue(0), embedded->GetSecondaryValue(0));
        EXPECT_EQ(asset->GetSecondaryValue("Tier"), embedded->GetSecondaryValue("Tier"));
        EXPECT_EQ(asset->GetSecondaryValueAtLevel(1, level + 3),
                  embedded->GetSecondaryValueAtLevel(1, level + 3));
        EXPECT_EQ(asset->ThresholdLevel(), embedded->ThresholdLevel());
        EXPECT_EQ(asset->ThresholdsCount(), embedded->ThresholdsCount());
        EXPECT_EQ(asset->RatioToNextThreshold(), embedded->RatioToNextThreshold());
        EXPECT_EQ(asset->LevelsToNextThreshold(), embedded->LevelsToNextThreshold());
        EXPECT_EQ(asset->HasReachedMaxLevel(), embedded->HasReachedMaxLevel());
        for (double budget : {0.0, 50.0, 1e3, 1e6})
            EXPECT_EQ(asset->GetMaxAffordableLevels(budget),
                      embedded->GetMaxAffordableLevels(budget));
    }
}

namespace {

// Holds one stat at level 9, just below the milestone at 10, so a single added level also changes
// the band.
class StatValues : public ::testing::Test {
protected:
    StatValues() {
        StatData d = withThresholds({10, 25, 50});
        d.costFunction = formula("value*10");
        d.mainValueFunction = formula("value*2");
        d.secondaryValues = {{"Speed", false, formula("value+0.5")},
                             {"Tier", true, formula("value*100")}};
        // The factory returns the interface, while the tests hand out and compare the concrete
        // stat.
        stat_ = std::dynamic_pointer_cast<IncrementalStat>(makeAsset(d));
        stat_->SetLevel(9);
    }
    // Makes a new value object of the given type that looks at the shared stat. Changing stat_
    // afterwards must show in objects made earlier.
    template <class V>
    std::shared_ptr<V> over() {
        auto v = std::make_shared<V>();
        v->incrementalStat = std::make_shared<Accessible<IIncrementalStat>>(stat_);
        return v;
    }

    // Declared before the stat, so it is built first and destroyed last; the constructor's
    // SetLevel() already needs its store.
    TestEngine engine_;
    std::shared_ptr<IncrementalStat> stat_;
};

}  // namespace

TEST_F(StatValues, ShowTheStatsNumbers) {
    EXPECT_EQ(over<IncrementalStatLevel>()->Value(), 9);
    EXPECT_FLOAT_EQ(over<IncrementalStatRatioToNextThreshold>()->Value(), 8.0f / 9.0f);
    EXPECT_EQ(over<IncrementalStatThreshold>()->Value(), 0);
    stat_->SetLevel(30);
    // Level 30 has passed 10 and 25 but not 50.
    EXPECT_EQ(over<IncrementalStatThreshold>()->Value(), 2);
}

TEST_F(StatValues, ValueWithAddedLevelsShowsALaterLevel) {
    auto value = over<IncrementalStatValue>();
    // Level 9 through "value*2".
    EXPECT_EQ(value->Value(), 18);
    value->addedLevels = constant(1);
    EXPECT_EQ(value->Value(), 20);  // what the next level will give
    value->addedLevels = constant(2.9);
    // Only whole levels are added: 2.9 counts as 2, so this is level 11 and gives 22.
    EXPECT_EQ(value->Value(), 22);
    stat_->SetMultiplier("ceo", 3);
    // Multipliers of the stat apply to the later level as well: 22 * 3.
    EXPECT_EQ(value->Value(), 66);

    auto secondary = over<IncrementalStatSecondaryValue>();
    EXPECT_EQ(secondary->Value(), 9.5);
    secondary->addedLevels = constant(1);
    EXPECT_EQ(secondary->Value(), 10.5);
    secondary->secondaryValueIndex = 1;
    // Entry 1 takes the band as input. The level added above moves 9 to 10 and so into band 1,
    // which gives 100; without it the result would be 0.
    EXPECT_EQ(secondary->Value(), 100);  // level 10 is band 1
}

TEST_F(StatValues, CostPricesLevelAmountFromTheLevelOrAGivenOne) {
    auto cost = over<IncrementalStatCost>();
    EXPECT_EQ(cost->LevelAmount(), 1);
    EXPECT_EQ(cost->Value(), 90);
    cost->amount = constant(3.7);
    EXPECT_EQ(cost->LevelAmount(), 3);
    // The amount is cut to 3, which prices levels 9, 10 and 11.
    EXPECT_EQ(cost->Value(), 90 + 100 + 110);
    cost->level = constant(2.5);
    // A given level replaces the stat's own and is cut to a whole number too, so this run is 2, 3
    // and 4.
    EXPECT_EQ(cost->Value(), 20 + 30 + 40);
}

TEST_F(StatValues, CostAsksTheUpgradeModeWhenItIsThere) {
    // The hook is shared by every cost value: put it back whatever the test does.
    struct HookGuard {
        // A destructor also runs when an ASSERT returns early. The hook set below captures locals
        // of this test by reference, so it must not stay in place after them.
        ~HookGuard() { IncrementalStatCost::upgradeLevels = nullptr; }
    } guard;
    auto money = std::make_shared<AbsoluteValue>(250);
    auto cost = over<IncrementalStatCost>();
    cost->useUpgradeModeManager = true;
    cost->currency = money;
    cost->amount = constant(5);
    EXPECT_EQ(cost->LevelAmount(), 5);  // no upgrade mode yet: the amount counts

    double askedWith = -1;
    IIncrementalStat* askedFor = nullptr;
    // Stands in for the upgrade mode and records what it was asked with, so the test can check
    // that the currency's amount and the right stat are passed on.
    IncrementalStatCost::upgradeLevels = [&](IIncrementalStat& s, double currencyAmount) {
        askedFor = &s;
        askedWith = currencyAmount;
        return s.GetMaxAffordableLevels(currencyAmount);
    };
    EXPECT_EQ(cost->LevelAmount(), 2);  // 90 + 100 <= 250 < 90 + 100 + 110
    EXPECT_EQ(askedWith, 250);
    EXPECT_EQ(askedFor, stat_.get());
    EXPECT_EQ(cost->Value(), 190);
    money->value = 1e6;
    // A hundred levels from 9 cost 58500, well within the money, so the stat's safety count ends
    // the run here.
    EXPECT_EQ(cost->LevelAmount(), 100);
    cost->useUpgradeModeManager = false;
    // With the flag off the hook is ignored although it is still set, and the fixed amount counts
    // again.
    EXPECT_EQ(cost->LevelAmount(), 5);
}

TEST_F(StatValues, SubscriptionsLandOnTheStat) {
    auto level = over<IncrementalStatLevel>();
    auto cost = over<IncrementalStatCost>();
    int raised = 0;
    level->OnValueChanged().add([&] { ++raised; });
    cost->OnValueChanged().add([&] { ++raised; });
    // Neither value object keeps handlers of its own while it has a stat: both subscriptions are
    // found in the stat's list, so one SetLevel() reaches both.
    EXPECT_EQ(stat_->OnValueChanged().count(), 2u);
    stat_->SetLevel(10);
    EXPECT_EQ(raised, 2);

    // Without a stat the value is 0 and keeps its own list.
    IncrementalStatValue orphan;
    EXPECT_EQ(orphan.Value(), 0);
    orphan.OnValueChanged().add([&] { ++raised; });
    orphan.OnValueChanged().raise();
    EXPECT_EQ(raised, 3);
}

namespace {

// Registers the value and mapping kinds next to the stats, because the JSON of a stat contains
// plain numbers as values, formulas and nested value objects.
class StatContent : public ::testing::Test {
protected:
    StatContent() {
        registerValueKinds(registry_);
        registerMappingKinds(registry_);
        registerStatKinds(registry_);
    }
    std::unique_ptr<content::Content> load(const std::string& json) {
        return content::Content::loadTexts(registry_, {{"stats.json", json}});
    }

    TestEngine engine_;
    content::ContentRegistry registry_;
};

}  // namespace

TEST_F(StatContent, LoadsBothFormsAndTheirValues) {
    // Holder refers to Milestone, which is defined after it, so references must be resolved
    // without regard to the order of the entries. A bare number or formula text stands for a value
    // or a mapping function.
    auto c = load(R"j({
        "Press": {"type": "IncrementalStat", "preferencesKey": "Press", "baseValue": 2,
            "baseMultipliers": [3], "initialLevel": 4, "maxLevel": 30, "costRounder": 5,
            "costFunction": "value*10", "mainValueFunction": "value+1",
            "secondaryValues": [{"name": "Speed", "valueFunction": "value*2"},
                                {"name": "Tier", "useThresholdLevel": true}],
            "thresholds": [10, 25]},
        "Holder": {"type": "CalculatedValue", "inputValue": {"type": "IncrementalStatEmbedded",
            "preferencesKey": "Belt", "initialLevel": 7, "costFunction": "value*3",
            "thresholds": [5, "@Milestone"]}},
        "Milestone": {"type": "AbsoluteValue", "value": 20},
        "PressLevel": {"type": "IncrementalStatLevel", "incrementalStat": "@Press"},
        "PressNext": {"type": "IncrementalStatValue", "incrementalStat": "@Press", "addedLevels": 1},
        "PressSpeed": {"type": "IncrementalStatSecondaryValue", "incrementalStat": "@Press",
            "secondaryValueIndex": 0},
        "PressCost": {"type": "IncrementalStatCost", "incrementalStat": "@Press", "amount": 2,
            "useUpgradeModeManager": false},
        "PressRatio": {"type": "IncrementalStatRatioToNextThreshold", "incrementalStat": "@Press"},
        "PressBand": {"type": "IncrementalStatThreshold", "incrementalStat": "@Press"}
    })j");
    ASSERT_TRUE(c->ok()) << c->errorReport();
    auto press = c->get<IncrementalStat>("Press");
    ASSERT_TRUE(press);
    EXPECT_EQ(press->Level(), 4);
    // Base 2, multiplier 3 and the curve's 4 + 1.
    EXPECT_EQ(press->Value(), 2 * 3 * 5);
    EXPECT_EQ(press->Cost(), 40);
    EXPECT_EQ(press->GetCostAtLevel(3), 30);
    EXPECT_FALSE(press->HasReachedMaxLevel());
    EXPECT_EQ(press->GetSecondaryValue("Speed"), 8);
    // Tier names no function, so the band comes through unchanged: level 12 is in band 1.
    EXPECT_EQ(press->GetSecondaryValueAtLevel("Tier", 12), 1);
    EXPECT_EQ(press->thresholds, (std::vector<int>{10, 25}));

    // The embedded stat has no name in the content, so it is reached through the object that holds
    // it. The cast gives null if another kind of value was loaded, which the next check catches.
    auto belt = std::dynamic_pointer_cast<IncrementalStatEmbedded>(
        c->get<CalculatedValue>("Holder")->inputValue);
    ASSERT_TRUE(belt);
    EXPECT_EQ(belt->Level(), 7);
    EXPECT_EQ(belt->Cost(), 21);
    EXPECT_EQ(belt->ThresholdLevel(), 1);
    // Level 7 has passed the milestone at 5; the next one is the referenced value of 20.
    EXPECT_EQ(belt->LevelsToNextThreshold(), 13);

    EXPECT_EQ(c->get<IValue>("PressLevel")->Value(), 4);
    // One level ahead: 2 * 3 * (5 + 1).
    EXPECT_EQ(c->get<IValue>("PressNext")->Value(), 2 * 3 * 6);
    EXPECT_EQ(c->get<IValue>("PressSpeed")->Value(), 8);
    // Levels 4 and 5 at 40 and 50; both are already multiples of the rounder 5.
    EXPECT_EQ(c->get<IValue>("PressCost")->Value(), 40 + 50);
    // Before the first milestone the ratio starts at level 1: (4 - 1) / (10 - 1).
    EXPECT_FLOAT_EQ(c->get<IValue>("PressRatio")->Value(), 3.0f / 9.0f);
    EXPECT_EQ(c->get<IValue>("PressBand")->Value(), 0);
}

// Each text holds a single fault, because only the first error is compared. The message is matched
// by a fragment, so its wording can change around that, but the path must be exact, down to the
// index in a list.
TEST_F(StatContent, FaultsNameTheField) {
    struct Case {
        const char* json;
        const char* path;
        const char* says;
    };
    const Case cases[] = {
        {R"j({"Press": {"type": "IncrementalStat", "costRounder": 0}})j", "Press.costRounder",
         "at least 1"},
        {R"j({"Press": {"type": "IncrementalStatEmbedded", "costRounder": -5}})j",
         "Press.costRounder", "at least 1"},
        {R"j({"Press": {"type": "IncrementalStat", "thresholds": [10, 5]}})j",
         "Press.thresholds[1]", "rising order"},
        {R"j({"Press": {"type": "IncrementalStatEmbedded", "thresholds": [10, null]}})j",
         "Press.thresholds[1]", "needs a value"},
        {R"j({"Press": {"type": "IncrementalStat", "secondaryValues": [{"nam": "Speed"}]}})j",
         "Press.secondaryValues[0].nam", "unknown field"},
        {R"j({"Press": {"type": "IncrementalStat", "secondaryValues": [3]}})j",
         "Press.secondaryValues[0]", "expected an object"},
        {R"j({"Press": {"type": "IncrementalStat", "costFunction": "value*"}})j",
         "Press.costFunction", "value*"},
        {R"j({"Level": {"type": "IncrementalStatLevel"}})j", "Level.incrementalStat", "missing"},
        {R"j({"Speed": {"type": "IncrementalStatSecondaryValue", "incrementalStat": "@Press",
              "secondaryValueIndex": -1},
           "Press": {"type": "IncrementalStat"}})j",
         "Speed.secondaryValueIndex", "starts at 0"},
    };
    for (const Case& c : cases) {
        auto content = load(c.json);
        ASSERT_FALSE(content->ok()) << c.json;
        const auto& e = content->errors().front();
        EXPECT_EQ(e.path, c.path) << content->errorReport();
        EXPECT_NE(e.message.find(c.says), std::string::npos) << content->errorReport();
    }
    // A stat that loads despite a bad rounder prices in steps of 1.
    auto content = load(cases[0].json);
    // The entry can be fetched even though the content is not ok, so a caller that needs valid
    // data has to ask ok() and not rely on get() giving null.
    auto press = content->get<IncrementalStat>("Press");
    ASSERT_TRUE(press);
    EXPECT_EQ(press->costRounder, 1);
}
