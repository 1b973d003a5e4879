#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "app/scene/GameScene.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"
#include "persistence/DataManager.h"
#include "rewards/BoostShopPopup.h"
#include "rewards/Crate.h"
#include "rewards/CrateTemplate.h"
#include "ui/Popup.h"

using namespace smokestack;

namespace {

std::unique_ptr<content::Content> gameContent(content::ContentRegistry& registry) {
    content::registerGameKinds(registry);
    auto content = content::Content::loadFolder(registry, SMOKESTACK_SOURCE_CONTENT_DIR);
    if (!content->ok()) eng::log::error(content->errorReport());
    eng::SpriteLibrary::shared().setRoot(SMOKESTACK_SOURCE_CONTENT_DIR);
    return content;
}

// Opening the boost shop of the game's scene: its buttons built again from the game's offers
// and templates, the popup shown at a section and laid out once.
void BM_BoostShopOpen(benchmark::State& state) {
    eng::log::setEchoInfo(false);
    DataManager::ResetStatics();
    content::ContentRegistry registry;
    auto content = gameContent(registry);
    auto engine = bench_support::makeEngine();
    engine->loadScene([&](eng::Scene& s) { scene::buildGameScene(s, *content, {}); });
    engine->step(1.0 / 60);
    BoostShopPopup* shop = BoostShopPopup::instance();
    Popup* popup = shop ? shop->popup.get() : nullptr;
    if (!popup) {
        state.SkipWithError("no boost shop in the game's scene");
        return;
    }
    for (auto _ : state) {
        shop->Build();
        shop->Show(ShopSection::Boosts);
        eng::UiLayout::run(engine->scene(), engine->screen(), engine->textMetrics());
        state.PauseTiming();
        popup->Close();
        state.ResumeTiming();
    }
    DataManager::ResetStatics();
}
BENCHMARK(BM_BoostShopOpen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A headless frame over a camera with or without a crate of the game flying across (a new one
// sets off as soon as the last has gone); second argument 1: with the event system, which lays
// out the screen interface (the crate's canvas included) every frame.
void BM_HeadlessFrameWithCrate(benchmark::State& state) {
    eng::log::setEchoInfo(false);
    content::ContentRegistry registry;
    auto content = gameContent(registry);
    auto crate = content->get<CrateTemplate>("CashCrate");
    if (!crate) {
        state.SkipWithError("no CashCrate in the game's content");
        return;
    }
    auto engine = bench_support::makeEngine();
    engine->loadScene([](eng::Scene& s) {
        auto& camera = s.createObject("Main Camera");
        camera.transform().setLocalPosition({0, 6.5f, -14});
        camera.addComponent<eng::Camera>().makeMain();
    });
    if (state.range(1) > 0) eng::EventSystem::install(*engine);
    engine->step(1.0 / 60);
    const bool withCrate = state.range(0) > 0;
    eng::PrefabPtr prefab = crate->Prefab();
    eng::Ref<eng::GameObject> flying;
    double made = 0;
    for (auto _ : state) {
        if (withCrate && !flying) {
            flying = eng::Ref<eng::GameObject>(&engine->scene().instantiate(*prefab));
            ++made;
        }
        engine->step(1.0 / 60.0);
    }
    // Frames per crate: a flight lasts about 12 s, 720 frames.
    if (made > 0)
        state.counters["frames_per_crate"] = static_cast<double>(state.iterations()) / made;
}
BENCHMARK(BM_HeadlessFrameWithCrate)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
