/*
 * Scrolls a content rectangle behind a viewport by writing the content's anchoredPosition.
 * bounds() measures both rectangles in the content's parent space, and offsetFor() turns the
 * result into the shift that closes a gap at an edge. Dragging, the wheel and tick() each work out
 * a position, correct it with that shift as the movement type asks, and pass it to
 * setContentPosition(). OnDrag() does nothing until OnBeginDrag() has recorded a start. While a
 * drag lasts, tick() measures the content's speed, and after release it spends that speed as
 * inertia.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Unowned pointers: OnEnable() adds and OnDisable() erases, so a view must be disabled before it
// is destroyed.
std::vector<ScrollView*> g_enabled;

float& along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far past its edge content pulled by `over` appears to go: less and less as it goes.
float rubberDelta(float over, float viewSize) {
    // A view without size would make the division below fail.
    if (viewSize <= 0) return 0;
    float sign = over < 0 ? -1.0f : 1.0f;
    // The result nears viewSize but never reaches it. With over = 100 and viewSize = 400: 100 *
    // 0.55 / 400 = 0.1375, 1 - 1 / 1.1375 = 0.121, so the content shows about 48 past the edge.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Critically damped approach of `target`, as a spring with the given settle time.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the settle time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any dt >= 0, so a long frame cannot make
    // the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The step went past the target: land on it, which also makes the velocity 0.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// Axis-aligned box around the transformed rectangle. All four corners are needed because rotation
// or negative scale can make any of them the extreme one.
void cornersIn(const Mat4& m, const Rect& r, Vec2& lo, Vec2& hi) {
    const Vec3 pts[4] = {
        {r.x, r.y, 0}, {r.x + r.w, r.y, 0}, {r.x + r.w, r.y + r.h, 0}, {r.x, r.y + r.h, 0}};
    lo = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    hi = {-lo.x, -lo.y};
    for (const Vec3& p : pts) {
        Vec3 q = m.transformPoint(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
}

}  // namespace

void ScrollView::Awake() {
    RectTransform::ensure(gameObject());
    // Masks the view's own element by default. The RectTransform must exist by now, because
    // viewport() falls back to it.
    if (!viewport_) setViewport(nullptr);
}

void ScrollView::OnEnable() {
    g_enabled.push_back(this);
    // A move made while disabled must not be measured as speed by the next tick().
    hasPrevious_ = false;
}

void ScrollView::OnDisable() {
    std::erase(g_enabled, this);
    // Later OnDrag() calls are ignored until a new drag begins.
    dragging_ = false;
    velocity_ = {};
}

std::vector<ScrollView*> ScrollView::active(const Scene& scene) {
    std::vector<ScrollView*> out;
    for (ScrollView* s : g_enabled)
        if (&s->gameObject().scene() == &scene && s->isActiveAndEnabled()) out.push_back(s);
    return out;
}

void ScrollView::setContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    velocity_ = {};
    // The old content's last position says nothing about the speed of the new one.
    hasPrevious_ = false;
}

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().getComponent<RectTransform>();
}

void ScrollView::setViewport(RectTransform* viewport) {
    viewport_ = Ref<RectTransform>(viewport);
    // Asks viewport() rather than the argument, so null puts the mask on the view's own element.
    if (RectTransform* v = this->viewport(); v && !v->gameObject().getComponent<RectMask>())
        v->gameObject().addComponent<RectMask>();
}

bool ScrollView::bounds(Bounds& content, Bounds& view) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    cornersIn(c->transform().localMatrix(), c->localRect(), content.min, content.max);
    GameObject* parent = c->gameObject().parent();
    Mat4 toParent = v->transform().localToWorld();
    // Local to world, then world to the content's parent; without a parent, world space is already
    // the parent space.
    if (parent) toParent = parent->transform().worldToLocal() * toParent;
    cornersIn(toParent, v->localRect(), view.min, view.max);
    // Content smaller than the view behaves as if it were view-sized, resting at its pivot side.
    Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float cs = along(content.max, axis) - along(content.min, axis);
        float vs = along(view.max, axis) - along(view.min, axis);
        float excess = vs - cs;
        if (excess <= 0) continue;
        // Example: content 0..100, view size 300, pivot 1. The excess is 200 and the centre 50 -
        // 200 * 0.5 = -50, giving -200..100: the pivot side stays at 100 and all the padding goes
        // to the other side.
        float centre = (along(content.max, axis) + along(content.min, axis)) * 0.5f -
                       excess * ((axis == 0 ? pivot.x : pivot.y) - 0.5f);
        along(content.min, axis) = centre - vs * 0.5f;
        along(content.max, axis) = centre + vs * 0.5f;
    }
    return true;
}

Vec2 ScrollView::offsetFor(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Bounds c, v;
    if (!bounds(c, v)) return offset;
    c.min += delta;
    c.max += delta;
    if (horizontal) {
        // A negative minOffset is a gap at the left, a positive maxOffset one at the right. With
        // the view at 0 and the content starting at 20, minOffset is -20, the shift that closes
        // the gap. The 0.001 slack keeps rounding noise from counting as a gap.
        float maxOffset = v.max.x - c.max.x, minOffset = v.min.x - c.min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = v.max.y - c.max.y, minOffset = v.min.y - c.min.y;
        // The top edge is tested first, so it wins if both ends show a gap.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollView::setContentPosition(Vec2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->setAnchoredPosition(position);
}

bool ScrollView::pointerInContentSpace(Vec2 screen, Vec2& local) const {
    RectTransform* c = content_.get();
    if (!c) return false;
    GameObject* parent = c->gameObject().parent();
    // Uses the parent's space because the content's own space moves with the drag, which would
    // feed the movement back into the measurement.
    Mat4 m = parent ? parent->transform().localToWorld() : Mat4::identity();
    return UiProjection::of(Canvas::rootOf(c->gameObject())).screenToLocal(m, screen, local);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    // Pressing stops a glide at once, before any drag begins.
    velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    RectTransform* c = content_.get();
    // From where the finger went down, so the content stays under it past the drag threshold.
    if (!c || !pointerInContentSpace(e.pressPosition, pointerStart_)) return;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    RectTransform* c = content_.get();
    Vec2 local;
    if (!dragging_ || !c || !pointerInContentSpace(e.position, local)) return;
    // Counted from the start of the drag rather than added up per event, so after a pull past the
    // edge the content meets the finger again on the way back.
    Vec2 position = contentStart_ + (local - pointerStart_);
    // bounds() sees the content where it is now, so the move is given relative to that.
    Vec2 offset = offsetFor(position - c->anchoredPosition());
    if (movementType == ScrollMovement::Clamped) {
        position += offset;
    } else if (movementType == ScrollMovement::Elastic) {
        Bounds cb, vb;
        bounds(cb, vb);
        // Goes back to the edge first, then lets out the softened part. Pulled 100 past in a 400
        // view, the offset is -100 and rubberDelta() gives about -48, leaving the content 48 past.
        position += offset;
        if (offset.x != 0) position.x -= rubberDelta(offset.x, vb.max.x - vb.min.x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, vb.max.y - vb.min.y);
    }
    setContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // velocity_ is kept, so tick() carries the content on from the speed of the drag.
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& e) {
    RectTransform* c = content_.get();
    if (!c || e.scrollDelta == 0) return;
    // Wheel up shows what is above: the content moves down (or right for a sideways list).
    Vec2 delta{0, -e.scrollDelta};
    if (horizontal && !vertical) delta = {delta.y, 0};
    Vec2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be wheeled past its edge; tick() then springs it back.
    if (movementType == ScrollMovement::Clamped)
        position += offsetFor(position - c->anchoredPosition());
    setContentPosition(position);
}

void ScrollView::tick(float dt) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 offset = offsetFor({0, 0});
    // A drag owns the position; otherwise there is work only while the content is out of place or
    // still moving.
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = along(velocity_, axis);
            // Out of place on this axis: spring to the edge, p + offset, starting from the speed
            // the content already has.
            if (movementType == ScrollMovement::Elastic && along(offset, axis) != 0) {
                float speed = v;
                float& p = along(position, axis);
                p = smoothDamp(p, p + along(offset, axis), speed, elasticity, dt);
                v = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                // The decay alone would never reach 0, so speeds below one unit per second are cut
                // off.
                if (std::fabs(v) < 1) v = 0;
                along(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // Computed again because the offset above was for the position before this step.
        if (movementType == ScrollMovement::Clamped)
            position += offsetFor(position - c->anchoredPosition());
        setContentPosition(position);
    }
    Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && hasPrevious_ && dt > 0) {
        Vec2 measured = (now - previousPosition_) / dt;
        // Blends towards the measured speed to smooth uneven frames: at 60 frames a second each
        // one counts for a sixth, and from 0.1 s on the measurement replaces the old value.
        velocity_ = lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    // Recorded outside drags too, so the first frame of a drag is measured from the frame before
    // it.
    previousPosition_ = now;
    hasPrevious_ = true;
}

float ScrollView::normalized(int axis) const {
    Bounds c, v;
    if (!bounds(c, v)) return 0;
    float cs = along(c.max, axis) - along(c.min, axis);
    float vs = along(v.max, axis) - along(v.min, axis);
    // bounds() pads small content to the view's size, so the difference is near 0 here and must
    // not be divided by.
    if (cs - vs <= 1e-4f) return along(v.min, axis) > along(c.min, axis) ? 1.0f : 0.0f;
    // Example: view 0..100 and content -150..250 hide 300 units, 150 of them below, which gives
    // 0.5.
    return (along(v.min, axis) - along(c.min, axis)) / (cs - vs);
}

void ScrollView::setNormalized(int axis, float value) {
    RectTransform* ct = content_.get();
    Bounds c, v;
    if (!ct || !bounds(c, v)) return;
    float hidden =
        (along(c.max, axis) - along(c.min, axis)) - (along(v.max, axis) - along(v.min, axis));
    // The reverse of normalized(): with view 0..100, content 400 long and value 0.5, the content's
    // lower edge belongs at 0 - 0.5 * 300 = -150.
    float wantedMin = along(v.min, axis) - clamp01(value) * std::max(0.0f, hidden);
    Vec2 p = ct->anchoredPosition();
    along(p, axis) += wantedMin - along(c.min, axis);
    // Written directly rather than through setContentPosition(), so it also works on an axis that
    // dragging cannot move.
    ct->setAnchoredPosition(p);
}

float ScrollView::verticalNormalizedPosition() const {
    return normalized(1);
}
void ScrollView::setVerticalNormalizedPosition(float value) {
    setNormalized(1, value);
}
float ScrollView::horizontalNormalizedPosition() const {
    return normalized(0);
}
void ScrollView::setHorizontalNormalizedPosition(float value) {
    setNormalized(0, value);
}

}  // namespace eng
