/*
 * Checks how stored values, multiplied variables and countdown values change, persist and raise
 * their handlers. Objects are built directly, given a preferencesKey, driven with SetValue,
 * SetMultiplier or Advance, and read back through Value, the stored entries and a handler that
 * counts its calls. Entries in eng::prefs() are named by the key plus a suffix such as _Value or
 * _Multipliers, so two objects with one key see the same data. Time passes only through Advance,
 * whose second argument marks time spent offline.
 */
#include <gtest/gtest.h>

#include "engine/PrefsStore.h"
#include "support/TestEngine.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "values/VariableMultiplier.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {
// Uses one text as name and preferencesKey, so "Storage" is stored as Storage_Value. The fields
// are filled in before the value is first read or written.
std::shared_ptr<SettableValue> settable(const std::string& key, double def = 0,
                                        bool serialize = true) {
    auto v = std::make_shared<SettableValue>();
    v->name = key;
    v->preferencesKey = key;
    v->defaultValue = def;
    v->serialize = serialize;
    return v;
}

// A constant factor for variables.
struct Constant : IValue {
    double v;
    Handlers h;
    explicit Constant(double v) : v(v) {}
    double Value() const override { return v; }
    Handlers& OnValueChanged() override { return h; }
};
}  // namespace

TEST(SettableValue, StoredValueResetAndHandlers) {
    TestEngine t;
    auto v = settable("Storage", 3);
    int raised = 0;
    v->OnValueChanged().add([&] { ++raised; });
    EXPECT_EQ(v->Value(), 3);
    v->SetValue(5);
    EXPECT_EQ(v->Value(), 5);
    EXPECT_EQ(v->key(), "Storage_Value");
    EXPECT_TRUE(eng::prefs().hasKey("Storage_Value"));
    v->Reset();
    EXPECT_EQ(v->Value(), 3);
    EXPECT_EQ(raised, 2);
}

TEST(SettableValue, NotSerializedLivesInMemoryAndResetKeepsIt) {
    TestEngine t;
    auto v = settable("Temp", 4, false);
    EXPECT_EQ(v->Value(), 4);
    v->SetValue(9);
    int raised = 0;
    v->OnValueChanged().add([&] { ++raised; });
    // A value kept in memory does not go back to its default 4, yet Reset still raises the
    // handlers. Counting starts after SetValue(9), so the 1 belongs to Reset.
    v->Reset();
    EXPECT_EQ(v->Value(), 9);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(eng::prefs().hasKey("Temp_Value"));
}

TEST(SettableValue, HoldEraseSaveHeldRestores) {
    TestEngine t;
    auto v = settable("Kept");
    v->SetValue(42);
    int raised = 0;
    v->OnValueChanged().add([&] { ++raised; });
    // Has to come before the erase: it keeps 42 aside while the store is emptied. The default is
    // 0, so reading 42 afterwards proves the restore.
    v->HoldValue();
    eng::prefs().deleteAll();
    v->SaveHeldValue();
    EXPECT_EQ(v->Value(), 42);
    EXPECT_EQ(raised, 1);
}

TEST(ScriptableValue, ToStringPrefersExposedNameEvenWhenEmpty) {
    auto v = settable("Key");
    EXPECT_EQ(v->ToString(), "Key");
    v->exposedName = "Away Time";
    EXPECT_EQ(v->ToString(), "Away Time");
    v->exposedName = "";
    EXPECT_EQ(v->ToString(), "");
}

TEST(ScriptableValueNonSerialized, ForwardsValueAndSubscriptions) {
    TestEngine t;
    auto inner = settable("Inner");
    ScriptableValueNonSerialized wrapper;
    // Assigned before subscribing, because a handler added through the wrapper is passed on to the
    // inner value, where SetValue raises it.
    wrapper.value = inner;
    int raised = 0;
    wrapper.OnValueChanged().add([&] { ++raised; });
    inner->SetValue(8);
    EXPECT_EQ(wrapper.Value(), 8);
    EXPECT_EQ(raised, 1);
}

