// Timed windowed run: a camera over 100 world sprites and a screen of 200 labels in a popup,
// drawn in a real window (run it under Xvfb with SDL_RENDER_DRIVER=software for the reference
// figures). Prints the start-up time to the first drawn frame and the frame time percentiles.
//
//   smokestack_window_bench [--frames N] [--art DIR] [--no-audio] [--screenshot FILE]
//                           [--without mask|panel|wall|sprites|labels]... [--bits N]
// (--without leaves a part of the scene out, to see what it costs; --bits adds N small reward
// bits flying over everything, as a reward burst does.)

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/DrawListRenderer.h"
#include "engine/sdl/SdlBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds since this process was started by the system (clock ticks of /proc).
double secondsSinceProcessStart() {
    // The second field of this line is the program's name in parentheses, which may itself hold
    // spaces or parentheses. Counting fields from the start would then go wrong, so the count
    // begins after the last closing parenthesis.
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    // Skips the parenthesis and the space after it, so the first word read is field 3. Field 22 is
    // the start time, in clock ticks since the system booted.
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    // Both times count from boot. With an uptime of 5000.25 s and a start at tick 500000, at 100
    // ticks a second, the result is 0.25 s. The tick length limits how fine the figure can be.
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Scales its turn by the frame's length, so the speed does not depend on the frame rate: at 40 and
// 1/60 s the z angle grows by about 0.67 a frame. The changing transform keeps these sprites from
// being a still picture.
class Spinner : public eng::Component {
public:
    float speed = 40;
    void Update() override {
        eng::Vec3 e = transform().localEulerAngles();
        e.z += speed * eng::time().deltaTime();
        transform().setLocalEulerAngles(e);
    }
};

// Shifts the picture inside its sprite by 0.2 a second and leaves the object where it is. On an
// object without a SpriteRenderer it does nothing.
class Scroller : public eng::Component {
public:
    void Update() override {
        auto* r = gameObject().getComponent<eng::SpriteRenderer>();
        if (r) r->offset.x += 0.2f * eng::time().deltaTime();
    }
};

// Takes the nearest rank, and sorts its own copy so that the caller's list keeps its order. For
// 600 values and p = 0.9, 599 x 0.9 + 0.5 is 539.6, cut to index 539; p = 1 gives the last value.
// An empty list gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before any other work. The process's age read next is added to the time from here to
    // the first frame, which gives the start-up time as seen from the process start.
    auto mainStart = Clock::now();
    double processAtMain = secondsSinceProcessStart();
    int frames = 600;
    bool audio = true;
    std::string screenshot;
    std::set<std::string> without;
    int bits = 0;
    std::string art = SMOKESTACK_WINDOW_BENCH_ART;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--art" && i + 1 < argc)
            art = argv[++i];
        else if (a == "--no-audio")
            audio = false;
        else if (a == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (a == "--without" && i + 1 < argc)
            without.insert(argv[++i]);
        else if (a == "--bits" && i + 1 < argc)
            bits = std::max(0, std::atoi(argv[++i]));
        else {
            // Also reached when an option that needs a value comes last, because its test asks for
            // a following argument.
            std::fprintf(stderr,
                         "usage: %s [--frames N] [--art DIR] [--no-audio] [--screenshot FILE] "
                         "[--without mask|panel|wall|sprites|labels] [--bits N]\n",
                         argv[0]);
            return 2;
        }
    }
    eng::log::setEchoInfo(false);

    eng::WindowOptions options;
    options.audio = audio;
    options.pauseOnFocusLoss = false;
    options.frames = frames;  // never idles
    auto backend = eng::makeSdlBackend(options);
    if (!backend) return 1;
    // Kept before the backend moves into the config and on to the engine. The loop below needs the
    // window itself, for pacing, screenshots and drawing statistics.
    eng::SdlBackend* window = backend.get();
    eng::EngineConfig config;
    config.backend = std::move(backend);
    config.contentDir = art;
    config.writeLogFile = false;
    eng::Engine engine(std::move(config));
    engine.time().setTargetFrameRate(60);

    eng::SpriteLibrary library(art);
    // The order matters: the first picture covers the wall, and the second serves as the inline
    // sprite of the title and as the reward bits.
    const char* files[] = {"tile.svg", "gradient_badge.svg", "red_square.svg", "split_colors.svg"};
    std::vector<eng::SpritePtr> sprites;
    for (const char* f : files)
        sprites.push_back(library.get(f));
    eng::RichTextSprites::setDefault(0, sprites[1]);

    engine.loadScene([&](eng::Scene& scene) {
        auto& cam = scene.createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<eng::Camera>().backgroundColor = {0.55f, 0.75f, 0.9f, 1};
        // A tiled, scrolling ground strip and a wall behind everything.
        auto& wall = scene.createObject("Wall");
        // The wall is still created and merely switched off, whereas leaving out the sprites skips
        // their creation.
        if (without.count("wall")) wall.setActive(false);
        wall.transform().setPosition({0, 0, 4});
        auto& wr = wall.addComponent<eng::SpriteRenderer>();
        wr.sprite = sprites[0];
        wr.size = {16, 24};
        // Eight by twelve repeats over 16 x 24 units make each tile 2 x 2.
        wr.tiling = {8, 12};
        wall.addComponent<Scroller>();
        // Together with the wall this makes the 100 world sprites.
        for (int i = 0; i < (without.count("sprites") ? 0 : 99); ++i) {
            auto& o = scene.createObject("Sprite" + std::to_string(i));
            // Nine columns and eleven rows, centred on the origin. Sprite 50 is in column 5 of row
            // 5, so x = 1 and y = 0, and it is placed at (1.1, 0). The row relies on integer
            // division.
            float x = static_cast<float>(i % 9) - 4.0f, y = static_cast<float>(i / 9) * 1.4f - 7;
            o.transform().setPosition({x * 1.1f, y, static_cast<float>(i % 3) * 0.5f});
            auto& r = o.addComponent<eng::SpriteRenderer>();
            r.sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
            // The width is fixed and the height follows the picture's own proportions, so nothing
            // is stretched.
            r.size = {0.9f, 0.9f * r.sprite->size.y / r.sprite->size.x};
            r.sortingOrder = i % 4;
            // Every fifth sprite turns, 20 in all, at speeds from 20 to 115.
            if (i % 5 == 0) o.addComponent<Spinner>().speed = 20.0f + static_cast<float>(i);
        }
    });

    // The popup: a dimming mask, a panel, a scrolling list of 200 labels, 20 of them counting.
    int counter = 0;
    // Runs for each rendered frame and fills the draw list anew. Later entries lie over earlier
    // ones, so the order mask, panel, texts, bits has to be kept.
    engine.onRender.add([&] {
        auto& dl = engine.drawList();
        const eng::Screen& s = engine.screen();
        float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
        eng::DrawQuad mask;
        mask.corners[0] = {0, 0};
        mask.corners[1] = {W, 0};
        mask.corners[2] = {W, H};
        mask.corners[3] = {0, H};
        mask.color = {0, 0, 0, 0.5f};
        if (!without.count("mask")) dl.add(mask);
        // Starts as a copy of the mask, so a property added to the mask above carries over unless
        // it is set again here.
        eng::DrawQuad panel = mask;
        float px = W * 0.06f, py = H * 0.08f;
        panel.corners[0] = {px, py};
        panel.corners[1] = {W - px, py};
        panel.corners[2] = {W - px, H - py};
        panel.corners[3] = {px, H - py};
        panel.color = {0.98f, 0.96f, 0.9f, 1};
        panel.bottomColor = {0.9f, 0.85f, 0.75f, 1};
        if (!without.count("panel")) dl.add(panel);
        eng::DrawText title;
        title.text = "Warehouse <sprite=0> <color=#C0392B>Ledger</color>";
        title.rich = true;
        title.fontSize = 34;
        title.bold = true;
        title.outline = 2;
        title.box = {px, H - py - 60, W - 2 * px, 50};
        title.color = {1, 1, 1, 1};
        dl.add(title);
        // Added even when the labels are left out, as is the matching pop below; the two must stay
        // paired.
        dl.add(eng::DrawClipPush{{px + 10, py + 10, W - 2 * px - 20, H - 2 * py - 90}});
        // Fifty rows of four labels share the height left under the title. A window 1000 high has
        // py = 80, so a row is (1000 - 160 - 90) / 50 = 15 high.
        float rowH = (H - 2 * py - 90) / 50.0f;
        ++counter;
        for (int i = 0; i < (without.count("labels") ? 0 : 200); ++i) {
            int row = i / 4, col = i % 4;
            eng::DrawText t;
            // These 20 labels get a new text every frame, as a running counter would: label 10
            // reads "47 $" in the first frame and "84 $" in the second. The other 180 keep theirs.
            if (i % 10 == 0)
                t.text = std::to_string(counter * 37 + i) + " $";
            else
                t.text = "Item " + std::to_string(i) + (i % 3 == 0 ? " x2" : "");
            t.fontSize = 15 + static_cast<float>(i % 3) * 2;
            float cw = (W - 2 * px - 20) / 4;
            t.box = {px + 10 + static_cast<float>(col) * cw, H - py - 90 - rowH * (row + 1), cw,
                     rowH};
            t.color =
                i % 7 == 0 ? eng::Color{0.1f, 0.5f, 0.2f, 1} : eng::Color{0.2f, 0.2f, 0.25f, 1};
            t.align = col == 3 ? eng::TextAlign::Right : eng::TextAlign::Left;
            if (i % 25 == 0) {
                t.gradient = true;
                t.gradientTop = {1, 0.9f, 0.3f, 1};
                t.gradientBottom = {0.9f, 0.4f, 0.1f, 1};
            }
            dl.add(t);
        }
        dl.add(eng::DrawClipPop{});
        // Reward bits on their way from a circle into a counter: 48-pixel pictures, moving.
        for (int i = 0; i < bits; ++i) {
            // The flight repeats every 60 frames. At phase 0 the bits stand on a circle of radius
            // 150 around (0.5 W, 0.3 H); as the phase nears 1 the circle shrinks towards (0.8 W,
            // 0.9 H).
            const float phase = static_cast<float>(counter % 60) / 60.0f;
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(bits);
            const float cx = W * 0.5f + (1 - phase) * 150 * std::cos(a) + phase * W * 0.3f;
            const float cy = H * 0.3f + (1 - phase) * 150 * std::sin(a) + phase * H * 0.6f;
            eng::DrawQuad bit;
            // A plain pointer, so the sprites list must keep the picture alive for as long as
            // frames are drawn.
            bit.sprite = sprites[1].get();
            bit.corners[0] = {cx - 24, cy - 24};
            bit.corners[1] = {cx + 24, cy - 24};
            bit.corners[2] = {cx + 24, cy + 24};
            bit.corners[3] = {cx - 24, cy + 24};
            bit.color = {1, 1, 1, 1};
            dl.add(bit);
        }
    });

    // Processor time of the calling thread in milliseconds. Time spent asleep or on other threads
    // is not in it, so it can be well below the elapsed time.
    auto cpuNow = [] {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    };
    std::vector<double> frameMs, cpuMs;
    frameMs.reserve(static_cast<std::size_t>(frames));
    double firstFrameFromMain = 0;
    while (!engine.isQuitting() && window->framesDrawn() < static_cast<std::uint64_t>(frames)) {
        // Asked for before the step that draws the last frame, since the loop ends right after it.
        if (!screenshot.empty() && window->framesDrawn() + 1 == static_cast<std::uint64_t>(frames))
            window->requestScreenshot(screenshot);
        // The wait that holds the frame rate comes before both clocks are read, so the figures
        // show the work of a frame and not the pause between frames.
        double dt = window->waitForNextFrame(engine);
        auto t0 = Clock::now();
        double c0 = cpuNow();
        engine.step(dt);
        auto t1 = Clock::now();
        double c1 = cpuNow();
        // The first drawn frame carries one-off start-up work, so it goes into the start-up figure
        // and stays out of the percentiles. When every step draws, 600 frames therefore leave 599
        // samples.
        if (window->framesDrawn() == 1 && firstFrameFromMain == 0)
            firstFrameFromMain = std::chrono::duration<double>(t1 - mainStart).count();
        else {
            frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            cpuMs.push_back(c1 - c0);
        }
    }
    // Read before quit, while the window's drawer still stands as the last frame left it.
    const eng::DrawListRenderer::Stats& st = window->drawer()->stats();
    std::printf("last frame: %d copies, %d scaled, %d triangles, %d fills, %d texts, %d hidden\n",
                st.copies, st.scaled, st.triangles, st.fills, st.texts, st.hidden);
    engine.quit();

    std::printf("renderer: %s, window %dx%d\n", window->rendererName(), engine.screen().width,
                engine.screen().height);
    std::printf("start to first drawn frame: %.1f ms from main, %.1f ms from process start\n",
                firstFrameFromMain * 1000, (processAtMain + firstFrameFromMain) * 1000);
    std::printf("frames: %zu, frame time median %.2f ms, p90 %.2f ms, max %.2f ms\n",
                frameMs.size(), percentile(frameMs, 0.5), percentile(frameMs, 0.9),
                percentile(frameMs, 1.0));
    std::printf("processor time per frame (this thread): median %.2f ms\n", percentile(cpuMs, 0.5));
    return 0;
}
