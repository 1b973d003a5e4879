#pragma once

#include <memory>
#include <string>

#include "effects/EmbeddedEffect.h"
#include "effects/ScriptableEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Factory;

// The automatic player's actions on the managers. Measurement helpers: the game does not use
// them.

// One of the CEO screens' button effects for one CEO: the effect asset named `effectName`, read
// again with ThisCEO standing for `ceoName`'s run-time CEO, and answering as it does.
class ForCEO : public ScriptableEffect {
public:
    std::string ceoName;
    std::string effectName;

    std::string ToString() override { return "ForCEO " + ceoName + ": " + effectName; }
};

// Puts an unlocked CEO that runs no factory in charge of a factory that has none: ready while
// there is both, and applied with the first such CEO in the list's order.
class AssignFreeCEO : public EmbeddedEffect {
public:
    IAccessorPtr<Factory*> factory;

    void Apply() override;
    bool IsReady() override;
};

}  // namespace smokestack
