#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

class IEffect;
class Lot;

// The picture and signs of a lot: its ground (a fenced plot once bought), the for-sale sign
// with the buy button (its price, and a lock while the lot's gate is shut), the build sign and
// the sell sign.
class LotLook : public eng::Component {
public:
    eng::Ref<Lot> lot;
    eng::Ref<eng::SpriteRenderer> ground;
    eng::Ref<eng::GameObject> lock;      // shown while the gate keeps the lot shut
    eng::Ref<eng::GameObject> gateNote;  // what the gate asks for
    std::shared_ptr<IEffect> buyEffect;

    // Dresses a lot object made by the world's lot template (factory included).
    static void Decorate(eng::GameObject& lot, const std::string& ageFolder);
    // Whether the buy effect's gate (its first MinValue) is shut.
    static bool GateShut(IEffect* buyEffect);

    // Lots are named after their index so scripted sessions can find them.
    void Start() override;
    void Update() override;

private:
    int bought_ = -1;
};

}  // namespace smokestack
