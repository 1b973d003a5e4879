#pragma once

#include "effects/buttons/EffectButtonStateFeedback.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class Graphic;
}

namespace smokestack {

// Colours graphics (images, labels) by effect state, e.g. a price greyed while it cannot be
// paid. Its own graphic keeps white in every state unless given colours.
class EffectButtonStateColor
    : public EffectButtonStateFeedback<eng::Ref<eng::Graphic>, eng::Color> {
public:
    using Base = EffectButtonStateFeedback<eng::Ref<eng::Graphic>, eng::Color>;
    using Base::ApplyState;

    eng::Ref<eng::Graphic> image;
    eng::Color ready;
    eng::Color notReady;
    eng::Color used;

    // Its own graphic first, then the list.
    void ApplyState(bool isReady, bool isUsed) override;
    // Sets the graphic's colour (nothing when it is gone).
    void ApplyState(const eng::Ref<eng::Graphic>& graphic, const eng::Color& feedback) override;

protected:
    const char* feedbackName() const override { return "EffectButtonStateColor"; }
};

}  // namespace smokestack
