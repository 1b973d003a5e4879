/*
 * Turns the vertical drag reported by the input manager into a camera height, one frame at a time.
 * Each update refreshes the view's edge offset and the pixel scale first, because the clamp and
 * the drag step depend on them, and then writes one clamped height made from the drag, the glide
 * and the auto-scroll. While a drag runs, heights are queued with their real time, and the release
 * turns that queue into the glide's speed. A scripted scroll is a tween on the same local y, so a
 * vertical drag kills it before taking over.
 */
#include "input/CameraDragger.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "input/CameraDraggerFactoryAdapter.h"

namespace smokestack {

namespace {

float halfViewTangent(const eng::Camera& c) {
    return std::tan(c.fieldOfView * eng::kDeg2Rad / 2);
}

}  // namespace

eng::Camera* CameraDragger::cam() {
    if (!camera) camera = eng::Ref<eng::Camera>(gameObject().getComponent<eng::Camera>());
    return camera.get();
}

void CameraDragger::OnAwake() {
    adjustedMultiplier = multiplier;
    eng::Camera* c = cam();
    // Fixed once on awake, so a later move of the camera in depth does not shift the limits.
    if (verticalEdgeDistance <= 0)
        verticalEdgeDistance = c ? std::fabs(c->transform().position().z) : 0;
}

void CameraDragger::Start() {
    ApplySafeArea();
    setY(startY());
    placeAtStart_ = true;
}

float CameraDragger::startY() const {
    return startPosition == StartPosition::Bottom ? adjustedMinPosY() : adjustedMaxPosY();
}

void CameraDragger::setY(float y) {
    eng::Camera* c = cam();
    if (!c) return;
    eng::Transform& t = c->transform();
    eng::Vec3 p = t.localPosition();
    p.y = y;
    t.setLocalPosition(p);
}

// The remembered values start as NaN, which equals nothing, so the first call with a camera gets
// past the comparison and computes the offset.
void CameraDragger::ApplySafeArea() {
    eng::Camera* c = cam();
    if (!c) return;
    const eng::Screen& screen = eng::engine().screen();
    const float r = screen.height > 0 ? screen.safeArea.h / static_cast<float>(screen.height) : 1;
    // The view also changes when the width adapter widens the field of view.
    if (r == lastSafeAreaRatio && c->fieldOfView == lastFieldOfView_ &&
        verticalEdgeDistance == lastDistance_)
        return;
    // With a 60 degree field of view, a distance of 10 and a ratio of 1, this is tan(30) x 10,
    // about 5.77 units; a ratio of 0.9 gives about 5.2.
    verticalEdgeOffset = r * halfViewTangent(*c) * verticalEdgeDistance;
    lastSafeAreaRatio = r;
    lastFieldOfView_ = c->fieldOfView;
    lastDistance_ = verticalEdgeDistance;
}

void CameraDragger::refreshMultiplier(const eng::Camera& c) {
    const int height = eng::engine().screen().height;
    const float viewHeight = 2 * halfViewTangent(c) * verticalEdgeDistance;
    // For the same view on a screen 1000 pixels high, 11.55 units / 1000 gives about 0.0115 units
    // per pixel.
    adjustedMultiplier = height > 0 ? multiplier * viewHeight / static_cast<float>(height) : 0;
}

float CameraDragger::ClampY(float y) const {
    const float lo = adjustedMinPosY();
    const float hi = adjustedMaxPosY();
    // std::clamp needs lo <= hi. With limits -8 and 2 and an offset of 5.77, lo is -2.23 and hi is
    // -3.77, so the height is pinned to the edge that startPosition names.
    if (lo > hi) return startPosition == StartPosition::Bottom ? lo : hi;
    return std::clamp(y, lo, hi);
}

float CameraDragger::GetMomentum() const {
    const std::vector<TimedPosition> samples = lastPositions.ToVector();
    if (samples.size() < 2) return 0;
    double sum = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double dt = samples[i].time - samples[i - 1].time;
        // Heights 0, 1, 3 at times 0, 0.1, 0.2 give speeds 10 and 20, so a mean of 15. A pair with
        // no time between its samples is left out of the sum, which avoids a division by zero.
        if (dt > 0) sum += (samples[i].position - samples[i - 1].position) / dt;
    }
    return static_cast<float>(sum / static_cast<double>(samples.size() - 1));
}

void CameraDragger::ForceDrag(float targetY, float speed) {
    eng::Camera* c = cam();
    if (!c) return;
    forceDrag_.kill();
    momentum = 0;
    const float target = ClampY(targetY);
    eng::Transform& t = c->transform();
    const float distance = std::fabs(t.localPosition().y - target);
    // Written as a negation so that NaN takes this branch as well as zero and negative speeds; the
    // division below then gets a positive speed.
    if (!(speed > 0)) {
        setY(target);
        return;
    }
    forceDrag_ = eng::tweens().moveLocalAxis(t, 1, target, distance / speed);
}

void CameraDragger::Update() {
    eng::Camera* c = cam();
    if (!c) return;
    ApplySafeArea();
    refreshMultiplier(*c);
    if (placeAtStart_) {
        // The lot selector and the factory limits have had their first say by now.
        if (auto* adapter = gameObject().getComponent<CameraDraggerFactoryAdapter>())
            adapter->Refresh();
        setY(startY());
        placeAtStart_ = false;
    }

    const float dt = eng::time().deltaTime();
    float y = c->transform().localPosition().y;
    InputManager* input = InputManager::instance();
    const DragState state = input ? input->dragState() : DragState::None;

    if (state == DragState::Vertical) {
        // The finger wins over a scripted scroll.
        forceDrag_.kill();
        // The base is taken once per drag and the height is worked out from it, not added up, so a
        // finger that returns to its starting point brings the camera back to where it was.
        if (lastState != DragState::Vertical) initPosY = y;
        y = initPosY - (input->mousePosition().y - input->initMousePos().y) * adjustedMultiplier;
        lastPositions.Enqueue({eng::time().realtimeSinceStartup(), y});
    }
    if (state == DragState::None) {
        if (lastState == DragState::Vertical) {
            momentum = GetMomentum();
            lastPositions.Clear();
        }
        y += momentum * dt;
        // Loses a share of the speed each frame: with a drag of 1 and a dt of 0.02, 10 becomes
        // 9.8. The clamp keeps a long frame from reversing the glide.
        momentum = eng::lerp(momentum, 0.0f, eng::clamp01(dt * momentumDrag));
    } else {
        // Undecided counts here too, so merely touching the screen stops a glide.
        momentum = 0;
    }
    if (autoScroll) y += autoScrollSpeed * dt;

    setY(ClampY(y));
    lastState = state;
}

}  // namespace smokestack
