/*
 * Measures the screen interface on a synthetic but crowded screen. makeEngine builds the screen
 * once and steps the engine, and the three benchmarks then repeat different amounts of work on it:
 * layout with the draw list, layout alone, and a whole engine step with pointer input. The objects
 * stay the same throughout a run, so the times describe a settled screen and not its creation.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTree.h"

namespace {

// Creates a child of fixed size. Both anchors are set to the same point, so the size doesn't
// stretch with the parent and the position is an offset from that point: anchor {0.5, 1} with {0,
// -60} lies 60 units below the middle of the parent's top edge.
eng::RectTransform& element(eng::Scene& scene, const std::string& name, eng::GameObject& parent,
                            eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    auto& rt = eng::RectTransform::create(scene, name, &parent);
    rt.setAnchors(anchor, anchor);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
    return rt;
}

// Builds on element with a centre anchor and one 90 by 30 box for all labels, so the position
// counts from the parent's centre. The label is returned by reference, which lets a caller set
// further fields, as the counters do with rich.
eng::Label& label(eng::Scene& scene, const std::string& name, eng::GameObject& parent,
                  eng::Vec2 position, const std::string& text) {
    auto& l = element(scene, name, parent, {0.5f, 0.5f}, position, {90, 30})
                  .gameObject()
                  .addComponent<eng::Label>();
    l.text = text;
    l.fontSize = 24;
    return l;
}

// The HUD (counters, a settings button, a row of shortcut buttons) and an open popup: a dimming
// mask, a panel and a 10x10 grid of cards, each an icon and two labels (200 labels, 100 images),
// on a 1080x1920 reference layout in a 540x960 window.
void buildScreen(eng::Engine& engine) {
    eng::Scene& scene = engine.scene();
    auto& root = eng::RectTransform::create(scene, "Canvas");
    auto& canvas = root.gameObject().addComponent<eng::Canvas>();
    canvas.referenceResolution = {1080, 1920};

    auto& hud = eng::RectTransform::create(scene, "HUD", &root.gameObject());
    // The HUD and the popup fill the canvas, so the anchors of their children refer to the edges
    // and the centre of the whole screen.
    hud.stretchToParent();
    auto& bar = element(scene, "TopBar", hud.gameObject(), {0.5f, 1}, {0, -60}, {1080, 120});
    bar.gameObject().addComponent<eng::Image>().color = {0.1f, 0.1f, 0.2f, 0.8f};
    bar.gameObject().addComponent<eng::HorizontalLayoutGroup>().spacing = 20;
    for (const char* name : {"Money", "Diamonds"}) {
        auto& counter = element(scene, name, bar.gameObject(), {0, 1}, {}, {300, 100});
        counter.gameObject().addComponent<eng::Image>();
        label(scene, "Value", counter.gameObject(), {40, 0}, "<sprite=6>12.5K").rich = true;
    }
    auto& settings =
        element(scene, "SettingsButton", hud.gameObject(), {1, 1}, {-80, -200}, {120, 120});
    settings.gameObject().addComponent<eng::Image>();
    settings.gameObject().addComponent<eng::Button>();
    auto& shortcuts =
        element(scene, "Shortcuts", hud.gameObject(), {0.5f, 0}, {0, 100}, {1080, 160});
    shortcuts.gameObject().addComponent<eng::HorizontalLayoutGroup>().spacing = 10;
    for (int i = 0; i < 6; ++i) {
        auto& b = element(scene, "Shortcut" + std::to_string(i), shortcuts.gameObject(), {0, 1}, {},
                          {160, 160});
        b.gameObject().addComponent<eng::Image>();
        b.gameObject().addComponent<eng::Button>();
        label(scene, "Text", b.gameObject(), {0, -50}, "Boost");
    }

    auto& popup = eng::RectTransform::create(scene, "Popup", &root.gameObject());
    popup.stretchToParent();
    auto& mask = popup.gameObject().addComponent<eng::Image>();
    mask.color = {0, 0, 0, 0.6f};
    mask.raycastTarget = true;
    auto& panel = element(scene, "Panel", popup.gameObject(), {0.5f, 0.5f}, {}, {1040, 1700});
    panel.gameObject().addComponent<eng::Image>();
    label(scene, "Title", panel.gameObject(), {0, 800}, "Collection");
    auto& grid = element(scene, "Grid", panel.gameObject(), {0.5f, 0.5f}, {0, -40}, {1000, 1560});
    auto& layout = grid.gameObject().addComponent<eng::GridLayoutGroup>();
    // Ten columns need 10 * 95 + 9 * 5 = 995 of the grid's 1000 units, and an eleventh would not
    // fit. Ten rows need 10 * 150 + 9 * 6 = 1554 of 1560. Changing the cell size or the spacing
    // can therefore break the 10x10 arrangement.
    layout.cellSize = {95, 150};
    layout.spacing = {5, 6};
    // The cards bring 200 labels and 100 images. With the bar, counters, buttons, mask, panel and
    // title, the whole screen comes to 209 labels and 112 images.
    for (int i = 0; i < 100; ++i) {
        auto& card =
            eng::RectTransform::create(scene, "Card" + std::to_string(i), &grid.gameObject());
        auto& icon = element(scene, "Icon", card.gameObject(), {0.5f, 1}, {0, -45}, {80, 80});
        // Each card gets a Sprite object of its own, though they all name the same picture.
        icon.gameObject().addComponent<eng::Image>().sprite =
            std::make_shared<eng::Sprite>(eng::Sprite{"art/ui/coin.svg", {64, 64}, {0, 0, 1, 1}});
        label(scene, "Name", card.gameObject(), {0, -20}, "Item " + std::to_string(i));
        label(scene, "Count", card.gameObject(), {0, -55}, std::to_string(i) + "/12");
    }
}

std::unique_ptr<eng::Engine> makeEngine() {
    eng::EngineConfig config;
    config.clock = std::make_unique<eng::ManualUtcClock>();
    config.writeLogFile = false;
    // The config owns its clock through a unique_ptr and so can't be copied; it is moved into the
    // engine and must not be relied on afterwards.
    auto engine = std::make_unique<eng::Engine>(std::move(config));
    buildScreen(*engine);
    // Runs one frame before handing the engine over, so the first-frame work of the new objects
    // stays out of the timings.
    engine->step(1.0 / 60);
    return engine;
}

// Layout plus the draw list of the whole screen: the screen interface's share of a windowed frame.
void BM_UiLayoutAndDrawListHudAndPopup(benchmark::State& state) {
    auto engine = makeEngine();
    eng::DrawList list;
    for (auto _ : state) {
        // Without this the list would keep the commands of earlier iterations and grow. It also
        // means that the size read after the loop is that of a single build.
        list.clear();
        eng::UiRenderer::build(*engine, list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_UiLayoutAndDrawListHudAndPopup)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The layout pass alone (run by the pointer dispatch every frame, headless too).
void BM_UiLayoutHudAndPopup(benchmark::State& state) {
    auto engine = makeEngine();
    for (auto _ : state)
        eng::UiLayout::run(engine->scene(), engine->screen(), engine->textMetrics());
}
BENCHMARK(BM_UiLayoutHudAndPopup)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A headless frame with the event system routing a held, moving pointer over the popup.
void BM_UiHeadlessFrameWithPointer(benchmark::State& state) {
    auto engine = makeEngine();
    eng::EventSystem::install(*engine);
    // The press is stepped once before the loop, so the timed frames see a pointer already held
    // down and not the moment of pressing.
    engine->input().press({270, 480});
    engine->step(1.0 / 60);
    float x = 0;
    for (auto _ : state) {
        // Moves the pointer one unit per frame and then jumps back: x climbs to 101, because 100
        // still passes the test, and returns to 0. The pointer thus sweeps from 220 to 321 at a
        // constant height and has moved in each frame.
        x = x > 100 ? 0 : x + 1;
        engine->input().moveTo({220 + x, 480});
        engine->step(1.0 / 60);
    }
}
BENCHMARK(BM_UiHeadlessFrameWithPointer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
