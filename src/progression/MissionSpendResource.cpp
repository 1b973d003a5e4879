/*
 * Feeds the amounts a consumable reports as consumed into the mission's progress.
 */
#include "progression/MissionSpendResource.h"

#include "economy/Consumable.h"

namespace smokestack {

void MissionSpendResource::Init() {
    if (resource) CountReports(resource, resource->OnConsumed);
}

}  // namespace smokestack
