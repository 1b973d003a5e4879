/*
 * Plays scripted input into the engine and answers questions about what the UI shows. Path-based
 * calls look the object up, run a layout pass so that rectangles are current, and turn the object
 * into a screen point. That point goes to the point-based press, move and release calls, which
 * step the engine after each input change so that it is handled in a frame of its own. The
 * path-based click and drags clear lastError_ before they start and set it when they fail.
 */
#include "engine/ui/UiTestDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace eng {

UiTestDriver::UiTestDriver(Engine& engine, double frameSeconds)
    : engine_(engine), frameSeconds_(frameSeconds > 0 ? frameSeconds : 1.0 / 60.0) {
    EventSystem::install(engine_);
}

// Const for the driver only: the pass still rewrites the rectangles in the scene. It is run before
// geometry is read because objects may have changed since the last frame.
void UiTestDriver::layout() const {
    UiLayout::run(engine_.scene(), engine_.screen(), engine_.textMetrics());
}

void UiTestDriver::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_.step(frameSeconds_);
}

GameObject* UiTestDriver::find(std::string_view path) const {
    return engine_.scene().findObject(path);
}

// Builds the path from the leaf upwards: "SettingsButton" becomes "HUD/SettingsButton", then
// "Canvas/HUD/SettingsButton".
std::string UiTestDriver::pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p; p = p->parent())
        path.insert(0, p->name() + '/');
    return path;
}

