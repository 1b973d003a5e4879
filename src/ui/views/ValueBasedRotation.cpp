/*
 * Maps a value linearly from one range onto a range of angles and writes the result as the
 * object's z turn. The constructor supplies default bounds, Start subscribes UpdateValue to the
 * values, and OnDestroy releases them. Each refresh reads the bounds again, so they may move while
 * the view is alive.
 */
#include "ui/views/ValueBasedRotation.h"

#include <cmath>

#include "engine/Math.h"
#include "values/Adapters.h"

namespace smokestack {

namespace {

float read(const IValuePtr& v) {
    return static_cast<float>(valueOr(v, 0));
}

}  // namespace

ValueBasedRotation::ValueBasedRotation()
    : minValue(std::make_shared<AbsoluteValue>(0)),
      maxValue(std::make_shared<AbsoluteValue>(1)),
      minRotation(std::make_shared<AbsoluteValue>(0)),
      maxRotation(std::make_shared<AbsoluteValue>(180)) {}

void ValueBasedRotation::Start() {
    for (const IValuePtr* v : {&value, &minValue, &maxValue, &minRotation, &maxRotation})
        subscriptions_.add(*v, *this, [this] { UpdateValue(); });
    hasSubscribed = !subscriptions_.empty();
}

void ValueBasedRotation::OnDestroy() {
    subscriptions_.release(isQuitting || ValueSubscriptions::AppQuitting());
    hasSubscribed = false;
}

void ValueBasedRotation::UpdateValue() {
    if (!value) return;
    const float lo = read(minValue), hi = read(maxValue);
    // Where the value stands between the bounds, 0 to 1 (0 when the bounds are equal).
    float t = hi != lo ? (read(value) - lo) / (hi - lo) : 0.0f;
    // A value outside the bounds stops at the nearer end, and a NaN counts as the minimum instead
    // of reaching the transform.
    t = std::isnan(t) ? 0.0f : eng::clamp01(t);
    const float from = read(minRotation), to = read(maxRotation);
    eng::Vec3 euler = transform().localEulerAngles();
    // With the default bounds a value of 0.25 gives 0 + 0.25 * 180 = 45 degrees.
    euler.z = from + t * (to - from);
    transform().setLocalEulerAngles(euler);
}

}  // namespace smokestack
