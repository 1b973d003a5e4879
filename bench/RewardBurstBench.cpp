/*
 * Measures engine steps of a small canvas scene, once without and once with reward bits. The scene
 * callback creates the manager, the counter and the button; the loop then hands the last two to
 * the manager for a burst whenever none is running, and advances the engine by a sixtieth of a
 * second.
 */
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rewards/FlySpawnsManager.h"
#include "world/FactoriesManager.h"

using namespace smokestack;

namespace {

// A headless frame of a screen overlay with a counter, with or without a burst of `bits` reward
// bits in flight all the time (a new one starts as soon as the last has left).
void BM_HeadlessFrameWithRewardBits(benchmark::State& state) {
    eng::log::setEchoInfo(false);
    auto engine = bench_support::makeEngine();
    eng::EventSystem::install(*engine);
    const int bits = static_cast<int>(state.range(0));
    // Filled in by the scene callback and used in the timed loop, so the scene has to stay loaded
    // until the loop ends.
    FlySpawnsManager* manager = nullptr;
    eng::GameObject* counter = nullptr;
    eng::GameObject* origin = nullptr;
    engine->loadScene([&](eng::Scene& scene) {
        manager = &scene.createObject("FlySpawnsManager").addComponent<FlySpawnsManager>();
        scene.createObject("Factories").addComponent<FactoriesManager>();
        auto& canvas = eng::RectTransform::create(scene, "Canvas");
        canvas.gameObject().addComponent<eng::Canvas>().referenceResolution = {1080, 1920};
        auto& hud = eng::RectTransform::create(scene, "HUD", &canvas.gameObject());
        counter = &eng::RectTransform::create(scene, "Counter", &hud.gameObject()).gameObject();
        counter->getComponent<eng::RectTransform>()->setAnchoredPosition({300, 800});
        origin = &eng::RectTransform::create(scene, "Button", &hud.gameObject()).gameObject();
    });
    auto bit = eng::makePrefab("Bit", [](eng::GameObject& o) {
        eng::RectTransform::ensure(o).setSizeDelta({90, 90});
        o.addComponent<eng::Image>();
    });
    for (auto _ : state) {
        // With bits at 0 the first test fails and the manager isn't even asked, which keeps the
        // baseline bare. Starting a burst is timed too, so its cost is spread over the frames of
        // the flight.
        if (bits > 0 && manager->runningBursts() == 0)
            manager->Explosion(bit, bits, origin, counter, 130, 0.3f, 0.2f, 0.05f);
        engine->step(1.0 / 60.0);
    }
}
BENCHMARK(BM_HeadlessFrameWithRewardBits)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
