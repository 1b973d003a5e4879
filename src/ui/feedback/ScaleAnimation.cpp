/*
 * Runs endless back-and-forth tweens of scale, rotation and position while the component is
 * enabled. Awake records the rest pose and the screen size once; OnEnable applies the preset,
 * returns to that pose and starts the tweens; OnDisable ends them and returns to it again. The
 * tweens are kept in bounces_ so that stop can reach them. A pose set elsewhere after Awake is
 * overwritten by the recorded one at the next enable or disable.
 */
#include "ui/feedback/ScaleAnimation.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

namespace {

constexpr float kPresetTime = 0.5f;
constexpr eng::Ease kPresetEase = eng::Ease::InOutSine;

}  // namespace

void ScaleAnimation::ApplyPreset() {
    // Custom keeps the flags, ranges, times and eases set on the component. The other presets
    // clear all four flags and turn on a single bounce, on every enable.
    if (currentPreset == Presets::Custom) return;
    horizontalBounce = verticalBounce = scaleBounce = rotationBounce = false;
    auto use = [](bool& bounce, float& range, float& time, eng::Ease& ease, float presetRange) {
        bounce = true;
        range = presetRange;
        time = kPresetTime;
        ease = kPresetEase;
    };
    switch (currentPreset) {
        case Presets::Rotation:
            use(rotationBounce, rotationRange, rotationTime, rotationEase, 10);
            break;
        case Presets::Horizontal:
            use(horizontalBounce, horizontalRange, horizontalTime, horizontalEase, 5);
            break;
        case Presets::Vertical:
            use(verticalBounce, verticalRange, verticalTime, verticalEase, 2);
            break;
        case Presets::Scale:
            // This range goes to scaleTo as the scale to reach; the other ranges are spread around
            // the starting value.
            use(scaleBounce, scaleRange, scaleTime, scaleEase, 1.05f);
            break;
        case Presets::Custom:
            break;
    }
}

void ScaleAnimation::Awake() {
    eng::Transform& t = transform();
    // restore makes the same choice between anchored and local position, and the two must agree.
    if (auto* rect = gameObject().getComponent<eng::RectTransform>())
        initialPosition_ = rect->anchoredPosition();
    else
        initialPosition_ = t.localPosition().xy();
    initialScale_ = t.localScale();
    initialRotation_ = t.localEulerAngles();
    const eng::Screen& screen = eng::engine().screen();
    screenSize_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void ScaleAnimation::OnEnable() {
    ApplyPreset();
    // Pose and old tweens are cleared before new tweens are made, so bounces do not pile up over
    // repeated enables.
    restore();
    stop();
    eng::Transform* t = &transform();
    eng::Tweens& tweens = eng::tweens();
    if (scaleBounce)
        bounces_.push_back(tweens.scaleTo(*t, scaleRange, scaleTime)
                               .ease(scaleEase)
                               .loops(-1, eng::LoopType::Yoyo));
    if (rotationBounce) {
        // Doubled because swing puts half its range on each side: the preset's 10 becomes 20,
        // which turns from 10 degrees below the initial z to 10 above.
        swing(
            initialRotation_.z,
            [t](float z) {
                // x and y are read afresh at each step, so only z is driven here.
                eng::Vec3 e = t->localEulerAngles();
                t->setLocalEulerAngles({e.x, e.y, z});
            },
            2 * rotationRange, rotationTime, rotationEase);
    }
    eng::Ref<eng::RectTransform> rect(gameObject().getComponent<eng::RectTransform>());
    // Sets the anchored x or y (the local one without a rectangle).
    auto along = [rect, t](int axis) {
        return [rect, t, axis](float v) {
            if (eng::RectTransform* r = rect.get()) {
                eng::Vec2 p = r->anchoredPosition();
                (axis == 0 ? p.x : p.y) = v;
                r->setAnchoredPosition(p);
            } else {
                eng::Vec3 p = t->localPosition();
                (axis == 0 ? p.x : p.y) = v;
                t->setLocalPosition(p);
            }
        };
    };
    if (horizontalBounce) {
        // The range is a percentage of the screen width seen in Awake: 5 on a width of 1080 gives
        // 54, so 27 to each side.
        const float range = screenSize_.x * horizontalRange / 100;
        eng::log::infof("ScaleAnimation {0}: horizontal range {1}", name(), range);
        swing(initialPosition_.x, along(0), range, horizontalTime, horizontalEase);
    }
    if (verticalBounce) {
        const float range = screenSize_.y * verticalRange / 100;
        eng::log::infof("ScaleAnimation {0}: vertical range {1}", name(), range);
        swing(initialPosition_.y, along(1), range, verticalTime, verticalEase);
    }
}

void ScaleAnimation::swing(float start, std::function<void(float)> set, float range, float time,
                           eng::Ease ease) {
    eng::Tweens& tweens = eng::tweens();
    eng::GameObject& self = gameObject();
    // With start 0, range 20 and time 0.5, the first tween reaches 10 in 0.25 s; the second then
    // swings between 10 and -10, taking 0.5 s each way.
    const float high = start + range / 2;
    // The swing back and forth waits for the first half-swing, then goes on from its end.
    bounces_.push_back(
        tweens.to([start] { return start; }, set, high, time / 2).ease(ease).target(self));
    bounces_.push_back(tweens.to([high] { return high; }, set, high - range, time)
                           .delay(time / 2)
                           .ease(ease)
                           .loops(-1, eng::LoopType::Yoyo)
                           .target(self));
}

void ScaleAnimation::OnDisable() {
    // Stopped first, so that no tween is left to move the object away from the restored pose.
    stop();
    restore();
}

void ScaleAnimation::stop() {
    for (eng::TweenRef& bounce : bounces_)
        bounce.kill();
    bounces_.clear();
}

void ScaleAnimation::restore() {
    eng::Transform& t = transform();
    if (auto* rect = gameObject().getComponent<eng::RectTransform>()) {
        rect->setAnchoredPosition(initialPosition_);
    } else {
        // Only x and y were recorded, so the current z is kept.
        const eng::Vec3 p = t.localPosition();
        t.setLocalPosition({initialPosition_.x, initialPosition_.y, p.z});
    }
    t.setLocalScale(initialScale_);
    t.setLocalEulerAngles(initialRotation_);
}

}  // namespace smokestack
