/*
 * Fills the kind lookup from the two scene fields when the manager wakes, and Get searches only
 * that lookup. The counter table is a function-local static, so its entries outlive a manager.
 */
#include "economy/ResourcesManager.h"

#include "economy/Consumable.h"

namespace smokestack {

std::map<ResourcesManager::Type, eng::Ref<eng::GameObject>>& ResourcesManager::displays() {
    static std::map<Type, eng::Ref<eng::GameObject>> registry;
    return registry;
}

Consumable* ResourcesManager::Get(Type type) const {
    auto it = resources.find(type);
    return it == resources.end() ? nullptr : it->second.get();
}

void ResourcesManager::OnAwake() {
    resources.clear();
    resources[Type::Money] = money;
    resources[Type::Diamonds] = diamonds;
}

}  // namespace smokestack
