/*
 * Binds effect type names to the functions that fill those effects from content. For each name the
 * registry is given a reader that copies fields from an ObjectReader into the effect's public
 * members. Fields read with a default may be left out, and the defaults here then decide how the
 * effect behaves. The field names are part of the content format, so renaming one means changing
 * the content too.
 */
#include "effects/ValueEffectKinds.h"

#include <string>

#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Consumable.h"
#include "effects/AdvanceTimer.h"
#include "effects/Multiply.h"
#include "effects/MultiplyTemporary.h"
#include "effects/SetTemporaryValue.h"
#include "effects/SetValue.h"
#include "effects/UpgradeStat.h"
#include "values/AdapterReading.h"
#include "values/IIncrementalStat.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"

namespace smokestack {

using content::ObjectReader;

namespace {

// The description form of a Multiply, by name; absent is "Multiplier".
Multiply::Format readMultiplyFormat(ObjectReader& r) {
    // Matching is exact, including case: "percentchange" would be reported as unknown.
    const std::string name = r.text("format", "Multiplier");
    if (name == "Multiplier") return Multiply::Format::Multiplier;
    if (name == "PercentChange") return Multiply::Format::PercentChange;
    if (name == "TimeChange") return Multiply::Format::TimeChange;
    // The error is recorded on the field and reading goes on with Multiplier, so the effect still
    // gets a valid format.
    r.fieldError("format", "unknown format '" + name +
                               "' (expected Multiplier, PercentChange or TimeChange)");
    return Multiply::Format::Multiplier;
}

}  // namespace

void registerValueEffectKinds(content::ContentRegistry& registry) {
    // The factor has two sources: an optional multiplierValue object and a plain multiplier
    // number, which is 1 when left out.
    registry.add<Multiply>("Multiply", [](Multiply& e, ObjectReader& r) {
        e.value = readAccessor<Variable>(r, "value", true);
        e.multiplierValue = r.object<IValue>("multiplierValue");
        e.multiplier = r.number("multiplier", 1);
        e.key = r.text("key");
        e.format = readMultiplyFormat(r);
    });
    // Unlike in Multiply, multiplier is a value object here, not a plain number, and the duration
    // is one as well.
    registry.add<MultiplyTemporary>("MultiplyTemporary", [](MultiplyTemporary& e, ObjectReader& r) {
        e.value = readAccessor<Variable>(r, "value", true);
        e.multiplier = r.requiredObject<IValue>("multiplier");
        e.duration = r.requiredObject<IValue>("duration");
        e.key = r.text("key");
        e.canAddTime = r.boolean("canAddTime", false);
    });
    // The effect would treat a missing toValue as 0, but content has to state it, so a forgotten
    // target is not mistaken for a zero.
    registry.add<SetValue>("SetValue", [](SetValue& e, ObjectReader& r) {
        e.setValue = readAccessor<SettableValue>(r, "setValue", true);
        e.toValue = r.requiredObject<IValue>("toValue");
    });
    // With both flags left out, the effect counts as used as soon as the value equals toValue,
    // whatever time is left.
    registry.add<SetTemporaryValue>("SetTemporaryValue", [](SetTemporaryValue& e, ObjectReader& r) {
        e.setValue = readAccessor<TemporaryValue>(r, "setValue", true);
        e.toValue = r.requiredObject<IValue>("toValue");
        e.forDuration = r.requiredObject<IValue>("forDuration");
        e.canAddDuration = r.boolean("canAddDuration", false);
        e.canOverrideDuration = r.boolean("canOverrideDuration", false);
    });
    // The amount is read as optional because UpgradeStat falls back to one level without it; the
    // currency is required because the effect is never ready without one.
    registry.add<UpgradeStat>("UpgradeStat", [](UpgradeStat& e, ObjectReader& r) {
        e.stat = readAccessor<IIncrementalStat>(r, "stat", true);
        e.notConsumeCurrency = r.boolean("notConsumeCurrency", false);
        e.currency = r.requiredObject<Consumable>("currency");
        e.amount = r.object<IValue>("amount");
        e.useUpgradeModeManager = r.boolean("useUpgradeModeManager", false);
    });
    // The timer is reached through the same TemporaryValue accessor type that SetTemporaryValue
    // uses.
    registry.add<AdvanceTimer>("AdvanceTimer", [](AdvanceTimer& e, ObjectReader& r) {
        e.timer = readAccessor<TemporaryValue>(r, "timer", true);
        e.advancingDuration = r.requiredObject<IValue>("advancingDuration");
    });
}

}  // namespace smokestack
