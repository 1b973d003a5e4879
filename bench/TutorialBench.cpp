#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchGameScene.h"
#include "BenchWorld.h"
#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"
#include "progression/MissionsManager.h"
#include "tutorial/FocusManager.h"
#include "tutorial/GuideHand.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UIHole.h"
#include "tutorial/UIHoleManager.h"
#include "ui/views/ValueView.h"

using namespace smokestack;

namespace {

// What the focus rule and the spotlight add to one frame of the game's scene with the first age
// played to its end (five factories of ten floors, every view of them alive): the spotlight
// following the new-floor button of the factory on screen with its hand, the tutorial's own
// per-frame check, and the focus question every value view asks once a frame.
void BM_FocusAndSpotlightPerFrame(benchmark::State& state) {
    bench_support::GameSceneRun run = bench_support::startGameScene();
    eng::Engine* engine = run.engine.get();
    bench_support::buildFullFactories();
    for (int i = 0; i < 10; ++i)
        engine->step(1.0 / 60);

    UIHoleManager* holes = UIHoleManager::instance();
    TutorialManager* tutorial = TutorialManager::instance();
    eng::GameObject* canvas = engine->scene().findObject("TutorialCanvas");
    eng::GameObject* holeObject = engine->scene().findObject("TutorialCanvas/Hole");
    GuideHand* hand = canvas ? canvas->getComponent<GuideHand>() : nullptr;
    UIHole* hole = holeObject ? holeObject->getComponent<UIHole>() : nullptr;
    Factory* factory = LotsContainer::instance()->GetLot(0)->GetFactory();
    if (!holes || !tutorial || !hand || !hole || !factory || !factory->finger) {
        state.SkipWithError("the game's scene lacks the tutorial's parts");
        return;
    }
    factory->finger->setActive(true);
    hand->PointAt(factory->finger.get());
    holes->Hilight(factory->finger->parent(), 40);
    std::vector<ValueView*> views;
    for (auto* root : engine->scene().roots())
        root->getComponentsInChildren(views, true);

    const bool spotlight = state.range(0) != 2;
    const bool focus = state.range(0) != 1;
    int inFocus = 0;
    for (auto _ : state) {
        if (spotlight) {
            holes->Update();
            hole->Update();
            hand->Update();
            tutorial->Update();
        }
        if (focus)
            for (const ValueView* view : views)
                inFocus += FocusManager::IsInFocus(*view);
    }
    benchmark::DoNotOptimize(inFocus);
    state.counters["views"] = static_cast<double>(views.size());
    MissionsManager::doingMissionTutorial = false;
    DataManager::ResetStatics();
}
// Argument 0: both; 1: the spotlight and the tutorial's check only; 2: the focus rule only.
BENCHMARK(BM_FocusAndSpotlightPerFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
