/*
 * Turns each frame's pointer input into handler calls on game objects. process() lays out the
 * interface, searches once for what lies under the pointer, then feeds that hit to release, press
 * and scroll handling. The search walks canvas subtrees first and colliders last; findReceiver
 * climbs from the hit to an object with a fitting handler, and execute calls it. Between frames
 * press_, drag_, tracking_ and eligibleForClick_ carry the gesture. Handlers receive the shared
 * pointer_, so its fields must be filled in before a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTree.h"

namespace eng {

namespace {

// Event systems by engine. The engine's pointer-dispatch hook owns each one, so an entry
// expires with its engine (and a later engine at the same address finds nothing).
std::vector<std::pair<Engine*, std::weak_ptr<EventSystem>>>& registry() {
    static std::vector<std::pair<Engine*, std::weak_ptr<EventSystem>>> entries;
    return entries;
}

template <class I>
bool hasHandler(const GameObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<I*>(c.get()) && c->alive() && c->isActiveAndEnabled()) return true;
    return false;
}

// The first object from `start` up its parents with a handler of kind I. With `gated`, an
// object inside a non-interactable canvas group gets nothing (and stops the search).
template <class I>
GameObject* findReceiver(GameObject* start, bool gated) {
    for (GameObject* o = start; o; o = o->parent()) {
        // An object whose handlers are all disabled is passed over and the climb goes on; the gate
        // is checked only on an object that would otherwise receive the call.
        if (!o->alive() || !hasHandler<I>(*o)) continue;
        if (gated && !CanvasGroup::allowsInteraction(*o)) return nullptr;
        return o;
    }
    return nullptr;
}

// Calls every live, enabled handler of kind I on the object. Handlers may destroy things.
template <class I>
void execute(GameObject* o, const std::function<void(I&)>& call) {
    if (!o || !o->alive()) return;
    // Targets are gathered before any call, because a handler that adds or removes components
    // would disturb a loop over components() itself. Each one is checked again just before its
    // turn, so a component disabled by an earlier handler is skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : o->components())
        if (dynamic_cast<I*>(c.get()) && c->alive() && c->isActiveAndEnabled())
            targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
}

// Front-to-back search of one canvas subtree for an element catching the pointer at p.
GameObject* hitNode(GameObject& o, const Mat4& parentWorld, const RectTransform::ParentRect& pr,
                    Vec2 p, const Rect* clip, const UiProjection& proj) {
    if (!o.alive() || !o.activeInHierarchy()) return nullptr;
    UiParts parts = UiParts::of(o);
    // This prunes the whole subtree: a group further down cannot turn blocking back on.
    if (parts.group && !parts.group->blocksRaycasts) return nullptr;
    Mat4 world = parentWorld * o.transform().localMatrix();
    RectTransform::ParentRect mine;
    Rect local{};
    if (parts.rect) {
        mine = parts.rect->rectIn(pr);
        local = RectTransform::localRect(mine);
    }
    const Rect* childClip = clip;
    Rect masked;
    if (parts.mask && parts.rect) {
        ScreenQuad q = proj.quad(world, local);
        // A mask narrows the clip it inherits, so nested masks leave only their common area. The
        // test uses the quad's screen bounds, so a turned mask lets through points in its bounding
        // box that lie outside the quad itself.
        masked = q.valid ? q.bounds() : Rect{};
        if (clip) masked = intersectRects(masked, *clip);
        childClip = &masked;
    }
    if (!childClip || childClip->contains(p)) {
        const auto& kids = o.children();
        // Children are tried last to first and before the element itself, matching what is drawn
        // on top. The first hit ends the search.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (GameObject* h = hitNode(**it, world, mine, p, childClip, proj)) return h;
    }
    // The element is tested against the clip from its ancestors, not its own mask, and then
    // against its exact quad rather than the bounds.
    if (parts.rect && parts.catchesPointer() && (!clip || clip->contains(p)) &&
        proj.quad(world, local).contains(p))
        return &o;
    return nullptr;
}

GameObject* hitCanvas(Canvas& canvas, Vec2 p) {
    GameObject& root = canvas.gameObject();
    UiProjection proj = UiProjection::of(&canvas);
    if (proj.world && !proj.camera) return nullptr;
    GameObject* parent = root.parent();
    // The walk multiplies local matrices downwards, so a canvas placed under another object has to
    // start from that parent's world matrix.
    Mat4 parentWorld = parent ? parent->transform().localToWorld() : Mat4::identity();
    RectTransform* rt = root.getComponent<RectTransform>();
    return hitNode(root, parentWorld, rt ? rt->parentRect() : RectTransform::ParentRect{}, p,
                   nullptr, proj);
}

// One depth stands for the whole canvas, taken at its position, so a tilted canvas is not sorted
// by the point under the pointer. Without a camera the result is 0, which raycastUi drops along
// with canvases behind the camera.
float canvasDepth(const Canvas& c) {
    const Camera* cam = Camera::main();
    return cam ? cam->worldToScreenPoint(c.transform().position()).z : 0;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::install(Engine& engine) {
    if (EventSystem* existing = of(engine)) return *existing;
    auto es = std::make_shared<EventSystem>(engine);
    // The hook's copy of the shared_ptr is the owning one; the registry holds only a weak
    // reference, so the event system lives as long as this hook does.
    engine.onPointerDispatch.add([es] { es->process(); });
    registry().emplace_back(&engine, es);
    return *es;
}

EventSystem* EventSystem::of(Engine& engine) {
    auto& r = registry();
    std::erase_if(r, [](const auto& e) { return e.second.expired(); });
    // The shared_ptr made by lock() is gone on return; the raw pointer stays valid because the
    // engine's hook still owns the object.
    for (auto& [e, weak] : r)
        if (e == &engine) return weak.lock().get();
    return nullptr;
}

RaycastHit EventSystem::raycastUi(Vec2 screen, bool includeWorld) const {
    RaycastHit hit;
    std::vector<Canvas*> overlay, world;
    for (Canvas* c : Canvas::roots(engine_.scene()))
        (c->renderMode == RenderMode::Overlay ? overlay : world).push_back(c);
    std::sort(overlay.begin(), overlay.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->serial() > b->serial();
    });
    for (Canvas* c : overlay)
        if (GameObject* o = hitCanvas(*c, screen)) {
            hit.object = o;
            hit.layer = RaycastHit::Layer::Overlay;
            hit.canvas = c;
            return hit;
        }
    if (!includeWorld || !Camera::main()) return hit;
    std::vector<std::pair<float, Canvas*>> byDepth;
    for (Canvas* c : world)
        if (float d = canvasDepth(*c); d > 0) byDepth.emplace_back(d, c);
    // A stable sort keeps canvases of equal depth in the order Canvas::roots gave them.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, c] : byDepth)
        if (GameObject* o = hitCanvas(*c, screen)) {
            hit.object = o;
            hit.layer = RaycastHit::Layer::WorldCanvas;
            hit.canvas = c;
            hit.depth = depth;
            return hit;
        }
    return hit;
}

RaycastHit EventSystem::raycastColliders(Vec2 screen) const {
    RaycastHit hit;
    if (!Camera::main()) return hit;
    Collider* best = nullptr;
    float bestDepth = 0;
    for (Collider* c : Collider::active(engine_.scene())) {
        ScreenQuad q = c->screenQuad();
        if (!q.contains(screen)) continue;
        // The margin keeps rounding noise from deciding between coplanar colliders. With the best
        // at depth 5, one at 4.99995 is not nearer and wins only as a child of the best; one at
        // 4.99 wins outright.
        bool nearer = !best || q.depth < bestDepth - 1e-4f;
        // At the same depth a child's collider lies over its parent's.
        bool sameDepthChild = best && std::fabs(q.depth - bestDepth) <= 1e-4f &&
                              c->gameObject().isChildOf(best->gameObject());
        if (nearer || sameDepthChild) {
            best = c;
            bestDepth = q.depth;
        }
    }
    if (!best) return hit;
    hit.object = &best->gameObject();
    hit.layer = RaycastHit::Layer::Collider;
    hit.depth = bestDepth;
    UiProjection proj;
    proj.world = true;
    proj.camera = Camera::main();
    Mat4 m = best->transform().localToWorld() * Mat4::trs(best->center, {0, 0, 0}, {1, 1, 1});
    Vec2 local;
    // If the screen point cannot be mapped back onto the plane, worldPosition keeps its default
    // while the hit still counts.
    if (proj.screenToLocal(m, screen, local))
        hit.worldPosition = m.transformPoint({local.x, local.y, 0});
    return hit;
}

RaycastHit EventSystem::raycast(Vec2 screen) const {
    // Canvases win regardless of distance: a world canvas at depth 20 takes the pointer from a
    // collider at depth 3.
    RaycastHit hit = raycastUi(screen, true);
    if (hit) return hit;
    return raycastColliders(screen);
}

bool EventSystem::pointerOverUi(Vec2 screen, bool includeWorld) const {
    return raycastUi(screen, includeWorld).object != nullptr;
}

void EventSystem::forget() {
    press_.reset();
    drag_.reset();
    pointer_.pressTarget.reset();
    pointer_.dragging = false;
    eligibleForClick_ = false;
    tracking_ = false;
}

void EventSystem::handlePress(const RaycastHit& hit) {
    // Clears any gesture still open, without sending it a release or an end of drag.
    forget();
    tracking_ = true;
    eligibleForClick_ = true;
    pointer_.pressPosition = pointer_.position;
    if (!hit.object) return;
    GameObject* down = findReceiver<IPointerDownHandler>(hit.object, true);
    GameObject* target = down ? down : findReceiver<IPointerClickHandler>(hit.object, true);
    press_ = Ref<GameObject>(target);
    pointer_.pressTarget = press_;
    // The drag receiver is searched for separately and ungated, so it may be a parent of the
    // pressed object, and a non-interactable group does not stop it.
    GameObject* dragger = findReceiver<IDragHandler>(hit.object, false);
    drag_ = Ref<GameObject>(dragger);
    if (down)
        execute<IPointerDownHandler>(down,
                                     [this](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    if (dragger)
        execute<IDragHandler>(dragger,
                              [this](IDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::handleMove(Vec2 position) {
    GameObject* dragger = drag_.get();
    if (!tracking_ || !dragger) return;
    if (!pointer_.dragging) {
        // The scale only ever raises the threshold: 10 pixels become 20 at dpiScale 2 but stay 10
        // at 0.5. Distance is measured from the press position, so slow movement over many frames
        // adds up.
        float threshold = dragThreshold * std::max(1.0f, engine_.screen().dpiScale);
        if ((position - pointer_.pressPosition).length() < threshold) return;
        pointer_.dragging = true;
        execute<IDragHandler>(dragger, [this](IDragHandler& h) { h.OnBeginDrag(pointer_); });
        // Another object took the gesture over: the press ends without a click.
        if (GameObject* pressed = press_.get(); pressed != dragger) {
            if (pressed)
                execute<IPointerUpHandler>(
                    pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
            press_.reset();
            pointer_.pressTarget.reset();
            eligibleForClick_ = false;
        }
        // The first drag frame sends OnBeginDrag and OnDrag together. drag_ is read again because
        // the handlers called above may have destroyed the object.
        execute<IDragHandler>(drag_.get(), [this](IDragHandler& h) { h.OnDrag(pointer_); });
        return;
    }
    if (pointer_.delta != Vec2{})
        execute<IDragHandler>(dragger, [this](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::handleRelease(const RaycastHit& hit) {
    if (!tracking_) return;
    GameObject* pressed = press_.get();
    if (pressed)
        execute<IPointerUpHandler>(pressed,
                                   [this](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // Read again, since OnPointerUp may have destroyed the pressed object.
    pressed = press_.get();
    // The click receiver under the release must be the pressed object itself. If a child took the
    // press with only a pointer-down handler, a click handler on its parent is not called. A drag
    // by the pressed object leaves eligibleForClick_ set, so a click can still follow.
    if (pressed && eligibleForClick_ && hit.object &&
        findReceiver<IPointerClickHandler>(hit.object, true) == pressed)
        execute<IPointerClickHandler>(
            pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    if (GameObject* dragger = drag_.get(); dragger && pointer_.dragging)
        execute<IDragHandler>(dragger, [this](IDragHandler& h) { h.OnEndDrag(pointer_); });
    forget();
}

void EventSystem::handleScroll(const RaycastHit& hit, float amount) {
    GameObject* receiver = findReceiver<IScrollHandler>(hit.object, false);
    if (!receiver) return;
    // scrollDelta is set only around this call, so the other pointer events see 0.
    pointer_.scrollDelta = amount;
    execute<IScrollHandler>(receiver, [this](IScrollHandler& h) { h.OnScroll(pointer_); });
    pointer_.scrollDelta = 0;
}

void EventSystem::process() {
    Scene& scene = engine_.scene();
    // Layout runs first so that the search below uses this frame's rectangles.
    UiLayout::run(scene, engine_.screen(), engine_.textMetrics());
    Input& in = engine_.input();
    Vec2 pos = in.position();
    bool pressed = in.pressedThisFrame(), released = in.releasedThisFrame();
    RaycastHit hit = raycast(pos);
    pointer_.position = pos;
    pointer_.delta = pos - lastPosition_;
    pointer_.hit = Ref<GameObject>(hit.object);
    pointer_.worldPosition = hit.worldPosition;
    // Both in one frame: a pointer still held was released first and pressed again.
    bool releaseFirst = pressed && released && in.held();
    if (releaseFirst) handleRelease(hit);
    // When press and release share a frame and the pointer is no longer held, press runs here and
    // release after the move, so a very quick tap still clicks.
    if (pressed) handlePress(hit);
    if (tracking_) handleMove(pos);
    if (released && !releaseFirst) handleRelease(hit);
    if (in.wheel() != 0) handleScroll(hit, in.wheel());
    float dt = engine_.time().unscaledDeltaTime();
    for (ScrollView* s : ScrollView::active(scene))
        s->tick(dt);
    // Stored last, because the delta above needs the previous frame's position.
    lastPosition_ = pos;
}

bool pointerOverUi(Vec2 screen) {
    if (!Engine::hasCurrent()) return false;
    Engine& engine = Engine::current();
    if (EventSystem* es = EventSystem::of(engine)) return es->pointerOverUi(screen);
    // A temporary event system can answer, since the search needs the engine's scene and no
    // gesture state.
    return EventSystem(engine).pointerOverUi(screen);
}

}  // namespace eng
