#pragma once

#include <memory>

#include "effects/EmbeddedEffect.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace smokestack {

// Makes a copy of a template under a parent (a burst of coins at a button), placed at `offset`
// in the parent's space; optionally the copy goes away `destroyDelay` seconds of game time
// later (or earlier, with whatever destroys it first).
class InstantiateObject : public EmbeddedEffect {
public:
    std::shared_ptr<IAccessor<eng::PrefabPtr>> objectTemplate;  // authored as "template"
    std::shared_ptr<IAccessor<eng::GameObject*>> spawner;       // the parent (none: the root)
    eng::Vec3 offset;
    bool destroyAfterDelay = false;
    float destroyDelay = 1;

    // The copy made by the last Apply (empty when none, or once it is gone).
    eng::Ref<eng::GameObject> lastCopy;

    void Apply() override;
    bool IsReady() override { return true; }
};

}  // namespace smokestack
