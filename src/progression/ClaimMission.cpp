/*
 * Passes one slot's readiness check and claim on to MissionsManager; without a manager, or with no
 * mission in the slot, it is not ready.
 */
#include "progression/ClaimMission.h"

#include "progression/MissionsManager.h"

namespace smokestack {

bool ClaimMission::IsReady() {
    MissionsManager* manager = MissionsManager::instance();
    MissionData* mission = manager ? manager->GetCurrentMission(index) : nullptr;
    return mission && mission->IsComplete();
}

void ClaimMission::Apply() {
    if (MissionsManager* manager = MissionsManager::instance()) manager->ClaimMission(index);
}

}  // namespace smokestack
