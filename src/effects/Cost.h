#pragma once

#include <memory>
#include <string>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Consumable;

// Spends a price from a consumable. Ready while the consumable covers the price; applied when it
// does not, it charges nothing. The price is read afresh on every call and is not rounded.
// Without a consumable it is never ready and charges nothing.
class Cost : public EmbeddedEffect, public IPricedEffect {
public:
    std::shared_ptr<Consumable> consumable;
    IValuePtr price;  // absent: free

    Cost() = default;
    Cost(std::shared_ptr<Consumable> consumable, IValuePtr price)
        : consumable(std::move(consumable)), price(std::move(price)) {}

    double Price() override { return valueOr(price, 0); }
    void Apply() override;
    bool IsReady() override;
    // The price in the Amount format (1.5K).
    std::string Condition() override;
    // "Cost: {price} {consumable}".
    std::string ToString() override;
};

}  // namespace smokestack
