/*
 * Measures the engine's cost per frame for a scene full of components that override nothing.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

struct Idle : eng::Component {};

// One frame with 10,000 active components that do nothing: the engine's own frame overhead.
void BM_FrameWith10000IdleComponents(benchmark::State& state) {
    eng::EngineConfig config;
    config.clock = std::make_unique<eng::ManualUtcClock>();
    eng::Engine engine(std::move(config));
    // 100 groups of 100 items make the 10,000 components; the groups themselves carry none.
    for (int i = 0; i < 100; ++i) {
        auto& group = engine.scene().createObject("group");
        for (int k = 0; k < 100; ++k)
            engine.scene().createObject("item", &group).addComponent<Idle>();
    }
    // The first frame after creation runs untimed, so start-up work stays out of the result.
    engine.step(1.0 / 60);
    for (auto _ : state)
        engine.step(1.0 / 60);
}
BENCHMARK(BM_FrameWith10000IdleComponents)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