class VariableTest : public ::testing::Test {
protected:
    // Declared before var, so the engine is set up first and torn down last.
    TestEngine t;
    std::shared_ptr<Variable> var = [] {
        auto v = std::make_shared<Variable>();
        v->name = v->preferencesKey = "GlobalSpeed";
        return v;
    }();
};

TEST_F(VariableTest, ValueMultipliesBaseDataFactorsAndRuntimeMultipliers) {
    var->baseValue() = 10;
    // The null entry is skipped and acts as a factor of 1: 10 * 2 * 1.5 * 3 = 90.
    var->baseMultipliers() = {std::make_shared<Constant>(2), nullptr};
    var->SetMultiplier("ceo", 1.5);
    var->SetMultiplier("skill", 3);
    EXPECT_DOUBLE_EQ(var->Value(), 90);
    var->baseMultipliers().push_back(std::make_shared<Constant>(0));
    EXPECT_EQ(var->Value(), 0);
}

TEST_F(VariableTest, SetMultiplierReplacesByIdAndEmptyIdNeverMatches) {
    var->SetMultiplier("A", 2);
    var->SetMultiplier("A", 2);
    EXPECT_EQ(var->runtimeMultipliers().size(), 1u);
    // An empty id never finds an earlier entry, so both calls append and the list grows from 1 to
    // 3, while the repeated A was replaced.
    var->SetMultiplier("", 2);
    var->SetMultiplier("", 2);
    EXPECT_EQ(var->runtimeMultipliers().size(), 3u);
    EXPECT_FALSE(var->HasMultiplier(""));
    var->ResetMultiplier("A");
    EXPECT_FALSE(var->HasMultiplier("A"));
}

TEST_F(VariableTest, TemporaryMultiplierAddsTimeAndEndsWithoutHandlers) {
    int raised = 0;
    var->OnValueChanged().add([&] { ++raised; });
    var->SetTemporaryMultiplier("B", 2, 60);
    // Same id while still running: the factor 3 replaces 2, but the times add up, 60 + 60 = 120.
    var->SetTemporaryMultiplier("B", 3, 60);
    ASSERT_EQ(var->runtimeMultipliers().size(), 1u);
    auto* temp = dynamic_cast<TemporaryMultiplier*>(var->runtimeMultipliers()[0].get());
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->value, 3);
    EXPECT_EQ(temp->duration, 120);
    EXPECT_EQ(var->Value(), 3);
    var->Advance(119, false);
    EXPECT_EQ(var->Value(), 3);
    var->Advance(1, false);
    EXPECT_EQ(var->Value(), 1) << "a remaining time of 0 counts as ended";
    EXPECT_TRUE(var->runtimeMultipliers().empty());
    // Neither starting, extending nor ending raises a handler, so a listener has to read Value
    // again to notice.
    EXPECT_EQ(raised, 0);
}

TEST_F(VariableTest, CountdownIsStoredEachWholeSecondAndTheEndAtOnce) {
    var->SetTemporaryMultiplier("B", 2, 2);
    const auto stored = [] { return eng::prefs().getString("GlobalSpeed_Multipliers"); };
    // The time left goes 2, 1.75, 1.5, 0.75, 0. The values 1.75 and 1.5 share a whole second, 0.75
    // does not. These fractions are exact in binary, so the last step reaches exactly 0.
    var->Advance(0.25, false);
    const std::string first = stored();
    var->Advance(0.25, false);
    EXPECT_EQ(stored(), first) << "the same whole second: not written again";
    var->Advance(0.75, false);
    EXPECT_NE(stored(), first) << "a second went by";
    var->Advance(0.75, false);
    EXPECT_TRUE(var->runtimeMultipliers().empty());
    EXPECT_EQ(stored(), "[]");
}

