/*
 * Adds a mapped amount to a counter for each earning of its source. The mapping sees single
 * earnings, not their total: 3 and then 4 add f(3) + f(4), which need not equal f(7).
 */
#include "economy/EarnedBoundDynamic.h"

namespace smokestack {

EarnedBoundDynamic::EarnedBoundDynamic(const EarnedBoundDynamic& other)
    : Authored(other),
      NonConsumable(other),
      IAwakeable(other),
      boundConsumable(other.boundConsumable),
      mappingFunction(other.mappingFunction) {}

EarnedBoundDynamic::~EarnedBoundDynamic() {
    if (subscribedTo_) subscribedTo_->OnEarned.remove(subscription_);
}

void EarnedBoundDynamic::Awake() {
    // A second subscription to the same source would add every earning twice.
    if (subscribedTo_ == boundConsumable) return;
    if (subscribedTo_) subscribedTo_->OnEarned.remove(subscription_);
    subscribedTo_ = boundConsumable;
    if (subscribedTo_)
        subscription_ = subscribedTo_->OnEarned.add([this](double amount) { UpdateValue(amount); });
}

void EarnedBoundDynamic::UpdateValue(double amount) {
    if (!mappingFunction) return;
    Increment(mappingFunction->Evaluate(amount), true);
}

}  // namespace smokestack
