#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace eng {
class CanvasGroup;
class SpriteRenderer;
}  // namespace eng

namespace smokestack {

// The hand that invites the first taps on a floor: it fades in a moment after it appears and
// goes away for good once the game says the player has got the idea (GameManager.hideFinger).
// It fades its canvas group; a hand drawn with world sprites instead (no group) has its
// sprites faded.
class FingerTapController : public eng::Component {
public:
    static constexpr float FADE_DELAY = 2.0f;
    static constexpr float FADE_DURATION = 0.5f;

    eng::Ref<eng::CanvasGroup> group;  // the group on this object when not set
    eng::TweenRef curTween;

    // Stops the fade and hides the hand.
    void HideFingerTap();
    // The hand's opacity now (0 to 1).
    float opacity() const { return opacity_; }

    void Start() override;
    void OnDestroy() override;

private:
    void setOpacity(float opacity);

    float opacity_ = 1;
    // Sprites faded when there is no group, with their own opacity.
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, float>> sprites_;
    eng::EventId hideHandler_ = 0;
    bool subscribed_ = false;
};

}  // namespace smokestack
