#pragma once

#include <memory>
#include <string>

#include "effects/IEffect.h"
#include "values/IValue.h"

namespace smokestack {

// The description of the effect another accessor yields (often the effect of a button); empty
// without one.
class EffectDescription : public IAccessor<std::string> {
public:
    std::shared_ptr<IAccessor<IEffect*>> effect;

    std::string Value() const override {
        IEffect* e = effect ? effect->Value() : nullptr;
        return e ? e->Description() : std::string();
    }
};

}  // namespace smokestack
