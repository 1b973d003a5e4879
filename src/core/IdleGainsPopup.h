#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "values/IValue.h"

namespace smokestack {

// Shows the away-gains popup after the offline catch-up when the player was away long enough
// and the storages hold money.
class IdleGainsPopup : public eng::Component {
public:
    IValuePtr minIdleTime;
    // Opens the popup (the popup on this object once the popup layer exists).
    std::function<void()> show;
    int timesShown = 0;

    bool ShouldShow(double idleTime) const;
    void Awake() override;
    void OnDestroy() override;

private:
    eng::EventId subscription_ = 0;
};

}  // namespace smokestack
