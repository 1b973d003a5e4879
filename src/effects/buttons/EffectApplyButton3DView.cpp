#include "effects/buttons/EffectApplyButton3DView.h"

namespace smokestack {

void EffectApplyButton3DView::OnPointerClick(const eng::PointerEvent&) {
    OnTap();
}

void EffectApplyButton3DView::OnTap() {
    if (!isActiveAndEnabled()) return;
    IEffect* e = effect.get();
    if (e && e->IsReady() && !e->IsUsed()) e->Apply();
}

}  // namespace smokestack
