/*
 * Keeps the hole over a target by measuring the target in screen pixels and converting the result
 * to the local units of the hole's parent. Hilight stores the target and margin and calls Follow
 * at once; Update repeats Follow while the target exists, so movement needs no new call.
 * Unactivate drops the target, which ends the following.
 */
#include "tutorial/UIHoleManager.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

namespace {

// Widens `into` to the bounds of both rectangles; an empty one just takes `r`. {0, 0, 10, 10} and
// {5, 5, 10, 10} give {0, 0, 15, 15}.
void grow(std::optional<eng::Rect>& into, const eng::Rect& r) {
    if (!into) {
        into = r;
        return;
    }
    const float x0 = std::min(into->x, r.x), y0 = std::min(into->y, r.y);
    const float x1 = std::max(into->x + into->w, r.x + r.w);
    const float y1 = std::max(into->y + into->h, r.y + r.h);
    into = eng::Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::optional<eng::Rect> UIHoleManager::ScreenRectOf(const eng::GameObject& target) {
    if (const auto* rt = target.getComponent<eng::RectTransform>()) return rt->screenRect();
    // A world object: the screen bounds of its pictures.
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return std::nullopt;
    std::vector<eng::SpriteRenderer*> sprites;
    target.getComponentsInChildren(sprites);
    std::optional<eng::Rect> out;
    for (const eng::SpriteRenderer* sprite : sprites) {
        if (!sprite->enabled() || !sprite->sprite) continue;
        eng::Vec3 corners[4];
        sprite->worldCorners(corners);
        // Two opposite corners are enough; min and abs keep the width and height positive when the
        // projected corners come out swapped.
        const eng::Vec3 a = camera->worldToScreenPoint(corners[0]);
        const eng::Vec3 b = camera->worldToScreenPoint(corners[2]);
        grow(out,
             {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    return out;
}

// Clears a target set earlier, so a Hilight has to come after this to last.
void UIHoleManager::Start() {
    Unactivate();
}

void UIHoleManager::Hilight(eng::GameObject* target, float margin) {
    currentTarget = eng::Ref<eng::GameObject>(target);
    currentMargin = margin;
    if (eng::RectTransform* h = hole.get()) h->gameObject().setActive(target != nullptr);
    Follow();
}

void UIHoleManager::Unactivate() {
    currentTarget.reset();
    if (eng::RectTransform* h = hole.get()) h->gameObject().setActive(false);
}

void UIHoleManager::Update() {
    if (currentTarget) Follow();
}

void UIHoleManager::Follow() {
    eng::RectTransform* h = hole.get();
    eng::GameObject* target = currentTarget.get();
    eng::RectTransform* parent = h ? h->parentRectTransform() : nullptr;
    if (!h || !target || !parent) return;
    const std::optional<eng::Rect> screen = ScreenRectOf(*target);
    // A target off the screen (the player looks at another lot) leaves the screen undimmed.
    const eng::Screen& shown = eng::engine().screen();
    // Touching the screen's edge is not enough: x -50 with width 50 ends at 0 and counts as off.
    // The target is kept, so the hole returns once it is back on the screen.
    const bool visible = screen && screen->x < static_cast<float>(shown.width) &&
                         screen->x + screen->w > 0 &&
                         screen->y < static_cast<float>(shown.height) && screen->y + screen->h > 0;
    if (h->gameObject().activeSelf() != visible) h->gameObject().setActive(visible);
    if (!visible) return;
    eng::Vec2 lo, hi;
    if (!parent->screenToLocal({screen->x, screen->y}, lo) ||
        !parent->screenToLocal({screen->x + screen->w, screen->y + screen->h}, hi))
        return;
    // The hole is anchored at its parent's centre, which is the parent's local origin.
    const eng::Rect local = parent->localRect();
    // Turns local points into offsets from the parent's centre: with a parent from 0 to 800, a
    // target from 100 to 300 lands at 200 - 400 = -200.
    const eng::Vec2 origin{local.x + local.w / 2, local.y + local.h / 2};
    h->setAnchoredPosition({(lo.x + hi.x) / 2 - origin.x, (lo.y + hi.y) / 2 - origin.y});
    // The margin is added to the whole size, so half of it falls on either side: 20 leaves 10 left
    // and 10 right.
    h->setSizeDelta({std::abs(hi.x - lo.x) + currentMargin, std::abs(hi.y - lo.y) + currentMargin});
}

void UIHoleManagerTester::Start() {
    if (UIHoleManager* manager = UIHoleManager::instance()) manager->Hilight(target.get(), margin);
}

}  // namespace smokestack
