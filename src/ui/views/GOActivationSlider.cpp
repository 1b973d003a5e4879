/*
 * Divides portion by total and switches each object by its own threshold; the subscriptions made
 * in Awake rerun this until OnDestroy releases them.
 */
#include "ui/views/GOActivationSlider.h"

namespace smokestack {

void GOActivationSlider::Awake() {
    subscriptions_.add(portion, *this, [this] { UpdateFillRate(); });
    subscriptions_.add(total, *this, [this] { UpdateFillRate(); });
}

void GOActivationSlider::Update() {
    if (updateContinually) UpdateFillRate();
}

void GOActivationSlider::OnDestroy() {
    subscriptions_.release(ValueSubscriptions::AppQuitting());
}

void GOActivationSlider::UpdateFillRate() {
    // Without a portion, fillRate keeps the value it was given.
    if (portion) fillRate = static_cast<float>(portion->Value() / valueOr(total, 1));
    const float n = static_cast<float>(objects.size());
    // With 4 objects and a rate of 0.5, the thresholds 0.25 and 0.5 are reached and 0.75 is not,
    // so two objects show.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (eng::GameObject* o = objects[i].get())
            o->setActive(fillRate >= static_cast<float>(i + 1) / n);
}

}  // namespace smokestack
