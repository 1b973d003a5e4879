#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Factory;

// Empties one factory's storage into money (times `multiplier`, 1 without one); ready while the
// storage holds money.
class FactoryCollectStorage : public EmbeddedEffect {
public:
    IAccessorPtr<Factory*> factory;
    IValuePtr multiplier;

    void Apply() override;
    bool IsReady() override;
};

// Empties every built factory's storage, in lot order.
class CollectAllStorages : public EmbeddedEffect {
public:
    IValuePtr multiplier;

    void Apply() override;
    bool IsReady() override { return true; }
};

// Buys the factory's next zoning permit; ready while money covers the permit price.
class FactoryBuyZoning : public EmbeddedEffect {
public:
    IAccessorPtr<Factory*> factory;

    void Apply() override;
    bool IsReady() override;
};

}  // namespace smokestack
