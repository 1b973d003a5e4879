#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
class Image;
}  // namespace eng

namespace smokestack {

class Factory;
class FactoryData;

// The picture and controls of a factory: the ground storey with its storage room and collect
// button, the top storey with the kind's logo, the roof, and above the roof the buy-floor
// button or the zoning barrier (permit to buy, or the wait's countdown). During the building
// wait of a new factory only the barrier and the countdown stand on the plot.
class FactoryLook : public eng::Component {
public:
    eng::Ref<Factory> factory;
    eng::Ref<eng::SpriteRenderer> logo;
    eng::Ref<eng::GameObject> roof;
    eng::Ref<eng::GameObject> crate;
    eng::Ref<eng::Image> collectImage;

    // Dresses the factory object of a lot made by the world's lot template.
    static void Decorate(eng::GameObject& factory, const std::string& ageFolder);

    // Height above the factory's base where the controls over the roof stand.
    static float ControlsHeight(float ceilingY, bool buildingWait);

    void Update() override;

private:
    std::shared_ptr<FactoryData> shown_;
};

// Hides a conveyor box once it has dropped off the belt into the ground.
class BoxLook : public eng::Component {
public:
    eng::Ref<eng::GameObject> picture;
    static void Decorate(eng::GameObject& box);
    void Update() override;
};

}  // namespace smokestack
