#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "effects/IEffect.h"

namespace smokestack {

// An effect asset: one inline effect shared by every owner that names the asset. It answers
// everything, the sub-effect search and the routine included, as its inner effect does. Without
// an inner effect it is ready, not used and does nothing.
class ScriptableEffect : public Asset, public virtual IEffect {
public:
    std::shared_ptr<IEffect> effect;

    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;
    eng::Routine Apply_CR() override;
    std::string Condition() override;
    std::string Description() override;
    IEffect* FindSubEffect(SubEffectMatch match) override;
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override;
};

}  // namespace smokestack
