/*
 * Teaches the content registry to fill TutorialSettings from JSON. Bad hints and a too small spawn
 * count are reported through the reader, and loading goes on with what is usable.
 */
#include "tutorial/TutorialKinds.h"

#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialSettings.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// "hints": {"firstFactory": "Tap to build", ...}: one line per step, by the step's name.
std::map<std::string, std::string> readHints(ObjectReader& r) {
    std::map<std::string, std::string> out;
    const Json* hints = r.raw("hints");
    // Missing or null hints are allowed and give an empty map without an error.
    if (!hints || hints->is_null()) return out;
    if (!hints->is_object()) {
        r.fieldError("hints", "expected an object of step names to texts");
        return out;
    }
    for (auto it = hints->begin(); it != hints->end(); ++it) {
        // The name is checked before the value, so an entry yields at most one error and is then
        // left out. {"newFloor": 5} is reported as not a text, while the valid entries beside it
        // are kept.
        if (!TutorialFlags::Named(it.key()))
            r.fieldError("hints", "\"" + it.key() + "\" is not a tutorial step");
        else if (!it->is_string())
            r.fieldError("hints", "the hint of \"" + it.key() + "\" is not a text");
        else
            out[it.key()] = it->get<std::string>();
    }
    return out;
}

}  // namespace

void registerTutorialKinds(content::ContentRegistry& registry) {
    registry.add<TutorialSettings>("TutorialSettings", [](TutorialSettings& s, ObjectReader& r) {
        s.lockedButtons = r.texts("lockedButtons");
        // Each number is read with the struct's current value as its fallback.
        s.collectStorageAt = r.number("collectStorageAt", s.collectStorageAt);
        s.collectMoneyAt = r.number("collectMoneyAt", s.collectMoneyAt);
        s.upgradeFingerMoney = r.number("upgradeFingerMoney", s.upgradeFingerMoney);
        s.manualSpawns = r.integer("manualSpawns", s.manualSpawns);
        // Clamps after reporting: 0 or -2 becomes 1, so the manual spawn step still waits for a
        // tap.
        if (s.manualSpawns < 1) {
            r.fieldError("manualSpawns", "must be at least 1");
            s.manualSpawns = 1;
        }
        s.secondFactoryMoney = r.number("secondFactoryMoney", s.secondFactoryMoney);
        s.hints = readHints(r);
    });
}

}  // namespace smokestack