TEST_F(VariableTest, TemporaryOnPermanentIdIsAnErrorAndChangesNothing) {
    var->SetMultiplier("P", 2);
    testing_support::LogCapture log;
    var->SetTemporaryMultiplier("P", 5, 10);
    EXPECT_EQ(var->Value(), 2);
    EXPECT_TRUE(
        log.contains("SetTemporaryMultiplier on a multiplier that is not an instance of "
                     "TemporaryMultiplier. This is not supported. id = P"));
}

TEST_F(VariableTest, AfterRestartTemporaryReadsAsPermanent) {
    var->SetTemporaryMultiplier("ProfitBoost", 2, 600);
    // A second object with the same key plays the restarted game. Its key is set after
    // construction, so the list has to be loaded on first use, not in the constructor.
    Variable restarted;
    restarted.preferencesKey = "GlobalSpeed";
    EXPECT_TRUE(restarted.HasMultiplier("ProfitBoost"));
    EXPECT_EQ(restarted.Value(), 2);
    // The id and factor survive in the store but the TemporaryMultiplier type does not, so a
    // reloaded entry must not be cast without a check.
    EXPECT_EQ(dynamic_cast<TemporaryMultiplier*>(restarted.GetMultiplier("ProfitBoost").get()),
              nullptr);
}

TEST_F(VariableTest, CorruptStoredListGivesZeroWithoutCrashAndKeepsTheText) {
    eng::prefs().setString("GlobalSpeed_Multipliers", "[{\"value\":2,");
    // An unreadable list makes the whole value 0, not the plain base value 1 that an empty list
    // gives.
    EXPECT_EQ(var->Value(), 0);
    EXPECT_EQ(eng::prefs().getString("GlobalSpeed_Multipliers"), "[{\"value\":2,");
    var->Advance(1, false);  // nothing to count down, no crash
    var->SetMultiplier("fresh", 2);
    EXPECT_EQ(var->Value(), 2) << "the next write replaces the bad text";
}

TEST_F(VariableTest, EmbeddedReportsCorruptListInTheLog) {
    VariableEmbedded embedded;
    embedded.preferencesKey = "Floor_Lot0_Floor1";
    // This is valid JSON, but a null entry counts as corrupt too. The capture starts before the
    // first Value call, since reading the list is what logs the error.
    eng::prefs().setString("Floor_Lot0_Floor1_Multipliers", "[null]");
    testing_support::LogCapture log;
    EXPECT_EQ(embedded.Value(), 0);
    EXPECT_TRUE(
        log.contains("There was an error with the multipliers of the Variable Floor_Lot0_Floor1"));
}

TEST_F(VariableTest, ResetDeletesStoreButListInMemoryStays) {
    var->SetMultiplier("A", 2);
    int raised = 0;
    var->OnValueChanged().add([&] { ++raised; });
    var->Reset();
    EXPECT_FALSE(eng::prefs().hasKey("GlobalSpeed_Multipliers"));
    EXPECT_EQ(raised, 1);
}

TEST_F(VariableTest, HoldEraseSaveHeldKeepsRuntimeMultipliers) {
    var->SetMultiplier("skill", 2);
    var->HoldValue();
    eng::prefs().deleteAll();
    var->SaveHeldValue();
    EXPECT_EQ(var->Value(), 2);
    // The value alone could come from the list in memory, so the key shows that the list was
    // written back.
    EXPECT_TRUE(eng::prefs().hasKey("GlobalSpeed_Multipliers"));
}

TEST_F(VariableTest, VariableMultiplierAndDuration) {
    var->SetTemporaryMultiplier("boost", 2, 30);
    auto vm = std::make_shared<VariableMultiplier>();
    vm->variable = std::make_shared<Accessible<Variable>>(var);
    vm->id = std::make_shared<ConstantText>("boost");
    MultiplierDuration d;
    d.multiplier = vm;
    EXPECT_EQ(d.Value(), 30);
    vm->id = std::make_shared<ConstantText>("other");
    EXPECT_EQ(d.Value(), 0);
}

