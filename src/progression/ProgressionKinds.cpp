#include "progression/ProgressionKinds.h"

#include <string>

#include "core/content/Content.h"
#include "core/content/ContentRegistry.h"
#include "core/content/ObjectReader.h"
#include "progression/CollectionCount.h"
#include "progression/UpgradeModeManager.h"
#include "values/AdapterReading.h"
#include "values/IIncrementalStat.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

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
    if (!j || !j->is_array() || j->empty()) {
        r.fieldError("modes", "expected a list of at least one mode");
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        const std::string path = r.path() + ".modes[" + std::to_string(i) + "]";
        const Json& entry = (*j)[i];
        if (!entry.is_object()) {
            r.context().error(path, "a mode is an object {upgradeCalc, value}");
            continue;
        }
        ObjectReader mode(r.context(), entry, path);
        UpgradeMode m;
        const std::string calc = mode.requiredText("upgradeCalc");
        if (!calc.empty() && !readCalc(calc, m.upgradeCalc))
            mode.fieldError("upgradeCalc", "one of Absolute, Relative, Next, Max");
        m.value = mode.number("value", 1);
        if (!(m.value > 0)) mode.fieldError("value", "a mode buys at least some levels");
        mode.finish();
        out.push_back(m);
    }
    return out;
}

}  // namespace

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
    registry.add<UpgradeModeDescription>("UpgradeModeDescription",
                                         [](UpgradeModeDescription&, ObjectReader&) {});
    registry.add<CurrentCollectionCount>("CurrentCollectionCount",
                                         [](CurrentCollectionCount&, ObjectReader&) {});
}

}  // namespace smokestack
