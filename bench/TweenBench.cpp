#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Tweens.h"

namespace {

// One frame of the tween engine with 1,000 float tweens playing (looping forever, so the set
// never changes between iterations).
void BM_TweenUpdate1000Floats(benchmark::State& state) {
    constexpr int kCount = 1000;
    eng::Tweens tweens;
    std::vector<float> values(kCount, 0.0f);
    for (int i = 0; i < kCount; ++i) {
        float& v = values[static_cast<std::size_t>(i)];
        tweens
            .to([&v] { return v; }, [&v](float x) { v = x; }, 1.0f,
                0.5f + 0.001f * static_cast<float>(i))
            .ease(i % 2 ? eng::Ease::InOutSine : eng::Ease::OutQuad)
            .loops(-1, eng::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenUpdate1000Floats)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
