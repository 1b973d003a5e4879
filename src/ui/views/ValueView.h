#pragma once

#include <cstdint>
#include <limits>

#include "core/GameHooks.h"
#include "engine/Component.h"

namespace smokestack {

// A scene component that shows a value and refreshes on a schedule: every updateDelay seconds
// of game time while in the player's focus, every updateDelayNonFocus seconds otherwise, every
// frame with a delay of 0 or less (the default). Enabling it refreshes it at once.
class ValueView : public eng::Component {
public:
    float updateDelay = -1;
    float updateDelayNonFocus = -1;
    float lastUpdateTime = std::numeric_limits<float>::lowest();
    // The number notation of the last refresh: a change of notation refreshes at once.
    std::uint64_t notationVersion = 0;

    // The delay that applies now.
    float CurrentUpdateDelay() const;
    // Whether the view is in the player's current focus (the one place that asks).
    bool IsInFocus() const;

    virtual void UpdateValue() = 0;
    // Runs every frame after the scheduled refresh.
    virtual void OnUpdate() {}

    // A view out of focus never refreshes faster than in focus; then refreshes at once.
    void OnEnable() override;
    void Update() override;

private:
    mutable GameHooks::KeptFocus focus_;
};

}  // namespace smokestack
