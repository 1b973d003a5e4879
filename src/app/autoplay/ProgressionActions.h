#pragma once

#include <string>

#include "app/autoplay/RewardActions.h"
#include "effects/EmbeddedEffect.h"

namespace smokestack {

// The upgrade-amount switch and the skill tree as the automatic player takes them (on screen
// they are controls). Measurement helpers: the game itself does not use them.

// Taps the upgrade-amount switch until it shows `mode` ("x10", "NEXT", "MAX"). Free; ready
// while the switch shows another mode and has this one.
class ChooseUpgradeMode : public EmbeddedEffect {
public:
    std::string mode;

    void Apply() override;
    bool IsReady() override;
};

// The buy button of one option (0 or 1) of the skill tree's next rung: its price is the rung's.
class BuySkillOption : public ScreenButtonAction {
public:
    int option = 0;

protected:
    IEffect* target() const override;
};

}  // namespace smokestack
