/*
 * Pointer clicks and forwarded taps share OnTap, so both pass the same checks, and the tap sound
 * plays only after the effect was applied.
 */
#include "effects/buttons/EffectApplyButton3DView.h"

#include "core/SoundCues.h"

namespace smokestack {

void EffectApplyButton3DView::OnPointerClick(const eng::PointerEvent&) {
    OnTap();
}

void EffectApplyButton3DView::OnTap() {
    if (!isActiveAndEnabled()) return;
    IEffect* e = effect.get();
    if (e && e->IsReady() && !e->IsUsed()) {
        e->Apply();
        playSound(sound_cues::TAP);
    }
}

}  // namespace smokestack
