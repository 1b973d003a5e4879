/*
 * Runs the real SDL backend in a window and checks what it draws, how it turns SDL events into
 * engine input, when it pauses the engine and how it paces frames. The tests build an engine with
 * engineWith() and testWindow(), then either let eng::runWindowed drive it or call step()
 * themselves after pushing made-up SDL events. Window tests begin with WINDOW_TEST_OR_RELAY, which
 * may leave the test body early. Pushed events take effect in the next step, so input is checked
 * after one.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "WindowTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/WindowApp.h"
#include "support/TestEngine.h"

namespace {

using window_testing::closeTo;

// Sound is off, and so is waiting for the display, so that short runs finish quickly. The 0 passed
// to setenv keeps a render driver already chosen in the environment.
eng::WindowOptions testWindow() {
#if defined(__SANITIZE_ADDRESS__)
    // The OpenGL driver of a display without a graphics card is unloaded at exit with
    // allocations the leak checker can no longer name; the software renderer loads none.
    setenv("SDL_RENDER_DRIVER", "software", 0);
#endif
    eng::WindowOptions o;
    o.audio = false;
    o.vsync = false;
    o.maxFps = 240;
    return o;
}

// The engine takes over the backend; a test that still needs it must keep a raw pointer before the
// call, as the idle test does.
std::unique_ptr<eng::Engine> engineWith(std::unique_ptr<eng::SdlBackend> backend) {
    eng::EngineConfig config;
    config.backend = std::move(backend);
    config.contentDir = window_testing::fixtures();
    config.writeLogFile = false;
    config.clock = std::make_unique<eng::ManualUtcClock>();
    return std::make_unique<eng::Engine>(std::move(config));
}

// A camera over a red square in the middle, and a white title near the top.
void loadTinyScene(eng::Engine& engine) {
    // Made on the first call and kept until the process exits, so it outlives the engines using
    // its sprites. Being static, it can be used in the scene lambda without a capture.
    static eng::SpriteLibrary library(window_testing::fixtures());
    engine.loadScene([](eng::Scene& scene) {
        auto& cam = scene.createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<eng::Camera>().backgroundColor = {0.2f, 0.4f, 0.6f, 1};
        auto& square = scene.createObject("Square");
        auto& r = square.addComponent<eng::SpriteRenderer>();
        r.sprite = library.get("red_square.svg");
        r.size = {3, 3};
    });
    // Runs on each render and captures the engine by reference, so the engine must stay where it
    // is.
    engine.onRender.add([&engine] {
        eng::DrawText t;
        t.text = "Smokestack";
        t.fontSize = 48;
        t.bold = true;
        t.color = {1, 1, 1, 1};
        float w = static_cast<float>(engine.screen().width);
        float h = static_cast<float>(engine.screen().height);
        // Draw commands count y up from the bottom: in a 960-high window the box spans 810 to 910,
        // which is rows 50 to 150 of the screenshot.
        t.box = {0, h - 150, w, 100};
        engine.drawList().add(t);
    });
}

TEST(WindowScene, ScreenshotShowsTheWorldAndTheText) {
    // Comes first because the macro returns when a child process has already run this test, or
    // skips it when no display can be had.
    WINDOW_TEST_OR_RELAY();
    testing_support::ScratchDir dir;
    auto options = testWindow();
    options.frames = 5;
    // The test does not create the "shots" folder itself; saving has to cope with that.
    options.screenshot = dir.path() / "shots" / "frame.png";
    auto backend = eng::makeSdlBackend(options);
    ASSERT_NE(backend, nullptr);
    auto engine = engineWith(std::move(backend));
    EXPECT_EQ(engine->screen().width, 540);
    EXPECT_EQ(engine->screen().height, 960);
    loadTinyScene(*engine);
    ASSERT_EQ(eng::runWindowed(*engine, options), 0);

    eng::SurfacePtr shot(IMG_Load(options.screenshot.string().c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);
    // Column 10 lies well left of the square, so it shows the camera's background: 0.2, 0.4 and
    // 0.6 of 255 are 51, 102 and 153.
    auto bg = window_testing::pixelAt(shot.get(), 10, 480);
    EXPECT_TRUE(closeTo(bg, 51, 102, 153, 3));
    EXPECT_TRUE(closeTo(window_testing::pixelAt(shot.get(), 270, 480), 255, 0, 0, 10));
    // The square is 3 units at 10 units from a 60-degree camera: about 250 pixels wide.
    int left = 270, right = 270;
    // Walks outwards from the middle while the pixels stay red. The bounds are needed because
    // pixelAt() clamps its coordinates: past the edge it would return the same pixel again and the
    // loop might not end.
    while (left > 0 && closeTo(window_testing::pixelAt(shot.get(), left - 1, 480), 255, 0, 0, 30))
        --left;
    while (right < 539 &&
           closeTo(window_testing::pixelAt(shot.get(), right + 1, 480), 255, 0, 0, 30))
        ++right;
    // The view is 2 * 10 * tan(30°), about 11.55 units high, so 3 units take 3 / 11.55 * 960,
    // about 249 pixels.
    EXPECT_NEAR(right - left + 1, 249, 4);
    // Counts near-white pixels in the title's rows; a low minimum avoids depending on exact glyph
    // shapes.
    int white = 0;
    for (int y = 50; y < 150; ++y)
        for (int x = 0; x < 540; ++x)
            white += closeTo(window_testing::pixelAt(shot.get(), x, y), 255, 255, 255, 20);
    EXPECT_GT(white, 500);
}

TEST(WindowScene, PointerIsFlippedToYUpAndFingersAreThePointer) {
    WINDOW_TEST_OR_RELAY();
    auto engine = engineWith(eng::makeSdlBackend(testWindow()));
    loadTinyScene(*engine);
    auto& input = engine->input();
    for (int i = 0; i < 10; ++i)  // the display's own pointer events at start pass first
        engine->step(1.0 / 60);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    SDL_PushEvent(&e);
    engine->step(1.0 / 60);
    EXPECT_TRUE(input.held());
    EXPECT_TRUE(input.pressedThisFrame());
    // SDL counts y down from the top, the engine up from the bottom: 960 - 200 = 760.
    EXPECT_EQ(input.position(), (eng::Vec2{100, 760}));

    // SDL_PushEvent copies the event into the queue, so the variable can be cleared and used
    // again.
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 110;
    e.button.y = 900;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    // Both the precise and the whole-number field are set, so they agree on 2.
    e.wheel.preciseY = 2;
    e.wheel.y = 2;
    SDL_PushEvent(&e);
    engine->step(1.0 / 60);
    EXPECT_FALSE(input.held());
    EXPECT_TRUE(input.releasedThisFrame());
    EXPECT_EQ(input.position(), (eng::Vec2{110, 60}));
    EXPECT_FLOAT_EQ(input.wheel(), 2);

    // The first finger drives the pointer; a second one is ignored.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event f{};
        f.type = type;
        f.tfinger.fingerId = id;
        f.tfinger.x = x;
        f.tfinger.y = y;
        SDL_PushEvent(&f);
    };
    // Finger positions are fractions of the window: 0.5 * 540 = 270 across, and 0.25 * 960 = 240
    // down, which is 720 up.
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    engine->step(1.0 / 60);
    EXPECT_TRUE(input.held());
    EXPECT_EQ(input.position(), (eng::Vec2{270, 720}));
    // Lifting the ignored finger must not release the pointer that finger 7 still holds.
    finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    engine->step(1.0 / 60);
    EXPECT_TRUE(input.held());
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    engine->step(1.0 / 60);
    EXPECT_FALSE(input.held());
    // The lift also moves the pointer: 0.25 * 540 = 135 and 960 - 480 = 480.
    EXPECT_EQ(input.position(), (eng::Vec2{135, 480}));
}

// Counts pauses and resumes separately, so a repeated notification shows up even when the engine
// ends in the right state.
class PauseCounter : public eng::Component {
public:
    int pauses = 0, resumes = 0;
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

TEST(WindowScene, MinimiseAndFocusLossPauseRestoreResumesCloseQuits) {
    WINDOW_TEST_OR_RELAY();
    auto engine = engineWith(eng::makeSdlBackend(testWindow()));
    PauseCounter* counter = nullptr;
    engine->loadScene([&](eng::Scene& scene) {
        counter = &scene.createObject("Counter").addComponent<PauseCounter>();
    });
    auto windowEvent = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    };
    // Gaining the focus at start resumes nothing. (A few frames first let the display's own
    // start-up events pass.)
    for (int i = 0; i < 10; ++i)
        engine->step(1.0 / 60);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->step(1.0 / 60);
    EXPECT_EQ(counter->resumes, 0);
    EXPECT_FALSE(engine->paused());

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine->step(1.0 / 60);
    EXPECT_TRUE(engine->paused());
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    engine->step(1.0 / 60);
    EXPECT_TRUE(engine->paused());  // restored but still without the focus
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->step(1.0 / 60);
    EXPECT_FALSE(engine->paused());
    // Minimising and losing the focus are two causes, but the component hears of one pause and one
    // resume.
    EXPECT_EQ(counter->pauses, 1);
    EXPECT_EQ(counter->resumes, 1);

    windowEvent(SDL_WINDOWEVENT_CLOSE);
    engine->step(1.0 / 60);
    EXPECT_TRUE(engine->isQuitting());
}

TEST(WindowScene, AStillPictureLowersTheFrameRateAndInputWakesIt) {
    WINDOW_TEST_OR_RELAY();
    auto backend = eng::makeSdlBackend(testWindow());
    ASSERT_NE(backend, nullptr);
    // The engine owns the backend after the move; this pointer is good while the engine lives.
    eng::SdlBackend* window = backend.get();
    auto engine = engineWith(std::move(backend));
    loadTinyScene(*engine);
    auto start = std::chrono::steady_clock::now();
    // The five-second limit turns a window that never goes idle into a failed assertion instead of
    // a hang.
    while (!window->idle() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        engine->step(window->waitForNextFrame(*engine));
    ASSERT_TRUE(window->idle());
    // Idle frames are about a tenth of a second apart.
    double dt = 0;
    // The last wait is the one judged, so an earlier, shorter one does no harm.
    for (int i = 0; i < 3; ++i) {
        dt = window->waitForNextFrame(*engine);
        engine->step(dt);
    }
    EXPECT_GT(dt, 0.05);

    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 5;
    e.motion.y = 5;
    // Queued before the wait starts, so the wait has an event to return for; the following step
    // handles it and ends the idle state.
    SDL_PushEvent(&e);
    dt = window->waitForNextFrame(*engine);
    EXPECT_LT(dt, 0.05);  // woken at once
    engine->step(dt);
    EXPECT_FALSE(window->idle());
}

TEST(WindowScene, AFailedScreenshotMakesTheRunFail) {
    WINDOW_TEST_OR_RELAY();
    testing_support::LogCapture log;
    auto options = testWindow();
    options.frames = 2;
    // Folders cannot be created under /proc, even by root, so saving is bound to fail.
    options.screenshot = "/proc/no-such-place/shot.png";
    auto engine = engineWith(eng::makeSdlBackend(options));
    EXPECT_EQ(eng::runWindowed(*engine, options), 1);
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
