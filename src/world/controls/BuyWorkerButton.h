#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Button;
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class Floor;

// The buy-a-worker button of a floor without its worker (new-features group). The floor hands
// it the worker's price every frame and says whether money covers it.
class BuyWorkerButton : public eng::Component {
public:
    static constexpr float DISABLED_OPACITY = 0.5f;

    eng::Ref<eng::Button> button;  // the button on this object when not set
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Label> priceTxt;
    double price = 0;
    std::uint64_t priceNotation = 0;  // the number notation the price was written in
    eng::Ref<Floor> floor;

    void SetInteractable(bool interactable);
    void Setup(double price, Floor& floor);
    void OnClick();

    void Awake() override;

    // The floor's calls reach the button under its buyWorkerButton object.
    static void InstallHooks();
    static BuyWorkerButton* Of(Floor& floor);
};

}  // namespace smokestack