bool UiTestDriver::onScreen(Vec2 p) const {
    const Screen& s = engine_.screen();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

// Expects layout() to have run already. The first source that applies decides: an invalid quad
// gives no point rather than falling through to the next source.
std::optional<Vec2> UiTestDriver::centerOf(const GameObject& o) const {
    if (Canvas::rootOf(o)) {
        if (auto* rt = o.getComponent<RectTransform>()) {
            ScreenQuad q = rt->screenQuad();
            if (!q.valid) return std::nullopt;
            return q.center();
        }
    }
    if (auto* c = o.getComponent<Collider>()) {
        ScreenQuad q = c->screenQuad();
        if (!q.valid) return std::nullopt;
        return q.center();
    }
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 s = cam->worldToScreenPoint(o.transform().position());
    // A depth of zero or less puts the object at or behind the camera, where the projected x and y
    // mean nothing.
    if (s.z <= 0) return std::nullopt;
    return Vec2{s.x, s.y};
}

std::optional<Vec2> UiTestDriver::screenCenter(std::string_view path) const {
    GameObject* o = find(path);
    if (!o) return std::nullopt;
    layout();
    return centerOf(*o);
}

GameObject* UiTestDriver::hitAt(Vec2 screen) const {
    layout();
    EventSystem* es = EventSystem::of(engine_);
    return es ? es->raycast(screen).object : nullptr;
}

// Press and release need a frame each; without the step between them the engine would get both in
// the same frame. lastError_ is left as it was, which lets click() keep its note about a covering
// element.
bool UiTestDriver::clickAt(Vec2 screen) {
    Input& in = engine_.input();
    in.press(screen);
    frames(1);
    in.release(screen);
    frames(1);
    return true;
}

bool UiTestDriver::click(std::string_view path) {
    lastError_.clear();
    GameObject* o = find(path);
    if (!o) {
        lastError_ = eng::format("no object at '{0}'", path);
        return false;
    }
    if (!o->activeInHierarchy()) {
        lastError_ = eng::format("'{0}' is not active", path);
        return false;
    }
    layout();
    std::optional<Vec2> at = centerOf(*o);
    if (!at || !onScreen(*at)) {
        lastError_ = eng::format("'{0}' is not on screen", path);
        return false;
    }
    // A hit on a descendant counts as a hit on the object, as with the label inside a button. Any
    // other hit only fills lastError_ and the click goes ahead, so a caller that cares must check
    // lastError_ even after true.
    if (GameObject* hit = hitAt(*at); hit != o && !(hit && hit->isChildOf(*o)))
        lastError_ = eng::format("the pointer at ({0}, {1}) hits '{2}' rather than '{3}'", at->x,
                                 at->y, hit ? pathOf(*hit) : std::string("nothing"), path);
    return clickAt(*at);
}

bool UiTestDriver::drag(Vec2 from, Vec2 to, int steps) {
    // Keeps the division below valid: a count of zero or less becomes a single move straight to
    // the end.
    steps = std::max(1, steps);
    Input& in = engine_.input();
    in.press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 8 steps from x = 0 to x = 80 the pointer moves 10 per frame, and i == steps lands
        // on the end point. The whole drag takes steps + 2 frames.
        in.moveTo(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        frames(1);
    }
    in.release(to);
    frames(1);
    return true;
}

bool UiTestDriver::drag(std::string_view fromPath, Vec2 delta, int steps) {
    lastError_.clear();
    std::optional<Vec2> from = screenCenter(fromPath);
    if (!from) {
        lastError_ = eng::format("no object on screen at '{0}'", fromPath);
        return false;
    }
    return drag(*from, *from + delta, steps);
}

bool UiTestDriver::dragTo(std::string_view fromPath, std::string_view toPath, int steps) {
    lastError_.clear();
    // Both ends are measured before the press, so a target that moves during the drag is not
    // followed.
    std::optional<Vec2> from = screenCenter(fromPath), to = screenCenter(toPath);
    if (!from || !to) {
        lastError_ = eng::format("no object on screen at '{0}'", from ? toPath : fromPath);
        return false;
    }
    return drag(*from, *to, steps);
}

void UiTestDriver::scroll(Vec2 at, float amount) {
    Input& in = engine_.input();
    in.moveTo(at);
    in.scroll(amount);
    frames(1);
}

bool UiTestDriver::isVisible(std::string_view path) const {
    GameObject* o = find(path);
    if (!o || !o->activeInHierarchy()) return false;
    Canvas* canvas = Canvas::rootOf(*o);
    auto* rt = o->getComponent<RectTransform>();
    // Without a canvas or a rectangle, being active is enough: world objects are not tested
    // against the camera.
    if (!canvas || !rt) return true;
    layout();
    if (CanvasGroup::alphaOf(*o) <= 0) return false;
    if (auto* g = o->getComponent<Graphic>(); g && g->enabled() && g->drawColor(1).a <= 0) {
        // A see-through element (an icon-only button) is visible when something on it is.
        for (GameObject* c : o->children())
            if (isVisible(pathOf(*c))) return true;
        return false;
    }
    Vec3 scale = o->transform().lossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    ScreenQuad q = rt->screenQuad();
    if (!q.valid) return false;
    const Screen& s = engine_.screen();
    Rect area{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    // Clipping rectangles above the element.
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (auto* m = p->getComponent<RectMask>(); m && m->enabled())
            if (auto* prt = p->getComponent<RectTransform>()) {
                ScreenQuad mq = prt->screenQuad();
                // A mask with an invalid quad empties the area, so that nothing beneath it counts
                // as seen.
                area = mq.valid ? intersectRects(area, mq.bounds()) : Rect{};
            }
    Rect b = q.bounds();
    // An element without any size is judged by its centre point alone.
    if (b.w <= 0 && b.h <= 0) return area.contains(q.center());
    Rect seen = intersectRects(area, b);
    // An axis with no extent, as in a thin line, is excused from the overlap size test. An element
    // 20 wide at x = 790 on a screen 800 wide keeps 10 and passes on that axis.
    return (seen.w > 0 || b.w <= 0) && (seen.h > 0 || b.h <= 0) && rectsOverlap(area, b);
}

std::optional<std::string> UiTestDriver::labelText(std::string_view path) const {
    GameObject* o = find(path);
    if (!o) return std::nullopt;
    if (auto* l = o->getComponent<Label>()) return l->text;
    if (auto* l = o->getComponentInChildren<Label>()) return l->text;
    return std::nullopt;
}

}  // namespace eng
