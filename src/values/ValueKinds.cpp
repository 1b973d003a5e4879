/*
 * Connects the names used in content to the basic value classes and says how each one's fields are
 * read. Every registration pairs a kind name with a function that receives the new object and a
 * reader placed on its JSON. Fields common to several kinds go through the shared readers at the
 * top, which the levelled stats use as well. The functions only fill in fields; numbers are
 * computed later, when the values are read.
 */
#include "values/ValueKinds.h"

#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "values/AdapterReading.h"
#include "values/Adapters.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "values/VariableMultiplier.h"

namespace smokestack {

using content::ObjectReader;

void readScriptableValueFields(ScriptableValue& value, ObjectReader& r) {
    // Kept optional so that a missing name and an empty one stay different: ToString falls back to
    // the key only when the name is missing.
    value.exposedName = r.optionalText("exposedName");
    // The current key serves as the default, so an object that already has one keeps it when the
    // content gives none.
    value.preferencesKey = r.text("preferencesKey", value.preferencesKey);
}

// Embedded values have no exposedName, so the key is the only common field and also what ToString
// returns.
void readEmbeddedValueFields(SerializableValueEmbedded& value, ObjectReader& r) {
    value.preferencesKey = r.text("preferencesKey", value.preferencesKey);
}

void readVariableFields(VariableCore& core, ObjectReader& r) {
    // The default of 1 is neutral for a product: a variable with no baseValue equals the product
    // of its factors. With 0 it would stay 0 whatever multipliers were added.
    core.baseValue = r.number("baseValue", 1);
    core.baseMultipliers = r.objects<IValue>("baseMultipliers");
}

void registerValueKinds(content::ContentRegistry& registry) {
    registry.add<SettableValue>("SettableValue", [](SettableValue& v, ObjectReader& r) {
        readScriptableValueFields(v, r);
        v.defaultValue = r.number("defaultValue", 0);
        v.serialize = r.boolean("serialize", true);
    });
    registry.add<ScriptableValueNonSerialized>(
        "ScriptableValueNonSerialized", [](ScriptableValueNonSerialized& v, ObjectReader& r) {
            // Required, because this asset only forwards to the wrapped value; without one it
            // would read as 0.
            v.value = r.requiredObject<IValue>("value");
        });
    registry.add<Variable>("Variable", [](Variable& v, ObjectReader& r) {
        readScriptableValueFields(v, r);
        // The variable's own fields sit in its core member, which lets the asset form, the
        // embedded form and the stats share one reader.
        readVariableFields(v.core, r);
    });
    registry.add<VariableEmbedded>("VariableEmbedded", [](VariableEmbedded& v, ObjectReader& r) {
        readEmbeddedValueFields(v, r);
        readVariableFields(v.core, r);
    });
    registry.add<VariableMultiplier>("VariableMultiplier",
                                     [](VariableMultiplier& v, ObjectReader& r) {
                                         v.variable = readAccessor<Variable>(r, "variable", true);
                                         // Without an id in the content, v.id keeps the state it
                                         // was constructed with; the raw call discards its result.
                                         if (r.has("id"))
                                             v.id = r.object<IAccessor<std::string>>("id");
                                         else
                                             r.raw("id");
                                     });
    registry.add<MultiplierDuration>(
        "MultiplierDuration", [](MultiplierDuration& v, ObjectReader& r) {
            v.multiplier = r.requiredObject<IAccessor<Multiplier*>>("multiplier");
        });
    registry.add<TemporaryValue>("TemporaryValue", [](TemporaryValue& v, ObjectReader& r) {
        readScriptableValueFields(v, r);
        v.defaultValue = r.number("defaultValue", 0);
        // Both fields may be absent. TemporaryValue tests each pointer before use, so a null one
        // means no limit here and an unscaled offline time below.
        v.maxDuration = r.object<IValue>("maxDuration");
        v.offlineMultiplier = r.object<IValue>("offlineMultiplier");
    });
    // Play time has no settings of its own; the total comes from the store and starts at 0.
    registry.add<TimeValue>("TimeValue",
                            [](TimeValue& v, ObjectReader& r) { readScriptableValueFields(v, r); });
    // This kind and the next take the same timer reference and differ only in the number they read
    // from it: the time left or the whole wait.
    registry.add<TemporaryValueDuration>(
        "TemporaryValueDuration", [](TemporaryValueDuration& v, ObjectReader& r) {
            v.temporaryValue = readAccessor<TemporaryValue>(r, "temporaryValue", true);
        });
    registry.add<TemporaryValueTotal>(
        "TemporaryValueTotal", [](TemporaryValueTotal& v, ObjectReader& r) {
            v.temporaryValue = readAccessor<TemporaryValue>(r, "temporaryValue", true);
        });

    // Adapters.
    registry.add<AbsoluteValue>("AbsoluteValue", [](AbsoluteValue& v, ObjectReader& r) {
        // A constant without a number would be meaningless, so there is no default to fall back
        // on.
        v.value = r.requiredNumber("value");
    });
    registry.add<ConstantText>("ConstantText",
                               [](ConstantText& v, ObjectReader& r) { v.value = r.text("value"); });
    registry.add<RandomValue>("RandomValue", [](RandomValue& v, ObjectReader& r) {
        v.minValue = r.requiredNumber("minValue");
        v.maxValue = r.requiredNumber("maxValue");
    });
    registry.add<IValueValue>("IValueValue", [](IValueValue& v, ObjectReader& r) {
        v.value = readAccessor<IValue>(r, "value", true);
    });
    // One class template serves the four kinds from here on. The kind name in the content picks
    // the instantiation, and the type given to readAccessor must match it: "AccessorVariable"
    // fills an AccessorValue<Variable> from an accessor to a Variable.
    registry.add<AccessorValue<ScriptableValue>>(
        "AccessorScriptableValue", [](AccessorValue<ScriptableValue>& v, ObjectReader& r) {
            v.accessor = readAccessor<ScriptableValue>(r, "accessor", true);
        });
    registry.add<AccessorValue<SettableValue>>(
        "AccessorSettableValue", [](AccessorValue<SettableValue>& v, ObjectReader& r) {
            v.accessor = readAccessor<SettableValue>(r, "accessor", true);
        });
    registry.add<AccessorValue<Variable>>(
        "AccessorVariable", [](AccessorValue<Variable>& v, ObjectReader& r) {
            v.accessor = readAccessor<Variable>(r, "accessor", true);
        });
    registry.add<AccessorValue<TemporaryValue>>(
        "AccessorTemporaryValue", [](AccessorValue<TemporaryValue>& v, ObjectReader& r) {
            v.accessor = readAccessor<TemporaryValue>(r, "accessor", true);
        });
}

}  // namespace smokestack
