/*
 * Colours its own graphic and then the listed ones.
 */
#include "effects/buttons/EffectButtonStateColor.h"

#include "engine/ui/Graphic.h"

namespace smokestack {

void EffectButtonStateColor::ApplyState(bool isReady, bool isUsed) {
    // The same choice as for list entries, so used wins over ready here too.
    ApplyState(image, Choose(ready, notReady, used, isReady, isUsed));
    Base::ApplyState(isReady, isUsed);
}

void EffectButtonStateColor::ApplyState(const eng::Ref<eng::Graphic>& graphic,
                                        const eng::Color& feedback) {
    if (eng::Graphic* g = graphic.get()) g->color = feedback;
}

}  // namespace smokestack
