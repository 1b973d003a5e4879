#pragma once

#include "core/MonoSingleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace smokestack {

// Tells whether a scene group (the object miscGo) is switched on.
class Misc : public MonoSingleton<Misc> {
public:
    eng::Ref<eng::GameObject> miscGo;

    // Whether miscGo is itself active (its parents do not count); false without one.
    bool MiscActive() const { return miscGo && miscGo->activeSelf(); }
};

}  // namespace smokestack
