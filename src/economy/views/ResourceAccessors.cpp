/*
 * Looks up display data by resource kind. Nothing is cached here, so a counter registered later or
 * a changed template shows up on the next Value call.
 */
#include "economy/views/ResourceAccessors.h"

#include "engine/GameObject.h"

namespace smokestack {

eng::GameObject* ResourceDisplay::Value() const {
    const auto& displays = ResourcesManager::displays();
    auto it = displays.find(resource);
    return it == displays.end() ? nullptr : it->second.get();
}

eng::PrefabPtr ResourceBitTemplate::Value() const {
    const ResourcesManager* manager = ResourcesManager::instance();
    if (!manager) return nullptr;
    auto it = manager->bitTemplates.find(resource);
    return it == manager->bitTemplates.end() ? nullptr : it->second;
}

std::string ResourceIconCode::Value() const {
    const ResourcesManager* manager = ResourcesManager::instance();
    // The accessor has to be checked before the lookup, which reads the kind through it.
    if (!manager || !resource) return {};
    auto it = manager->iconCodes.find(resource->Value());
    return it == manager->iconCodes.end() ? std::string() : it->second;
}

}  // namespace smokestack
