#pragma once

#include <memory>
#include <string>

#include "economy/ResourcesManager.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace eng {
class GameObject;
}

namespace smokestack {

// The on-screen counter of a resource kind (null while none is registered, or once it is gone).
class ResourceDisplay : public IAccessor<eng::GameObject*> {
public:
    ResourcesManager::Type resource = ResourcesManager::Type::Money;
    eng::GameObject* Value() const override;
};

// The template of a resource kind's flying bit (null without a resources manager or template).
class ResourceBitTemplate : public IAccessor<eng::PrefabPtr> {
public:
    ResourcesManager::Type resource = ResourcesManager::Type::Money;
    eng::PrefabPtr Value() const override;
};

// The inline-icon code of a resource kind for rich text (empty when unknown).
class ResourceIconCode : public IAccessor<std::string> {
public:
    IAccessorPtr<ResourcesManager::Type> resource;
    std::string Value() const override;
};

}  // namespace smokestack
