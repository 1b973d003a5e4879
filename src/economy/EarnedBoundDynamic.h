#pragma once

#include <memory>

#include "core/IUpdateable.h"
#include "economy/Consumable.h"
#include "economy/NonConsumable.h"
#include "values/MappingFunction.h"

namespace smokestack {

// A counter that grows by a mapped share of every earning of another resource, shown at once.
// It starts listening when the main loop wakes it.
class EarnedBoundDynamic : public NonConsumable, public IAwakeable {
public:
    std::shared_ptr<Consumable> boundConsumable;  // the source
    std::shared_ptr<MappingFunction> mappingFunction = std::make_shared<MappingFunction>();

    EarnedBoundDynamic() = default;
    // A copy has the same data but listens to nothing until woken.
    EarnedBoundDynamic(const EarnedBoundDynamic& other);
    EarnedBoundDynamic& operator=(const EarnedBoundDynamic&) = delete;
    ~EarnedBoundDynamic() override;

    // Subscribes to the source's earnings; waking again keeps the one subscription.
    void Awake() override;
    // Adds the mapping of one earning of the source.
    void UpdateValue(double amount);

private:
    std::shared_ptr<Consumable> subscribedTo_;
    eng::EventId subscription_ = 0;
};

}  // namespace smokestack
