#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class CEO;
class Factory;

// Puts an unlocked CEO in charge of a factory. A CEO runs one factory at a time: any other
// factory it runs lets it go first. Both moves end the CEO's active phase and start its
// cooldown, as every change in charge does. Ready while the CEO is unlocked and the factory
// exists; used while the CEO runs that factory.
class AssignCEOToFactory : public EmbeddedEffect {
public:
    IAccessorPtr<CEO*> ceo;
    IAccessorPtr<Factory*> factory;

    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;

private:
    CEO* targetCEO() const { return ceo ? ceo->Value() : nullptr; }
    Factory* targetFactory() const { return factory ? factory->Value() : nullptr; }
};

}  // namespace smokestack
