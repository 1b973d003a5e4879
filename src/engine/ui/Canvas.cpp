/*
 * Keeps the enabled canvases in a shared list, fits root overlay canvases to the screen, and
 * answers questions about an object by walking up its parents. Canvas lookups search for the
 * outermost canvas, while group lookups combine the groups on the way up and may stop early.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
std::vector<Canvas*> g_enabled;
long long g_serial = 0;
}  // namespace

void Canvas::Awake() {
    serial_ = ++g_serial;
    RectTransform::ensure(gameObject());
}

// The list's order does not matter (roots() sorts by serial): a canvas leaves it by taking the
// last one's place.
void Canvas::OnEnable() {
    enabledIndex_ = g_enabled.size();
    g_enabled.push_back(this);
}

void Canvas::refresh() {
    if (Engine::hasCurrent()) refresh(Engine::current().screen());
}

Canvas* Canvas::overlayRootOn(const GameObject& object) {
    auto* c = object.getComponent<Canvas>();
    return c && c->enabled() && c->renderMode == RenderMode::Overlay && c->isRoot() ? c : nullptr;
}

// With A, B, C in the list, A leaving moves C to index 0 and updates C's stored index. The first
// check ignores a canvas that is not at its recorded place, so a repeated call does no harm.
void Canvas::OnDisable() {
    if (enabledIndex_ >= g_enabled.size() || g_enabled[enabledIndex_] != this) return;
    Canvas* last = g_enabled.back();
    g_enabled[enabledIndex_] = last;
    last->enabledIndex_ = enabledIndex_;
    g_enabled.pop_back();
}

Canvas* Canvas::rootOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) found = c;
    return found;
}

bool Canvas::isRoot() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::roots(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : g_enabled)
        if (&c->gameObject().scene() == &scene && c->alive() && c->isActiveAndEnabled() &&
            c->isRoot())
            out.push_back(c);
    std::sort(out.begin(), out.end(),
              [](const Canvas* a, const Canvas* b) { return a->serial_ < b->serial_; });
    return out;
}

float Canvas::scaleFor(Vec2 ref, float match, const Screen& screen) {
    if (ref.x <= 0 || ref.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
    // Blend in log space so that matching half-way between two ratios is fair to both.
    float logW = std::log2(static_cast<float>(screen.width) / ref.x);
    // A screen twice the reference width and half its height gives logs 1 and -1; a match of 0.5
    // blends them to 0, a scale of 1. A plain average of 2 and 0.5 would give 1.25.
    float logH = std::log2(static_cast<float>(screen.height) / ref.y);
    return std::exp2(lerp(logW, logH, clamp01(match)));
}

float Canvas::expandScaleFor(Vec2 ref, const Screen& screen) {
    if (ref.x <= 0 || ref.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
    // For a 1080x1920 reference on a 1080x2400 screen the ratios are 1 and 1.25, so the scale is 1
    // and the canvas becomes 1080x2400 units.
    return std::min(static_cast<float>(screen.width) / ref.x,
                    static_cast<float>(screen.height) / ref.y);
}

void Canvas::refresh(const Screen& screen) {
    if (renderMode != RenderMode::Overlay || !isRoot()) return;
    if (referenceResolution.x > 0 && referenceResolution.y > 0)
        scaleFactor = expand ? expandScaleFor(referenceResolution, screen)
                             : scaleFor(referenceResolution, matchWidthOrHeight, screen);
    // Zero, negative, tiny and NaN scales are replaced, as the screen size is divided by this
    // value next.
    if (!(scaleFactor > 1e-6f)) scaleFactor = 1;
    RectTransform& rt = RectTransform::ensure(gameObject());
    Vec2 size{screen.width / scaleFactor, screen.height / scaleFactor};
    Transform& t = transform();
    // Where the pivot lies on the screen in pixels, so the rectangle covers the screen whatever
    // the pivot is.
    Vec2 centre{screen.width * rt.pivot().x, screen.height * rt.pivot().y};
    Vec3 lp = t.localPosition();
    // Asked for often (every size up the chain): nothing to do when already fitted.
    if (rt.sizeDelta() == size && rt.anchorMin() == Vec2{} && rt.anchorMax() == Vec2{} &&
        lp == Vec3{centre.x, centre.y, 0} &&
        t.localScale() == Vec3{scaleFactor, scaleFactor, scaleFactor} &&
        t.localEulerAngles() == Vec3{})
        return;
    rt.setAnchors({0, 0}, {0, 0});
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(centre);
    t.setLocalScale(scaleFactor);
    t.setLocalEulerAngles({0, 0, 0});
    // Read again because the calls above may have moved it; only z is then reset.
    lp = t.localPosition();
    t.setLocalPosition({lp.x, lp.y, 0});
}

void CanvasGroup::Awake() {
    RectTransform::ensure(gameObject());
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (CanvasGroup* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            // Checked before ignoreParentGroups, so a group that ignores its parents still applies
            // its own setting. Disabled groups are skipped.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

float CanvasGroup::alphaOf(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (CanvasGroup* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            // Nested groups of 0.5 and 0.5 give 0.25. A group that ignores its parents still
            // counts itself, then ends the walk.
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    }
    return a;
}

void RectMask::Awake() {
    RectTransform::ensure(gameObject());
}

}  // namespace eng
