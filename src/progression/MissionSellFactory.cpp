/*
 * Adds 1 to the mission's progress for each factory sold while the mission is current.
 */
#include "progression/MissionSellFactory.h"

#include "world/Lot.h"

namespace smokestack {

void MissionSellFactory::Init() {
    CountReports(Lot::OnFactorySold);
}

}  // namespace smokestack
