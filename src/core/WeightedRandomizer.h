#pragma once

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "values/IValue.h"

namespace smokestack {

// One entry of a weighted pick: the item and the value giving its weight.
template <class T>
struct WeightedItem {
    T item{};
    IValuePtr weightValue;

    // The weight in single precision; an entry without a weight value weighs nothing.
    float weight() const { return weightValue ? static_cast<float>(weightValue->Value()) : 0.0f; }
};

// Picks an item at random with chances proportional to the weights, read afresh on every pick.
template <class T>
class WeightedRandomizer {
public:
    std::vector<WeightedItem<T>> items;

    // Draws r in [0, total] from the game's generator and returns the first item whose running
    // sum of weights reaches r. An item of weight 0 is never picked, except at the front of the
    // list when r is exactly 0. Throws std::logic_error when nothing is picked, which only
    // negative weights (or an empty list) can cause.
    T Pick() const {
        float total = 0.0f;
        for (const auto& entry : items)
            total += entry.weight();
        const float r = eng::random().range(0.0f, total);
        float running = 0.0f;
        for (const auto& entry : items) {
            running += entry.weight();
            if (r <= running) return entry.item;
        }
        throw std::logic_error(
            "There is a problem with WeightedRandomizer.Pick function. This code should never be "
            "reached.");
    }
};

}  // namespace smokestack
