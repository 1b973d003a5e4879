#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class TemporaryValue;

// Moves a timed value on by a number of seconds (skips waiting time), as if that time had passed
// in the game. Used once the timer has no time left.
class AdvanceTimer : public EmbeddedEffect {
public:
    IAccessorPtr<TemporaryValue*> timer;
    IValuePtr advancingDuration;  // seconds; absent: 0

    void Apply() override;
    bool IsReady() override { return true; }
    bool IsUsed() override;

private:
    TemporaryValue* target() const { return timer ? timer->Value() : nullptr; }
};

}  // namespace smokestack
