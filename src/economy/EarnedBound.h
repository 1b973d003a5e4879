#pragma once

#include <memory>

#include "core/IUpdateable.h"
#include "economy/Consumable.h"
#include "economy/NonConsumable.h"
#include "values/MappingFunction.h"

namespace smokestack {

// A counter that follows another resource's lifetime earned total through a mapping, recomputed
// whenever that resource changes and whenever it earns (the earned total is stored only after
// the value has announced its change). It starts following when the main loop wakes it.
class EarnedBound : public NonConsumable, public IAwakeable {
public:
    std::shared_ptr<Consumable> boundConsumable;  // the source
    std::shared_ptr<MappingFunction> mappingFunction = std::make_shared<MappingFunction>();

    EarnedBound() = default;
    // A copy has the same data but follows nothing until woken.
    EarnedBound(const EarnedBound& other);
    EarnedBound& operator=(const EarnedBound&) = delete;
    ~EarnedBound() override;

    // Subscribes to the source; waking again (after a scene reload) keeps the one subscription.
    void Awake() override;
    // value = mapping of the source's earned total.
    void UpdateValue();

private:
    void Unsubscribe();

    std::shared_ptr<Consumable> subscribedTo_;
    eng::EventId changedSubscription_ = 0;
    eng::EventId earnedSubscription_ = 0;
};

}  // namespace smokestack
