/*
 * Caches an effect's two answers under the current frame number, so repeated calls in a frame
 * return early.
 */
#include "effects/buttons/EffectContainer.h"

#include "engine/Engine.h"

namespace smokestack {

void EffectContainer::UpdateState() {
    const int frame = eng::time().frameCount();
    if (lastUpdate_ >= frame) return;
    IEffect* e = effect.get();
    isReady_ = e && e->IsReady();
    isUsed_ = e && e->IsUsed();
    lastUpdate_ = frame;
}

}  // namespace smokestack
