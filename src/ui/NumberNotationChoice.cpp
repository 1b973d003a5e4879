/*
 * Ties a row of buttons to the number notations by index and marks the current one. A tap goes
 * through Choose, which stores the notation and redraws; Update redraws when the formatter's
 * version differs from the one Show last recorded.
 */
#include "ui/NumberNotationChoice.h"

#include "economy/NumberNotationSetting.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace smokestack {

void NumberNotationChoice::Awake() {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (eng::Button* b = buttons[i].get()) {
            // The index is the enum value, so the buttons must stand in the enum's order.
            const auto notation = static_cast<NumberNotation>(i);
            subscriptions_[i] = b->onClick.add([this, notation] { Choose(notation); });
        }
}

// Draws without comparing versions, since shownVersion_ starts at 0 and could already equal the
// formatter's.
void NumberNotationChoice::Start() {
    Show();
}

void NumberNotationChoice::Update() {
    // A choice made elsewhere (a restored game, a test) shows too.
    if (shownVersion_ != NumberFormatter::notationVersion) Show();
}

void NumberNotationChoice::OnDestroy() {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (eng::Button* b = buttons[i].get()) b->onClick.remove(subscriptions_[i]);
}

void NumberNotationChoice::Choose(NumberNotation notation) {
    NumberNotationSetting::choose(notation);
    Show();
}

void NumberNotationChoice::Show() {
    shownVersion_ = NumberFormatter::notationVersion;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        eng::Button* b = buttons[i].get();
        eng::Image* image = b ? b->gameObject().getComponent<eng::Image>() : nullptr;
        if (!image) continue;
        const bool chosen = static_cast<std::size_t>(NumberFormatter::notation) == i;
        image->color = chosen ? chosenColor : otherColor;
        // Sprites change only when both are set; otherwise a button could not change back.
        if (chosenSprite && otherSprite) image->sprite = chosen ? chosenSprite : otherSprite;
    }
}

}  // namespace smokestack
