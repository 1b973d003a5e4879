#pragma once

#include <memory>

#include "effects/IEffect.h"
#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

namespace smokestack {

// Applies an effect when the touch is pressed and released on this world object's collider,
// provided the effect is ready and not used.
class EffectApplyButton3DView : public eng::Component,
                                public IEffectApplier,
                                public eng::IPointerClickHandler {
public:
    std::shared_ptr<IEffect> effect;

    IEffect* EffectToApply() const override { return effect.get(); }
    void OnPointerClick(const eng::PointerEvent& event) override;
    // The tap itself (also for code that forwards taps).
    void OnTap();
};

}  // namespace smokestack
