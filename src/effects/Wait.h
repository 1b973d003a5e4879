#pragma once

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

// A pause inside a sequence: its routine waits `duration` seconds of scaled game time and does
// nothing else. Applied on its own it does nothing at all.
class Wait : public EmbeddedEffect {
public:
    IValuePtr duration;  // seconds; read when the wait starts

    Wait() = default;
    explicit Wait(IValuePtr duration) : duration(std::move(duration)) {}

    void Apply() override {}
    bool IsReady() override { return true; }
    eng::Routine Apply_CR() override;
};

}  // namespace smokestack
