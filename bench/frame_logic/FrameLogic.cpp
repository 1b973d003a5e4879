// The headless frame logic of the game's own scene: the first factory complete (ten floors)
// with products flowing on every floor, no drawing. Prints how long one frame's logic takes, so
// that the desktop build and the web build (WebAssembly, run in the browser by tests/web) can
// be compared on the same machine.
//
//   smokestack_frame_logic [--content DIR] [--scenario FILE] [--frames N] [--rounds R]
//
// The scenario (bench/frame_logic/first_factory_full.txt) builds the scene with every price
// affordable; the measured frames follow 120 frames of warm-up. Of R rounds (10) of N frames
// (600) the fastest is printed: what else runs on the machine only ever slows a round down.
// (In the browser the page must be cross-origin isolated for a clock that reads to
// microseconds; otherwise it reads to a tenth of a millisecond.)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/ScenarioRunner.h"
#include "app/scene/GameScene.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "world/Product.h"

namespace {

double at(const std::vector<double>& sorted, double q) {
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * sorted.size()))];
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path contentOption;
    std::filesystem::path scenario = "bench/frame_logic/first_factory_full.txt";
#ifdef __EMSCRIPTEN__
    scenario = "/bench/first_factory_full.txt";
#endif
    int frames = 600;
    int rounds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--content")
            contentOption = argv[i + 1];
        else if (option == "--scenario")
            scenario = argv[i + 1];
        else if (option == "--frames")
            frames = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    const auto contentDir = smokestack::resolveContentDir(contentOption);
    eng::SpriteLibrary::shared().setRoot(contentDir);
    auto content = smokestack::loadGameContent(contentDir);
    auto script = eng::files::readAllText(scenario);
    if (!content->ok() || !script) {
        std::fprintf(stderr, "frame logic: cannot read the content or %s\n", scenario.c_str());
        return EXIT_FAILURE;
    }

    eng::EngineConfig config;
    config.clock = std::make_unique<eng::ManualUtcClock>();
    config.writeLogFile = false;
    config.contentDir = contentDir;
    eng::Engine engine(std::move(config));
    // The layout of a phone's screen: 412 x 915 at a pixel ratio of 2.6.
    engine.screen().width = 1071;
    engine.screen().height = 2379;
    engine.screen().safeArea = {0, 0, 1071, 2379};
    eng::EventSystem::install(engine);
    eng::UiRenderer::install(engine);
    eng::WorldRenderer::install(engine);
    smokestack::scene::GameSceneOptions options;
    options.infiniteMoney = true;
    options.tutorialDone = true;  // a player this far has finished the introduction
    engine.loadScene(
        [&](eng::Scene& scene) { smokestack::scene::buildGameScene(scene, *content, options); });
    smokestack::ScenarioRunner runner(engine, content.get());
    auto result = runner.runText(*script);
    if (!result.ok) {
        std::fprintf(stderr, "frame logic: the scene could not be built: %s\n",
                     result.failure().c_str());
        return EXIT_FAILURE;
    }

    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 120; ++i)
        engine.step(1.0 / 60);
    std::vector<double> best;
    double bestTotal = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> ms;
        ms.reserve(static_cast<std::size_t>(frames));
        const auto all = Clock::now();
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            engine.step(1.0 / 60);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        const double total = std::chrono::duration<double, std::milli>(Clock::now() - all).count();
        std::sort(ms.begin(), ms.end());
        if (best.empty() || total < bestTotal) {
            best = std::move(ms);
            bestTotal = total;
        }
    }
    const std::size_t products = engine.scene().findAll<smokestack::Product>().size();
    std::printf(
        "frame logic: %d frames of the first factory complete with %zu products (best of %d "
        "rounds): median %.3f ms, 90th percentile %.3f ms, mean %.3f ms\n",
        frames, products, rounds, at(best, 0.5), at(best, 0.9), bestTotal / frames);
    std::fflush(stdout);
    engine.quit();
    return EXIT_SUCCESS;
}
