/*
 * Turns elapsed seconds into income for a resource. The active and automatic flags are read from
 * the preferences store at each check, under keys derived from the name, while the accumulated
 * time lives only in the object. UpdateEarner() pays for that time; Trigger() pays one amount
 * without touching it.
 */
#include "economy/Earner.h"

#include "economy/Resource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace smokestack {

const Earner::KeySlots& Earner::keys() const {
    // A changed name moves both flags to other keys: "Mill" uses "Mill_Active" and "Mill_Auto".
    if (!keysBuilt_ || keys_.stem != name) {
        keys_.stem = name;
        keys_.active.set(name + "_" + std::string(ACTIVE_KEY));
        keys_.automatic.set(name + "_" + std::string(AUTO_KEY));
        keysBuilt_ = true;
    }
    return keys_;
}

double Earner::Amount() const {
    return valueOr(amount, 0);
}

double Earner::Progress() const {
    const double cycle = valueOr(delay, 0);
    return cycle == 0 ? 0 : timeSinceLastEarning / cycle;  // no cycle: nothing to show
}

bool Earner::IsActive() const {
    // The initial flag is only a fallback for reading; it is not stored here.
    return eng::prefs().getInt(keys().active.slot(), initActive ? 1 : 0) > 0;
}

void Earner::SetIsActive(bool active) {
    eng::prefs().setInt(keys().active.slot(), active ? 1 : 0);
}

bool Earner::IsAuto() const {
    return eng::prefs().getInt(keys().automatic.slot(), initAuto ? 1 : 0) > 0;
}

void Earner::SetIsAuto(bool automatic) {
    eng::prefs().setInt(keys().automatic.slot(), automatic ? 1 : 0);
}

void Earner::Trigger() {
    if (!IsActive() || !resource) return;
    resource->Increment(Amount(), true);
}

double Earner::UpdateEarner(double deltaTime) {
    if (!IsActive()) return 0;
    if (!IsAuto()) return 0;
    timeSinceLastEarning += deltaTime;
    if (!resource || !delay || !amount) return 0;
    const double cycle = delay->Value();
    if (cycle == 0) {
        // Every moment would be infinitely many cycles: earn nothing rather than store an
        // infinite amount.
        if (!reportedBadDelay_)
            eng::log::errorf("Earner {0} has a delay of 0; it earns nothing", name);
        // Limits the error to one log entry per earner instead of one per update.
        reportedBadDelay_ = true;
        return 0;
    }
    // With a delay of 4, an amount of 10 and 6 seconds accumulated, count is 1.5 and 15 is earned.
    const double count = timeSinceLastEarning / cycle;
    // The negated test also stops a NaN count, besides zero and negative ones.
    if (!(count > 0)) return 0;
    eng::log::infof("Offline earnings: amount={0} ; count={1} ; deltatime={2}", amount->ToString(),
                    count, deltaTime);
    const double a = amount->Value();
    const double earned = count * a;
    resource->Increment(earned, true);
    // Takes off the time just paid for; with an unchanged delay that is 6 - 1.5 * 4, which leaves
    // 0.
    timeSinceLastEarning -= count * delay->Value();
    return earned;
}

}  // namespace smokestack
