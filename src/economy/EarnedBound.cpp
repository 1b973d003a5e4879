/*
 * Keeps a counter equal to a mapping of its source's lifetime earned total. Both subscriptions
 * made in Awake() lead to UpdateValue(), which recomputes from the whole total instead of adding
 * to it, so being called twice for one earning does not count it twice.
 */
#include "economy/EarnedBound.h"

namespace smokestack {

EarnedBound::EarnedBound(const EarnedBound& other)
    : Authored(other),
      NonConsumable(other),
      IAwakeable(other),
      boundConsumable(other.boundConsumable),
      mappingFunction(other.mappingFunction) {}

EarnedBound::~EarnedBound() {
    // The handlers capture this object, so they must be gone from the source before it is.
    Unsubscribe();
}

void EarnedBound::Unsubscribe() {
    if (!subscribedTo_) return;
    subscribedTo_->OnValueChanged.remove(changedSubscription_);
    subscribedTo_->OnEarned.remove(earnedSubscription_);
    subscribedTo_.reset();
}

void EarnedBound::Awake() {
    // Also returns when both are null; a changed source falls through and is subscribed to afresh.
    if (subscribedTo_ == boundConsumable) return;
    Unsubscribe();
    if (!boundConsumable) return;
    subscribedTo_ = boundConsumable;
    changedSubscription_ = subscribedTo_->OnValueChanged.add([this] { UpdateValue(); });
    // An earning announces the value before storing the earned total; catch up once it is.
    earnedSubscription_ = subscribedTo_->OnEarned.add([this](double) { UpdateValue(); });
}

void EarnedBound::UpdateValue() {
    if (!boundConsumable || !mappingFunction) return;
    setValue(mappingFunction->Evaluate(boundConsumable->earned()));
}

}  // namespace smokestack
