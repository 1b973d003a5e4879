/*
 * Fixes what a crate pays: a base of 300 gives 150, and an infinite one gives 0.
 */
#include "rewards/CrateData.h"

#include <cmath>

#include "economy/Consumable.h"

namespace smokestack {

void CrateData::Init() {
    const double base = valueOr(amountValue, 0);
    amount = std::isfinite(base) ? base * AMOUNT_SHARE : 0;
    // Stays null without a manager or an entry for the type.
    resource.reset();
    if (ResourcesManager* manager = ResourcesManager::instance())
        if (auto it = manager->resources.find(resourceType); it != manager->resources.end())
            resource = it->second;
}

}  // namespace smokestack
