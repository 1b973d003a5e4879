/*
 * Listens for the main loop's offline earnings and opens the popup through a callback when the
 * check passes.
 */
#include "core/IdleGainsPopup.h"

#include "core/GameHooks.h"
#include "core/IdleManager.h"

namespace smokestack {

bool IdleGainsPopup::ShouldShow(double idleTime) const {
    double minimum = minIdleTime ? minIdleTime->Value() : 0;
    double stored = GameHooks::totalStorageValue ? GameHooks::totalStorageValue() : 0;
    // Both comparisons are strict, so an absence of exactly the minimum shows nothing.
    return idleTime > minimum && stored > 0;
}

void IdleGainsPopup::Awake() {
    if (IdleManager* idle = IdleManager::instance()) {
        subscription_ =
            idle->OnIdleEarned.add([this](double idleTime, const IdleManager::EarnedMap&) {
                if (!ShouldShow(idleTime)) return;
                ++timesShown;
                if (show) show();
            });
    }
}

void IdleGainsPopup::OnDestroy() {
    // The handler captures this object, so it must not outlive it.
    if (IdleManager* idle = IdleManager::instance()) idle->OnIdleEarned.remove(subscription_);
}

}  // namespace smokestack
