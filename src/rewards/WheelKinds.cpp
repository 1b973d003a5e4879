/*
 * Reads the authored spin wheel and free gift into their settings and registers the SpinWheel
 * effect. Each value is stored first and checked afterwards, so a value out of range is reported
 * but still stands in the settings.
 */
#include "rewards/WheelKinds.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "effects/IEffect.h"
#include "rewards/SpinWheel.h"
#include "rewards/SpinWheelSettings.h"
#include "values/TemporaryValue.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// "rewards": [{"icon": "art/...", "amount": "x5", "rewardEffect": {...}}, ...], two or more.
void readRewards(SpinWheelSettings& s, ObjectReader& r) {
    const Json* j = r.raw("rewards");
    const char* shape = "expected a list of two or more {icon, amount, rewardEffect}";
    // One segment would make no wheel to choose from, so a shorter list is refused as a whole and
    // no reward is read.
    if (!j || !j->is_array() || j->size() < 2) {
        r.fieldError("rewards", shape);
        return;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        const std::string path = r.path() + ".rewards[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            r.context().error(path, shape);
            // A malformed entry is reported and left out; those after it move up one place in the
            // list, while their error paths keep the authored index.
            continue;
        }
        ObjectReader entry(r.context(), (*j)[i], path);
        SpinWheelRewardData data;
        data.icon = entry.text("icon");
        data.amount = entry.text("amount");
        data.rewardEffect = entry.requiredObject<IEffect>("rewardEffect");
        entry.finish();
        s.rewards.push_back(std::move(data));
    }
}

void readWheel(SpinWheelSettings& s, ObjectReader& r) {
    readRewards(s, r);
    s.minRotation = r.real("minRotation", s.minRotation);
    s.maxRotation = r.real("maxRotation", s.maxRotation);
    // The checks are negated comparisons so that NaN, which compares false with everything, fails
    // them too. The limits are checked after defaults are filled in: a minRotation of 2500 alone
    // fails against the default maximum of 2000.
    if (!(s.minRotation >= 0) || !(s.maxRotation >= s.minRotation))
        r.fieldError("maxRotation", "the rotations are 0 or more and minRotation <= maxRotation");
    s.rotationSpeed = r.real("rotationSpeed", s.rotationSpeed);
    // The popup divides the angle by this speed to get the spin's duration, so zero is refused.
    if (!(s.rotationSpeed > 0)) r.fieldError("rotationSpeed", "a speed is more than 0");
    s.face = r.requiredText("face");
    s.pointer = r.text("pointer");
    s.spinEffect = r.requiredObject<IEffect>("spinEffect");
    s.cooldown = r.object<TemporaryValue>("cooldown");
}

}  // namespace

void registerWheelKinds(content::ContentRegistry& registry) {
    registry.add<SpinWheel>("SpinWheel");
    registry.add<SpinWheelSettings>("SpinWheelSettings", &readWheel);
    registry.add<FreeGiftSettings>("FreeGiftSettings", [](FreeGiftSettings& g, ObjectReader& r) {
        g.reward = r.integer("reward", g.reward);
        // The default of 20 passes; 0 and negative amounts are reported.
        if (g.reward < 1) r.fieldError("reward", "a gift gives 1 diamond or more");
    });
}

}  // namespace smokestack
