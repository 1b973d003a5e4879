/*
 * Computes counts for missions from the managers and the lots on each read and caches nothing. A
 * missing manager contributes zero.
 */
#include "progression/MissionAccessors.h"

#include "progression/AgeAccessors.h"
#include "progression/CEOsManager.h"
#include "progression/MissionsManager.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

namespace smokestack {

double ClaimableMissionsCount::Value() const {
    MissionsManager* manager = MissionsManager::instance();
    return manager ? manager->ClaimableMissionsCount() : 0;
}

double FloorsBuiltTotal::Value() const {
    // Earlier ages are counted by formula, this age by its real floors: with 2 past factories of
    // 10 floors and lots holding 4 and 3, the total is 20 + 7 = 27.
    double total = PastAgesFactoriesCount().Value() * valueOr(floorsPerFactory, 0);
    if (LotsContainer* container = LotsContainer::instance())
        for (const auto& ref : container->lots)
            if (const Lot* lot = ref.get(); lot && lot->hasFactory)
                if (const Factory* factory = lot->factory.get()) total += factory->floorCount();
    return total;
}

double FloorsBuiltMax::Value() const {
    // Factories of this age count as if complete: 2 past and 3 current ones at 10 floors give 50.
    const double factories = PastAgesFactoriesCount().Value() + CurrentAgeFactoriesCount().Value();
    return factories * valueOr(floorsPerFactory, 0);
}

double UnlockedCEOsCount::Value() const {
    CEOsManager* manager = CEOsManager::instance();
    return manager ? static_cast<double>(manager->unlockedCEOs().size()) : 0;
}

double AvailableCEOsCount::Value() const {
    CEOsManager* manager = CEOsManager::instance();
    return manager ? static_cast<double>(manager->availableCEOs().size()) : 0;
}

}  // namespace smokestack
