#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace smokestack {

class Consumable;

// The scene's registry of the two main resources by kind, with what their on-screen counters
// need: the template of a flying bit and the inline-icon code of each kind.
class ResourcesManager : public MonoSingleton<ResourcesManager> {
public:
    enum class Type { Money = 0, Diamonds = 1 };

    std::shared_ptr<Consumable> money;     // set in the scene
    std::shared_ptr<Consumable> diamonds;  // set in the scene
    std::map<Type, eng::PrefabPtr> bitTemplates;
    std::map<Type, std::string> iconCodes;
    // Built on creation: Money to money, then Diamonds to diamonds.
    std::map<Type, std::shared_ptr<Consumable>> resources;

    // The on-screen counter of each kind, filled in by the counters themselves; shared by the
    // whole game, not kept in a manager.
    static std::map<Type, eng::Ref<eng::GameObject>>& displays();

    // The resource of a kind, or null when the scene has none for it.
    Consumable* Get(Type type) const;

    void OnAwake() override;
};

}  // namespace smokestack
