#pragma once

#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Event.h"

namespace smokestack {

class IEffect;
class IEffectApplier;
class Resource;

// Plays the game by itself while it is in the scene and active: every frame it applies the
// cheapest action that is ready, optionally at a higher time scale, and writes a debug line each
// time a resource passes one of its target amounts, with the time it took. It measures the
// pacing of the data.
class IdleAutoPlayer : public MonoSingleton<IdleAutoPlayer> {
public:
    // Target amounts of one resource to report.
    struct Thresholds {
        enum class ValueMode { Current = 0, Earned = 1 };

        std::shared_ptr<Resource> resource;
        ValueMode valueMode = ValueMode::Current;
        std::vector<double> targets;  // ascending
        int lastTargetReached = 0;

        // The resource's value or its earned total, by valueMode (0 without a resource).
        double Value() const;
    };

    std::vector<Thresholds> resourceThresholds;
    float timeScale = 1;  // the global time scale while the player is active
    std::vector<std::shared_ptr<IEffect>> baseEffects;
    // Objects whose effect the player may take; borrowed, they outlive the player's creation.
    std::vector<IEffectApplier*> baseEffectAppliers;
    // The working list. An applier's effect is borrowed: it stays valid while its applier lives.
    std::vector<std::shared_ptr<IEffect>> effects;

    // After an effect is applied, with the effect (for measurements; the player does not use it).
    eng::Event<IEffect&> OnEffectApplied;

    void AddEffect(std::shared_ptr<IEffect> effect);
    void AddEffectApplier(IEffectApplier& applier);
    // 0 for no effect; otherwise the price of the first priced effect found in it, 0 when none.
    static double GetPrice(IEffect* effect);

    // One frame's work: at most one effect applied, then the thresholds checked.
    void ApplyCheapestReadyEffect();
    void CheckThresholds();

    void OnAwake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace smokestack
