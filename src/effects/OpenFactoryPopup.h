#pragma once

#include <memory>

#include "effects/Effect.h"
#include "effects/EmbeddedEffect.h"

namespace smokestack {

// Builds a factory on the current lot: the lot at index i gets the catalogue's factory i (the
// lot's SetFactory keeps the choice, logs the build and starts the factory), then the follow-up
// effect runs when there is one. Ready while the follow-up is (always without one).
class OpenFactoryPopup : public EmbeddedEffect {
public:
    std::shared_ptr<IEffect> OnFactoryChosenEffect;  // optional

    void Apply() override;
    bool IsReady() override { return !OnFactoryChosenEffect || OnFactoryChosenEffect->IsReady(); }
    // Builds factory `index` on the current lot; nothing without a current lot.
    void ChooseFactory(int index);
};

// An effect asset that does nothing and is always ready (a placeholder for the factories
// popup's button).
class EffectOpenFactoriesPopup : public Effect {
public:
    void Apply() override {}
    bool IsReady() override { return true; }
};

}  // namespace smokestack
