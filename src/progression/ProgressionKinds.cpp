/*
 * Registers, for each progression kind, a type name and a function that fills the object from
 * authored JSON through an ObjectReader. The nested lists of modes, rungs and options have helpers
 * that open a sub-reader per element, with a path such as "<parent>.entries[2]", so an error names
 * the exact spot. Most checks report an error and carry on, so one pass can show several mistakes.
 * Each sub-reader gets finish() last, once its members have been read.
 */
#include "progression/ProgressionKinds.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Resource.h"
#include "progression/CollectionCount.h"
#include "progression/SkillTreeData.h"
#include "progression/UpgradeModeManager.h"
#include "values/AdapterReading.h"
#include "values/IIncrementalStat.h"
#include "values/Variable.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// The match is exact, case included. On false `out` is left alone, so a mode with an unknown name
// keeps the default calc of UpgradeMode.
bool readCalc(const std::string& text, UpgradeCalc& out) {
    static const std::pair<const char*, UpgradeCalc> names[] = {{"Absolute", UpgradeCalc::Absolute},
                                                                {"Relative", UpgradeCalc::Relative},
                                                                {"Next", UpgradeCalc::Next},
                                                                {"Max", UpgradeCalc::Max}};
    for (const auto& [name, calc] : names)
        if (text == name) {
            out = calc;
            return true;
        }
    return false;
}

// "modes": [{"upgradeCalc": "Absolute", "value": 10}, {"upgradeCalc": "Max"}, ...]
std::vector<UpgradeMode> readModes(ObjectReader& r) {
    std::vector<UpgradeMode> out;
    const Json* j = r.raw("modes");
    // Missing, not a list and empty are treated alike: one error on the member and no modes.
    if (!j || !j->is_array() || j->empty()) {
        r.fieldError("modes", "expected a list of at least one mode");
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        const std::string path = r.path() + ".modes[" + std::to_string(i) + "]";
        const Json& entry = (*j)[i];
        if (!entry.is_object()) {
            r.context().error(path, "a mode is an object {upgradeCalc, value}");
            // Skipped entries leave no gap: when modes[0] is bad, modes[1] becomes the first mode,
            // while its error path still counts from the authored list.
            continue;
        }
        ObjectReader mode(r.context(), entry, path);
        UpgradeMode m;
        const std::string calc = mode.requiredText("upgradeCalc");
        // Empty text skips the name check, so it adds no error about the allowed names here.
        if (!calc.empty() && !readCalc(calc, m.upgradeCalc))
            mode.fieldError("upgradeCalc", "one of Absolute, Relative, Next, Max");
        // The default of 1 lets {"upgradeCalc": "Max"} pass the check below without a value.
        m.value = mode.number("value", 1);
        // Zero and negative numbers fail. For a floating-point value the negated form also catches
        // NaN, which `m.value <= 0` would let through.
        if (!(m.value > 0)) mode.fieldError("value", "a mode buys at least some levels");
        mode.finish();
        // A mode with field errors is still added; only entries that are not objects are left out.
        out.push_back(m);
    }
    return out;
}

// "options": [{"rewards": [...]}, {"rewards": [...]}] (one or two options).
std::vector<SkillTreeOptionData> readOptions(ObjectReader& r) {
    std::vector<SkillTreeOptionData> out;
    const Json* j = r.raw("options");
    // SkillTreeEntry has views for two options, so a third would have no place on screen. A longer
    // list gives one error and no options at all, not its first two.
    if (!j || !j->is_array() || j->empty() || j->size() > 2) {
        r.fieldError("options", "expected a list of one or two options");
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        const std::string path = r.path() + ".options[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            r.context().error(path, "an option is an object {rewards}");
            continue;
        }
        ObjectReader option(r.context(), (*j)[i], path);
        SkillTreeOptionData data;
        // SkillTreeRewardData is abstract, so each element has to be a concrete kind, such as the
        // SkillTreeRewardBoost registered below.
        data.rewards = option.objects<SkillTreeRewardData>("rewards");
        if (data.rewards.empty())
            option.fieldError("rewards", "an option grants at least one reward");
        option.finish();
        out.push_back(std::move(data));
    }
    return out;
}

// "entries": [{"price": 10, "options": [...]}, ...]
std::vector<SkillTreeEntryData> readEntries(ObjectReader& r) {
    std::vector<SkillTreeEntryData> out;
    const Json* j = r.raw("entries");
    if (!j || !j->is_array() || j->empty()) {
        r.fieldError("entries", "expected a list of rungs");
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        const std::string path = r.path() + ".entries[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            r.context().error(path, "a rung is an object {price, options}");
            // The position in the result is the rung's level, so a skipped entry lowers every rung
            // above it: without entries[1], entries[2] becomes level 1.
            continue;
        }
        ObjectReader entry(r.context(), (*j)[i], path);
        SkillTreeEntryData data;
        data.price = entry.requiredObject<IValue>("price");
        data.options = readOptions(entry);
        entry.finish();
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace

// The name strings are what ties authored content to these classes, so changing one means changing
// the content that uses it.
void registerProgressionKinds(content::ContentRegistry& registry) {
    registry.add<UpgradeModeSettings>("UpgradeModeSettings",
                                      [](UpgradeModeSettings& s, ObjectReader& r) {
                                          s.persistent = r.boolean("persistent", true);
                                          s.modes = readModes(r);
                                      });
    registry.add<UpgradeModeLevelAmount>(
        "UpgradeModeLevelAmount", [](UpgradeModeLevelAmount& v, ObjectReader& r) {
            v.stat = readAccessor<IIncrementalStat>(r, "stat", true);
            v.currency = r.requiredObject<Consumable>("currency");
        });
    // It has no members to read; the empty function still makes the kind known to the registry
    // under its name.
    registry.add<UpgradeModeDescription>("UpgradeModeDescription",
                                         [](UpgradeModeDescription&, ObjectReader&) {});
    registry.add<SkillTreeData>(
        "SkillTreeData", [](SkillTreeData& d, ObjectReader& r) { d.entries = readEntries(r); });
    registry.add<SkillTreeRewardBoost>("SkillTreeRewardBoost",
                                       [](SkillTreeRewardBoost& b, ObjectReader& r) {
                                           // Required, because the label of a boost is built from
                                           // it. The multiplier's default of 2 repeats the
                                           // member's initial value in SkillTreeData.h.
                                           b.name = r.requiredText("name");
                                           b.value = r.requiredObject<Variable>("value");
                                           b.multiplier = r.number("multiplier", 2);
                                           b.key = r.requiredText("key");
                                       });
    registry.add<SkillTreeRewardResource>("SkillTreeRewardResource",
                                          [](SkillTreeRewardResource& b, ObjectReader& r) {
                                              // Optional, because the label of a resource reward
                                              // is made of the symbol and the amount and never
                                              // shows the name.
                                              b.name = r.text("name");
                                              b.resource = r.requiredObject<Resource>("resource");
                                              b.amount = r.requiredObject<IValue>("amount");
                                          });
    registry.add<CurrentCollectionCount>("CurrentCollectionCount",
                                         [](CurrentCollectionCount&, ObjectReader&) {});
}

}  // namespace smokestack
