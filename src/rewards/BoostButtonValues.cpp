/*
 * Reads the numbers of a shop button's offer afresh on every call, so a new offer on the button
 * shows in the next read. Without a button the icon reads empty and the numbers 0.
 */
#include "rewards/BoostButtonValues.h"

#include "world/WorldAccessors.h"

namespace smokestack {

namespace {

// Covers an accessor that was not set as well as one that yields no button, so callers need a
// single null check.
template <class T>
T* buttonOf(const IAccessorPtr<T*>& accessor) {
    return accessor ? accessor->Value() : nullptr;
}

}  // namespace

std::string BoostButtonIcon::Value() const {
    IBoostButton* b = buttonOf(boostButton);
    return b ? b->icon() : std::string();
}

double BoostButtonPrice::Value() const {
    IBoostButton* b = buttonOf(boostButton);
    return b ? b->price() : 0;
}

double BoostButtonProfitMultiplier::Value() const {
    BoostButtonProfit* b = buttonOf(boostButton);
    return b ? b->data().multiplier : 0;
}

double BoostButtonProfitDuration::Value() const {
    BoostButtonProfit* b = buttonOf(boostButton);
    return b ? b->data().duration : 0;
}

double BoostButtonWarpDuration::Value() const {
    BoostButtonWarp* b = buttonOf(boostButton);
    return b ? b->data().duration : 0;
}

double BoostButtonWarpEarnings::Value() const {
    BoostButtonWarp* b = buttonOf(boostButton);
    if (!b) return 0;
    // Seconds times a rate: 60 seconds at 5 per second pay 300.
    return b->data().duration * GlobalEarningsCalculatedValue(true).Value();
}

}  // namespace smokestack
