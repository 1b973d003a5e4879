#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "values/IValue.h"

namespace smokestack {

// A fixed scene object, held weakly: reads null once the object is destroyed.
class FixedSceneObject : public IAccessor<eng::GameObject*> {
public:
    FixedSceneObject() = default;
    explicit FixedSceneObject(eng::GameObject* object) : object(object) {}
    eng::Ref<eng::GameObject> object;
    eng::GameObject* Value() const override { return object.get(); }
};

}  // namespace smokestack
