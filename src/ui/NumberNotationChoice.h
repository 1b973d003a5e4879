#pragma once

#include <array>

#include "economy/NumberFormatter.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
}

namespace smokestack {

// The settings dialog's choice of number notation: one button per notation (suffixes,
// scientific, engineering, in that order). A tap chooses and stores it; every view shows the
// new notation at once. The chosen button shows the chosen look, the others the other look.
class NumberNotationChoice : public eng::Component {
public:
    std::array<eng::Ref<eng::Button>, 3> buttons;
    eng::SpritePtr chosenSprite;  // none: only the colours mark the choice
    eng::SpritePtr otherSprite;
    eng::Color chosenColor{1, 1, 1, 1};
    eng::Color otherColor{1, 1, 1, 1};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Choose(NumberNotation notation);

private:
    void Show();

    std::array<eng::EventId, 3> subscriptions_{};
    std::uint64_t shownVersion_ = 0;
};

}  // namespace smokestack