TEST(TemporaryValue, SetAddOverrideAndCountdown) {
    TestEngine t;
    TemporaryValue tv;
    tv.preferencesKey = "Zoning";
    tv.defaultValue = 0;
    int raised = 0;
    tv.OnValueChanged().add([&] { ++raised; });
    tv.SetValue(1, 60, true);
    // The last argument chooses between replacing the time left (true) and adding to it (false):
    // 60 + 30 = 90.
    tv.SetValue(1, 30, false);
    EXPECT_EQ(tv.duration(), 90);
    EXPECT_EQ(tv.totalDuration(), 90) << "the whole wait, for progress bars";
    tv.Advance(20, false);
    EXPECT_EQ(tv.totalDuration(), 90);
    tv.SetValue(1, 10, true);
    EXPECT_EQ(tv.duration(), 10);
    EXPECT_EQ(tv.totalDuration(), 10);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(eng::prefs().hasKey("Zoning_TemporaryValue"));
    EXPECT_TRUE(eng::prefs().hasKey("Zoning_TemporaryValueDuration"));

    tv.SetValue(1, 0.5, true);
    raised = 0;
    tv.Advance(0.25, false);
    EXPECT_EQ(raised, 0);
    tv.Advance(0.25, false);
    EXPECT_EQ(tv.Value(), 0);
    EXPECT_EQ(tv.duration(), 0);
    EXPECT_EQ(raised, 1);
    tv.Advance(1, false);
    EXPECT_EQ(raised, 1) << "an idle timer does nothing";
}

TEST(TemporaryValue, OfflineFactorAndMaximumDuration) {
    TestEngine t;
    TemporaryValue tv;
    tv.preferencesKey = "Fill";
    tv.offlineMultiplier = std::make_shared<SettableValue>();
    auto half = std::make_shared<SettableValue>();
    half->preferencesKey = "half";
    half->SetValue(0.5);
    tv.offlineMultiplier = half;
    tv.SetValue(1, 1000, true);
    // Offline time is scaled by the multiplier: 100 * 0.5 = 50, so 1000 becomes 950. The online
    // 100 below counts in full.
    tv.Advance(100, true);
    EXPECT_EQ(tv.duration(), 950);
    tv.Advance(100, false);
    EXPECT_EQ(tv.duration(), 850);

    auto max = std::make_shared<SettableValue>();
    max->preferencesKey = "max";
    max->SetValue(100);
    tv.maxDuration = max;
    tv.SetValue(1, 80, true);
    // The limit is inclusive and applies to the time left plus the time added: 80 + 30 = 110 is
    // over 100, while 70 + 30 = 100 still fits.
    EXPECT_FALSE(tv.CanAddDuration(30));
    tv.SetValue(1, 70, true);
    EXPECT_TRUE(tv.CanAddDuration(30));
}

TEST(TimeValue, GrowsOnlineNotOfflineAndDurationViewNeverNotifies) {
    TestEngine t;
    TimeValue played;
    played.preferencesKey = "Played";
    int raised = 0;
    played.OnValueChanged().add([&] { ++raised; });
    played.Advance(0.5, false);
    played.Advance(100, true);
    EXPECT_EQ(played.Value(), 0.5);
    EXPECT_EQ(raised, 1);

    auto tv = std::make_shared<TemporaryValue>();
    tv->preferencesKey = "Cool";
    tv->SetValue(1, 12, true);
    TemporaryValueDuration d;
    d.temporaryValue = std::make_shared<Accessible<TemporaryValue>>(tv);
    int viewRaised = 0;
    d.OnValueChanged().add([&] { ++viewRaised; });
    // Even a direct raise does not reach the added handler, so users of this view have to read
    // Value whenever they need the time left.
    d.OnValueChanged().raise();
    EXPECT_EQ(d.Value(), 12);
    EXPECT_EQ(viewRaised, 0);
}
