#pragma once

#include "economy/ResourcesManager.h"
#include "engine/Component.h"

namespace smokestack {

// Marks a resource counter on screen: when created it becomes the landing point of its kind's
// flying reward bits (the latest counter of a kind wins).
class ResourceView : public eng::Component {
public:
    ResourcesManager::Type type = ResourcesManager::Type::Money;

    void Awake() override;
};

}  // namespace smokestack
