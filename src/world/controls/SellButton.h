#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"

namespace smokestack {

class Lot;
class Resource;

// The sell sign of a lot with a factory: a tap sells the factory (the lot credits the money).
// The sign's object needs a Button3D (and its Collider).
class SellButton : public eng::Component {
public:
    std::shared_ptr<Resource> currency;  // for views; the lot credits the sale itself

    // When set, a tap asks this first (a confirmation that calls SellFactory); a sale cannot
    // be undone, so the game's scene sets it.
    static inline std::function<void(SellButton&)> confirm;

    void SellFactory();
    // The tap: the confirmation when there is one, else the sale.
    void OnTap();
    Lot* lot() const;

    void Awake() override;
};

}  // namespace smokestack
