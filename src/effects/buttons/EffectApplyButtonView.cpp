/*
 * Ties a button to an effect. Awake subscribes to the button's click, Update copies the effect's
 * cached state into the button's interactivity, and OnClick applies the effect or its fallback.
 */
#include "effects/buttons/EffectApplyButtonView.h"

#include "core/GameHooks.h"
#include "core/SoundCues.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace smokestack {

bool EffectApplyButtonView::DragInProgress() {
    return GameHooks::dragInProgress && GameHooks::dragInProgress();
}

void EffectApplyButtonView::Awake() {
    if (!button) button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    eng::Button* b = button.get();
    if (!b) {
        eng::log::errorf("EffectApplyButtonView on \"{0}\" has no button", name());
        return;
    }
    clickHandler_ = b->onClick.add([this] { OnClick(); });
    // Kept apart from the public button member, so OnDestroy removes the handler from the button
    // it was added to even if that member was reassigned.
    subscribedButton_ = button;
}

void EffectApplyButtonView::OnDestroy() {
    if (eng::Button* b = subscribedButton_.get()) b->onClick.remove(clickHandler_);
    subscribedButton_.reset();
}

void EffectApplyButtonView::Update() {
    const double now = eng::time().timeAsDouble();
    // Out of focus, a refresh at 10.0 holds until 10.5. Focus is only asked about within that
    // delay, and the initial lowest value lets the first frame through.
    if (now < lastRefresh_ + NON_FOCUS_DELAY && !GameHooks::InFocus(*this, focus_)) return;
    lastRefresh_ = now;
    UpdateState();
    eng::Button* b = button.get();
    if (!b || b->gameObject().name() == KEEPS_OWN_INTERACTIVITY) return;
    const bool pressable =
        (isReady_ || ifNotReady == NotReadyBehaviour::AlternativeEffect) && !isUsed_;
    if (b->interactable != pressable) b->interactable = pressable;
}

void EffectApplyButtonView::OnClick() {
    if (DragInProgress()) return;
    // Readiness is asked afresh, since the cached state may be up to half a second old.
    if (effect && effect->IsReady()) {
        effect->Apply();
        if (appliedSound) playSound(appliedSound);
    } else if (ifNotReady == NotReadyBehaviour::AlternativeEffect && notReadyEffect) {
        notReadyEffect->Apply();
    }
}

}  // namespace smokestack
