/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into a rectangle and writes its position
 * into the element's Transform. Sizes are not stored but worked out from the parent's size on
 * request, up the chain of parents to the root. Position is kept in two places, and written_
 * records what was last given to the Transform so that a direct move can be told apart and taken
 * into anchoredPosition. Methods that change the placement therefore absorb such a move first,
 * then change their fields, then call applyIn.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"

namespace eng {

RectTransform& RectTransform::create(Scene& scene, std::string name, GameObject* parent) {
    GameObject& o = scene.createObject(std::move(name), parent);
    return o.addComponent<RectTransform>();
}

RectTransform& RectTransform::ensure(GameObject& object) {
    if (auto* rt = object.getComponent<RectTransform>()) return *rt;
    return object.addComponent<RectTransform>();
}

void RectTransform::Awake() {
    // getComponent finds the first one, so a second logs this error but stays on the object,
    // unused by ensure and by child lookups.
    if (gameObject().getComponent<RectTransform>() != this)
        log::errorf("ui: '{0}' has a second RectTransform; the first one is used", name());
}

RectTransform* RectTransform::parentRectTransform() const {
    GameObject* p = gameObject().parent();
    if (!p) return nullptr;
    if (p == cachedParent_)
        if (RectTransform* rt = cachedParentRect_.get()) return rt;
    RectTransform* rt = p->getComponent<RectTransform>();
    // A parent without a rectangle is not remembered, so one added to it later is found by the
    // next call. The cached parent pointer is only compared, never followed.
    cachedParent_ = rt ? p : nullptr;
    cachedParentRect_ = Ref<RectTransform>(rt);
    return rt;
}

// Without a parent rectangle the size is zero, so the anchors add nothing and anchoredPosition
// equals the local position.
RectTransform::ParentRect RectTransform::parentRect() const {
    ParentRect pr;
    if (RectTransform* p = parentRectTransform()) {
        pr.size = p->size();
        pr.pivot = p->pivot_;
    }
    return pr;
}

Vec2 RectTransform::anchorReference(const ParentRect& parent) const {
    // The parent's own space has its pivot at the origin, so its bottom-left corner lies at minus
    // pivot times size. For a parent of 200 by 100 with a centred pivot that is (-100, -50), and
    // both anchors at (0, 1) give the top-left corner, (-100, 50).
    Vec2 origin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    Vec2 lo{origin.x + anchorMin_.x * parent.size.x, origin.y + anchorMin_.y * parent.size.y};
    Vec2 hi{origin.x + anchorMax_.x * parent.size.x, origin.y + anchorMax_.y * parent.size.y};
    // When the anchors differ, the pivot picks the point between them; when they agree, this is
    // the anchor point itself.
    return {lerp(lo.x, hi.x, pivot_.x), lerp(lo.y, hi.y, pivot_.y)};
}

void RectTransform::absorbTransformMove(const ParentRect& parent) const {
    Vec3 lp = transform().localPosition();
    // The exact comparison works because written_ holds the very values passed to the Transform.
    // If the reference is (-100, 50) and a tween moved the element to (-80, 40), anchoredPosition
    // becomes (20, -10).
    if (lp.x == written_.x && lp.y == written_.y) return;
    Vec2 ref = anchorReference(parent);
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    written_ = {lp.x, lp.y};
}

Vec2 RectTransform::anchoredPosition() const {
    absorbTransformMove(parentRect());
    return anchoredPosition_;
}

void RectTransform::applyIn(const ParentRect& parent) {
    absorbTransformMove(parent);
    Vec2 ref = anchorReference(parent);
    // Starting from the current position keeps its z.
    Vec3 lp = transform().localPosition();
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    transform().setLocalPosition(lp);
    written_ = {lp.x, lp.y};
}

void RectTransform::apply() {
    applyIn(parentRect());
}

// Anchor and pivot changes keep anchoredPosition (the element moves with its new reference).
void RectTransform::setAnchorMin(Vec2 a) {
    ParentRect pr = parentRect();
    // Must come before the anchor changes, because a pending move has to be measured from the old
    // reference point.
    absorbTransformMove(pr);
    anchorMin_ = a;
    applyIn(pr);
}

void RectTransform::setAnchorMax(Vec2 a) {
    ParentRect pr = parentRect();
    absorbTransformMove(pr);
    anchorMax_ = a;
    applyIn(pr);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    ParentRect pr = parentRect();
    absorbTransformMove(pr);
    anchorMin_ = min;
    anchorMax_ = max;
    applyIn(pr);
}

void RectTransform::setPivot(Vec2 p) {
    ParentRect pr = parentRect();
    absorbTransformMove(pr);
    pivot_ = p;
    applyIn(pr);
}

void RectTransform::setSizeDelta(Vec2 s) {
    // The Transform needs no update: the reference point depends on the parent, anchors and pivot,
    // not on this element's size.
    sizeDelta_ = s;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    ParentRect pr = parentRect();
    // Also protects the new value: applyIn absorbs again, and a move still pending there would
    // overwrite p. After this call written_ matches the Transform, so the second one does nothing.
    absorbTransformMove(pr);
    anchoredPosition_ = p;
    applyIn(pr);
}

void RectTransform::stretchToParent() {
    ParentRect pr = parentRect();
    absorbTransformMove(pr);
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    applyIn(pr);
}

void RectTransform::placeFromTopLeft(Vec2 offset, Vec2 s) {
    ParentRect pr = parentRect();
    absorbTransformMove(pr);
    anchorMin_ = anchorMax_ = {0, 1};
    sizeDelta_ = s;
    // Moves from the top-left corner to the pivot and turns y from down to up. Offset (10, 20) and
    // size (100, 40) with a centred pivot give (60, -40). As the anchors coincide, sizeDelta is
    // the full size.
    anchoredPosition_ = {offset.x + s.x * pivot_.x, -offset.y - s.y * (1 - pivot_.y)};
    applyIn(pr);
}

Vec2 RectTransform::size() const {
    RectTransform* parent = parentRectTransform();
    if (!parent)
        if (Canvas* c = Canvas::overlayRootOn(gameObject())) c->refresh();
    ParentRect pr;
    if (parent) {
        pr.size = parent->size();
        pr.pivot = parent->pivot_;
    }
    return sizeIn(pr);
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 200 - 20 =
// 180.
Vec2 RectTransform::sizeIn(const ParentRect& pr) const {
    return {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * pr.size.x,
            sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * pr.size.y};
}

// The inverse of sizeIn: filling a parent 200 wide, a size of 180 is stored as -20. The anchors
// stay, so the element still stretches when the parent changes.
void RectTransform::setSize(Vec2 s) {
    ParentRect pr = parentRect();
    sizeDelta_ = {s.x - (anchorMax_.x - anchorMin_.x) * pr.size.x,
                  s.y - (anchorMax_.y - anchorMin_.y) * pr.size.y};
}

void RectTransform::setSizeAlong(int axis, float s) {
    // The other axis is read as a full size and set back, which leaves its sizeDelta the same up
    // to rounding.
    Vec2 current = size();
    if (axis == 0)
        current.x = s;
    else
        current.y = s;
    setSize(current);
}

Rect RectTransform::localRect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
    ParentRect pr = parentRect();
    absorbTransformMove(pr);
    Vec2 ref = anchorReference(pr);
    Vec2 s{sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * pr.size.x,
           sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * pr.size.y};
    // Where the pivot sits in the parent's space; stepping back by pivot times size gives the
    // bottom-left corner.
    Vec2 at{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y};
    return {at.x - pivot_.x * s.x, at.y - pivot_.y * s.y, s.x, s.y};
}

void RectTransform::worldCorners(Vec3 out[4]) const {
    // Taken in the element's own space, so the matrix scales and turns the corners about the
    // pivot.
    Rect r = localRect();
    Mat4 m = transform().localToWorld();
    out[0] = m.transformPoint({r.x, r.y, 0});
    out[1] = m.transformPoint({r.x + r.w, r.y, 0});
    out[2] = m.transformPoint({r.x + r.w, r.y + r.h, 0});
    out[3] = m.transformPoint({r.x, r.y + r.h, 0});
}

ScreenQuad RectTransform::screenQuad() const {
    return UiProjection::of(rootCanvas()).quad(transform().localToWorld(), localRect());
}

Rect RectTransform::screenRect() const {
    return screenQuad().bounds();
}

Vec2 RectTransform::localToScreen(Vec2 local) const {
    Vec2 s;
    UiProjection::of(rootCanvas())
        .toScreen(transform().localToWorld().transformPoint({local.x, local.y, 0}), s);
    return s;
}

bool RectTransform::screenToLocal(Vec2 screen, Vec2& local) const {
    return UiProjection::of(rootCanvas()).screenToLocal(transform().localToWorld(), screen, local);
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = Canvas::rootOf(gameObject());
    // Screen positions need the overlay canvas over the screen now.
    if (c && c->renderMode == RenderMode::Overlay) c->refresh();
    return c;
}

}  // namespace eng
