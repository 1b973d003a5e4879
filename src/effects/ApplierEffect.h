#pragma once

#include "effects/IEffect.h"
#include "values/IValue.h"

namespace smokestack {

// Reads the effect of an applier (a button or container named in data), for texts and views
// that show it. Null while no applier is set or the applier has no effect.
class ApplierEffect : public IAccessor<IEffect*> {
public:
    IEffectApplier* effectApplier = nullptr;  // borrowed; the applier outlives this reader

    IEffect* Value() const override {
        return effectApplier ? effectApplier->EffectToApply() : nullptr;
    }
};

}  // namespace smokestack
