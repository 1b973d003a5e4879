#pragma once

#include <memory>

#include "engine/Engine.h"

namespace bench_support {

// An engine for a benchmark: in-memory preferences and a clock that moves only when told to.
inline std::unique_ptr<eng::Engine> makeEngine() {
    eng::EngineConfig config;
    config.clock = std::make_unique<eng::ManualUtcClock>();
    return std::make_unique<eng::Engine>(std::move(config));
}

}  // namespace bench_support
