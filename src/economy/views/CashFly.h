#pragma once

#include <memory>

#include "core/GameHooks.h"
#include "effects/EmbeddedEffect.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace eng {
class GameObject;
}

namespace smokestack {

class Resource;

// Flies reward bits from a point into a counter; as each bit lands the resource's display value
// (when a resource is set) catches up one step, so the counter climbs to the real value with
// the last bit. Always ready.
class CashFly : public EmbeddedEffect {
public:
    static constexpr float TIME_OUT = 0.3f;          // seconds to spread
    static constexpr float TIME_IN = 0.2f;           // seconds for one bit to fly in
    static constexpr float TIME_IN_BETWEEN = 0.05f;  // seconds between two bits

    IAccessorPtr<eng::PrefabPtr> bitTemplate;  // the bit (authored as "template")
    IValuePtr count;                           // number of bits, taken as a whole number
    IAccessorPtr<eng::GameObject*> origin;     // where the bits start
    IAccessorPtr<eng::GameObject*> target;     // the counter they fly to
    float distance = 0;                        // radius of the spread
    std::shared_ptr<Resource> resource;        // optional

    CashFly() = default;
    // Fixed template, origin and target (held weakly) and a constant count; no resource.
    CashFly(eng::PrefabPtr bitTemplate, int count, eng::GameObject* origin, eng::GameObject* target,
            float distance);

    // Starts the burst and returns at once.
    void Apply() override;
    bool IsReady() override { return true; }
    std::string ToString() override { return "CashFly"; }

    // The stand-in while no burst is played: every bit lands at once, in order.
    static void LandAllBitsAtOnce(const RewardBurstRequest& request);
};

}  // namespace smokestack
