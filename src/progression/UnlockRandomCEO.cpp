/*
 * Passes the unlock on to the CEOs manager, and counts as used when that manager is missing or has
 * nothing left to unlock.
 */
#include "progression/UnlockRandomCEO.h"

#include "progression/CEOsManager.h"

namespace smokestack {

void UnlockRandomCEO::Apply() {
    if (CEOsManager* manager = CEOsManager::instance()) manager->UnlockRandomCEO();
}

bool UnlockRandomCEO::IsUsed() {
    CEOsManager* manager = CEOsManager::instance();
    return !manager || manager->unlockableCEOs().empty();
}

}  // namespace smokestack
