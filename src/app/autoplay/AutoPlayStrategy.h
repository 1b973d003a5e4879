#pragma once

#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "app/autoplay/IdleAutoPlayer.h"

namespace smokestack {

class IEffect;

// The automatic player's set-up, authored as data: the actions it may take (among the ready
// ones it always takes the cheapest) and the resource amounts it reports.
class AutoPlayStrategy : public Asset {
public:
    std::vector<std::shared_ptr<IEffect>> effects;
    std::vector<IdleAutoPlayer::Thresholds> resourceThresholds;

    // Gives the player these actions and thresholds (it copies the actions when created).
    void ApplyTo(IdleAutoPlayer& player) const;
};

}  // namespace smokestack
