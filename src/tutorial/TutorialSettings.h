#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Asset.h"

namespace smokestack {

// The authored part of the first session: which controls the introduction locks, the amounts
// its steps wait for, and the line of text shown with each guidance finger.
class TutorialSettings : public Asset {
public:
    // Scene paths of the buttons locked during parts of the introduction (e.g.
    // "Canvas/HUD/MissionsButton"); a path that is not in the scene is skipped.
    std::vector<std::string> lockedButtons;
    double collectStorageAt = 40;    // the collect button unlocks once the storage holds this
    double collectMoneyAt = 40;      // the collect step is done once money reaches this
    double upgradeFingerMoney = 40;  // new-features group: the upgrade finger waits for this
    int manualSpawns = 5;            // hand spawns that end the manual-spawn step
    double secondFactoryMoney = 2.2e13;
    // Step property ("firstFactory", "collectButton", ...) to the hint shown with its finger.
    std::map<std::string, std::string> hints;
};

}  // namespace smokestack
