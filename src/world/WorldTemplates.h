#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Prefab.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace smokestack {

namespace content {
class Content;
}

class Consumable;
class FactoryTemplate;

// Names of the authored assets the world is made from.
struct WorldAssets {
    std::string catalogue = "FactoryCatalogue";       // a FactoryCatalogue
    std::string ages = "Ages";                        // an AgesSettings
    std::string lots = "Lots";                        // a LotsSettings
    std::string factoryTemplate = "FactoryTemplate";  // a FactoryTemplate
};

// Code-built templates of the factory world: every object and component the logic reads,
// laid out as the factory's side cut-away (ground storey with the storage room, floors of
// Factory::FLOOR_HEIGHT, the roof). Controls the screen shows (buttons, price tags, hints) are
// plain objects that the logic shows and hides; the window adds pictures and screen controls
// through the decorate hooks, which run last in each template.
class WorldTemplates {
public:
    // Conveyor of a floor, in the floor's space: products appear at spawnX and are stored
    // once they pass collectX, both at conveyorY.
    static constexpr float SPAWN_X = 1.6f;
    static constexpr float COLLECT_X = -1.6f;
    static constexpr float CONVEYOR_Y = 0.3f;
    // Storage room, in the factory's space (between Product::STORAGE_FLOOR_HEIGHT and
    // Product::FALL_HEIGHT).
    static constexpr float STORAGE_ENTRY_X = -2.0f;
    static constexpr float STORAGE_ENTRY_Y = 2.0f;

    static eng::PrefabPtr FloorTemplate();
    static eng::PrefabPtr BoxTemplate();
    // A lot with its (hidden) factory, whose number assets and floor definitions come from
    // `factory`, read from `content`.
    static eng::PrefabPtr LotTemplate(content::Content* content,
                                      std::shared_ptr<const FactoryTemplate> factory,
                                      std::shared_ptr<Consumable> money);

    // Adds the world to a scene: the catalogue, the ages, the lot row (one lot per catalogue
    // entry of the current age, each with its factory) and the lot selector, plus a main
    // camera and a time-machine spot when the scene has none. Objects get their creation
    // hooks once all their fields are set. False (with a logged error) when an asset is
    // missing.
    static bool Build(eng::Scene& scene, content::Content& content, const WorldAssets& assets = {});

    static inline std::function<void(eng::GameObject& floor)> decorateFloor;
    static inline std::function<void(eng::GameObject& lot)> decorateLot;
    static inline std::function<void(eng::GameObject& box)> decorateBox;
};

}  // namespace smokestack
