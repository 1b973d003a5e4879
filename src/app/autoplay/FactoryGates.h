#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Factory;

// Gates on the state of a built factory, for the automatic player: it sees effects, not which
// controls the factory shows, so these tell it what the player could press now. Applying a gate
// does nothing; put one with the action in a composite. Measurement helpers: the game itself
// does not use them. A context without a built factory is never ready.

// The buy-floor control is shown: below the last floor, no wait running, no permit needed.
class FactoryFloorPurchasable : public EmbeddedEffect {
public:
    IAccessorPtr<Factory*> factory;

    void Apply() override {}
    bool IsReady() override;
};

// The buy-permit control is shown: a multiple of five floors reached below the last floor, with
// fewer permits bought than that many fives, and no wait running.
class FactoryPermitNeeded : public EmbeddedEffect {
public:
    IAccessorPtr<Factory*> factory;

    void Apply() override {}
    bool IsReady() override;
};

// The factory of a context when a factory is built on its lot, else null.
Factory* builtFactory(const IAccessorPtr<Factory*>& context);
// A building or zoning wait runs.
bool factoryWaiting(const Factory& factory);
// The factory stands at a multiple of five floors without its permit.
bool factoryNeedsPermit(const Factory& factory);

}  // namespace smokestack
