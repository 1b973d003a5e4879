#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Floor;

// Floor actions for the automatic player in the new-features group, where a floor earns only
// once its worker is bought. Measurement helpers: the game does not use them.

// Buys the floor's worker, as its buy-worker button does; priced at the worker's price, ready
// while the floor lacks its worker and money covers the price.
class FloorBuyWorker : public EmbeddedEffect, public IPricedEffect {
public:
    IAccessorPtr<Floor*> floor;

    double Price() override;
    void Apply() override;
    bool IsReady() override;
    // The floor has its worker (or there is no floor).
    bool IsUsed() override;
};

// Taps the press of a floor without its worker, which makes one product (at most one per the
// tap control's cool-down): the only income of a new factory before its first worker.
class FloorTapPress : public EmbeddedEffect {
public:
    IAccessorPtr<Floor*> floor;

    void Apply() override;
    bool IsReady() override;
};

// A gate: ready while the floor works, that is it has its worker (always, outside the
// new-features group). Applying it does nothing.
class FloorHasWorker : public EmbeddedEffect {
public:
    IAccessorPtr<Floor*> floor;

    void Apply() override {}
    bool IsReady() override;
};

}  // namespace smokestack
