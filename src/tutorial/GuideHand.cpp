/*
 * Places the hand each frame by turning the target into a screen point, then into the local space
 * of the hand's parent. Whenever a stage of that fails, the hand is hidden instead.
 */
#include "tutorial/GuideHand.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

std::optional<eng::Vec2> GuideHand::ScreenPointOf(const eng::GameObject& finger) {
    if (const auto* rt = finger.getComponent<eng::RectTransform>()) {
        const eng::Rect r = rt->screenRect();
        return eng::Vec2{r.x + r.w / 2, r.y + r.h / 2};
    }
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return std::nullopt;
    const eng::Vec3 p = camera->worldToScreenPoint(finger.transform().position());
    return eng::Vec2{p.x, p.y};
}

void GuideHand::PointAt(eng::GameObject* finger) {
    target = eng::Ref<eng::GameObject>(finger);
    // Updates at once, so the hand does not spend a frame at the old target.
    Update();
}

void GuideHand::Update() {
    eng::RectTransform* h = hand.get();
    if (!h) return;
    eng::GameObject* finger = target.get();
    eng::RectTransform* parent = h->parentRectTransform();
    std::optional<eng::Vec2> screen;
    if (finger && finger->activeInHierarchy() && parent) screen = ScreenPointOf(*finger);
    eng::Vec2 tip;
    const bool shown = screen && parent->screenToLocal(*screen, tip);
    if (h->gameObject().activeSelf() != shown) h->gameObject().setActive(shown);
    if (!shown) return;
    const eng::Rect local = parent->localRect();
    const float bob = BOB_UNITS * std::sin(eng::time().time() * BOB_SPEED);
    // Subtracting the parent's centre makes the position relative to it. With BOB_UNITS 18 the bob
    // runs from -18 to 18, so the vertical offset from the tip runs from -36 to 0.
    h->setAnchoredPosition(
        {tip.x - (local.x + local.w / 2), tip.y - (local.y + local.h / 2) - BOB_UNITS + bob});
}

}  // namespace smokestack
