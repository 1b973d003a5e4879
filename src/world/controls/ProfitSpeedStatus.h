#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "engine/Object.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class TemporaryMultiplier;

// The remaining time of the profit boost, shown while one runs (hidden at 0). Every temporary
// multiplier reports its time here as it counts down.
class ProfitSpeedStatus : public MonoSingleton<ProfitSpeedStatus> {
public:
    static constexpr const char* PROFIT_KEY = "GlobalMultiplier_Multipliers";

    eng::Ref<eng::Image> fill;
    eng::Ref<eng::Label> timeRemaining;
    double timeRemaningValue = 0;
    std::shared_ptr<TemporaryMultiplier> profit;  // the boost stored when the game started

    void UpdateStatus(double value);

    void OnAwake() override;
    void OnDestroy() override;
    // Fills the multipliers' status hooks with this scene's status.
    static void InstallHooks();
};

}  // namespace smokestack
