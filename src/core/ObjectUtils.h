#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace smokestack {

// A new scene object copied from a template in the current scene, optionally under a parent.
inline eng::GameObject& Instantiate(const eng::Prefab& prefab, eng::GameObject* parent = nullptr) {
    return eng::scene().instantiate(prefab, parent);
}

}  // namespace smokestack
