/*
 * Copies an effect's readiness into a canvas group's interactable flag every frame, using a group
 * that waking looks up when none was set.
 */
#include "effects/buttons/EffectCanvasGroupView.h"

#include "effects/Effect.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"

namespace smokestack {

void EffectCanvasGroupView::Awake() {
    if (!canvasGroup)
        canvasGroup = eng::Ref<eng::CanvasGroup>(gameObject().getComponent<eng::CanvasGroup>());
    if (!canvasGroup)
        eng::log::errorf("EffectCanvasGroupView on \"{0}\" has no canvas group", name());
}

void EffectCanvasGroupView::Update() {
    eng::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    const bool ready = effect && effect->IsReady();
    // The write happens only when the flag differs.
    if (group->interactable != ready) group->interactable = ready;
}

}  // namespace smokestack
