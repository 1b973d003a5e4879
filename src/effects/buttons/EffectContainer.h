#pragma once

#include <limits>
#include <memory>

#include "effects/IEffect.h"
#include "engine/Component.h"

namespace smokestack {

// Holds an effect and caches whether it is ready and used. The effect is asked at most once per
// frame however many readers there are; the container refreshes itself every frame while
// active, and readers that need a fresh answer in between call UpdateState.
class EffectContainer : public eng::Component, public IEffectApplier, public IEffectStateContainer {
public:
    std::shared_ptr<IEffect> effect;

    IEffect* EffectToApply() const override { return effect.get(); }
    bool isReady() const override { return isReady_; }
    bool isUsed() const override { return isUsed_; }
    // Asks the effect for readiness, then for the used state, unless it was asked this frame.
    // Without an effect it is neither ready nor used.
    void UpdateState() override;
    void Update() override { UpdateState(); }

    // Frame number of the last refresh.
    int lastUpdate() const { return lastUpdate_; }

protected:
    bool isReady_ = false;
    bool isUsed_ = false;
    int lastUpdate_ = std::numeric_limits<int>::min();
};

}  // namespace smokestack
