#pragma once

#include <string>
#include <vector>

#include "effects/IEffect.h"
#include "values/IValue.h"

namespace smokestack {

class CEO;

// Starts a CEO's active phase: ready while its cooldown is 0, used while its timer runs. Its
// texts and sub-effects are those of the CEO's active effect.
class ActivateCEO : public virtual IEffect {
public:
    IAccessorPtr<CEO*> ceo;

    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;
    // Starts the active phase (the timer too), then waits a frame.
    eng::Routine Apply_CR() override;
    std::string Condition() override;
    std::string Description() override;
    IEffect* FindSubEffect(SubEffectMatch match) override;
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override;

private:
    CEO* target() const { return ceo ? ceo->Value() : nullptr; }
    IEffect* active() const;
};

}  // namespace smokestack
