/*
 * Turns pointer events into clicks and shows the button's state on its target graphic. Pointer and
 * code clicks both go through submit(), while the pressed flag only affects the colour chosen by
 * applyTint().
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Button::Awake() {
    RectTransform::ensure(gameObject());
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().getComponent<Graphic>());
}

// A button disabled while held would otherwise still look pressed when enabled again.
void Button::OnDisable() {
    pressed_ = false;
}

bool Button::isInteractable() const {
    return interactable && CanvasGroup::allowsInteraction(gameObject());
}

void Button::submit() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.raise();
    anyClicked.raise(*this);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (isInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    submit();
}

void Button::applyTint() {
    // A graphic added after the button is found here.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().getComponent<Graphic>());
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!tintColors) {
        g->setTint({1, 1, 1, 1});
        return;
    }
    const bool interactive = isInteractable();
    // The second condition lets the image get its own sprite back even if disabledSprite was
    // cleared meanwhile.
    if (auto* image = dynamic_cast<Image*>(g); image && (disabledSprite || showingDisabled_)) {
        if (!interactive && disabledSprite) {
            // Saved only on the first call in this state; later calls would store the disabled
            // sprite as the image's own.
            if (!showingDisabled_) enabledSprite_ = image->sprite;
            image->sprite = disabledSprite;
            showingDisabled_ = true;
            g->setTint(colors.normal);
            return;
        }
        if (showingDisabled_) image->sprite = std::move(enabledSprite_);
        showingDisabled_ = false;
    }
    if (!interactive)
        g->setTint(colors.disabled);
    else if (pressed_)
        g->setTint(colors.pressed);
    else
        g->setTint(colors.normal);
}

}  // namespace eng
