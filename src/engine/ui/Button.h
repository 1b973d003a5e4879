#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace eng {

// Colours a button multiplies its target graphic with, by state.
struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A pressable element: a click (press and release over the button) raises onClick while it is
// interactable. The button's rectangle catches touches whatever its graphic says, so a button
// always blocks what lies below it (a non-interactable one too).
class Button : public UiComponent,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;
    // Raised after any button's onClick (the sound layer's click sound).
    static inline Event<Button&> anyClicked;
    // Tinted by state; the graphic on the button's own object when not set.
    Ref<Graphic> targetGraphic;
    bool tintColors = true;
    ButtonColors colors;
    // When set, a target image shows this sprite while the button is not interactable (its
    // own comes back after), untinted: a disabled button looks greyed, not see-through.
    SpritePtr disabledSprite;

    UiKind uiKind() const override { return UiKind::Button; }
    void Awake() override;
    void OnDisable() override;

    // interactable, and no canvas group around it says otherwise.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    // A click from code (held-button repeats, keyboard): raises onClick when interactable.
    void submit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // Puts the state colour on the target graphic (the drawing pass calls it every frame).
    void applyTint();

private:
    bool pressed_ = false;
    SpritePtr enabledSprite_;  // the image's own sprite while the disabled one shows
    bool showingDisabled_ = false;
};

}  // namespace eng
