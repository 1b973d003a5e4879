#pragma once

#include "core/GameHooks.h"
#include "effects/EmbeddedEffect.h"

namespace smokestack {

// Opens the boost shop at a section, or only scrolls there when it is open already. Nothing
// happens while the game has no shop.
class OpenShop : public EmbeddedEffect {
public:
    ShopSection section = ShopSection::Warps;

    void Apply() override {
        if (GameHooks::openShop) GameHooks::openShop(section);
    }
    bool IsReady() override { return true; }
};

}  // namespace smokestack
