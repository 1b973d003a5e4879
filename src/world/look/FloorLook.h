#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

// The picture and controls of one floor: the storey, the press, the belt, the worker, the tap
// area with its gauge, the level and earnings board and the upgrade button.
class FloorLook : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> head;  // the worker's head, varied per floor

    // Dresses a floor object made by the world's floor template (its logic parts exist).
    static void Decorate(eng::GameObject& floor, const std::string& ageFolder);

    // Floors are named after their index so scripted sessions can find them.
    void Start() override;
};

}  // namespace smokestack
