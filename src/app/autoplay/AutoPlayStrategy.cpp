/*
 * Copies the strategy into the player and clears progress on the copies, leaving the asset
 * unchanged.
 */
#include "app/autoplay/AutoPlayStrategy.h"

namespace smokestack {

void AutoPlayStrategy::ApplyTo(IdleAutoPlayer& player) const {
    player.baseEffects = effects;
    player.resourceThresholds = resourceThresholds;
    for (auto& t : player.resourceThresholds)
        t.lastTargetReached = 0;
}

}  // namespace smokestack
