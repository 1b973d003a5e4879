/*
 * Runs the engine in an SDL window: opens the window and renderer, turns SDL events into engine
 * input and pauses, draws each frame's command list and paces the frames. The constructor opens
 * what it can and stops at the first failure; attach() then gives the engine its services and
 * builds the drawing objects, without which render() does nothing. pollEvents() and render() leave
 * behind the time of the last input and whether the picture is still, and waitForNextFrame() uses
 * the resulting idle flag to lower the frame rate. Positions handed to the engine are y-up output
 * pixels, while SDL's are y-down.
 */
#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <variant>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldRenderer.h"
#ifndef __EMSCRIPTEN__
#include "engine/sdl/DesktopNotifications.h"
#endif
#include "engine/sdl/DrawListRenderer.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextRenderer.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/WebHaptics.h"
#endif

namespace eng {

namespace {

constexpr double kQuietInputSeconds = 1.0;
constexpr double kStillPictureSeconds = 0.5;
// While paused the loop still wakes about five times a second when no event arrives.
constexpr int kPausedWaitMs = 200;
constexpr Color kNoCameraBackground{0.2f, 0.25f, 0.3f, 1};

// FNV-1a over the bytes of the values that make up a frame.
class FrameHash {
public:
    // The result depends on the order of the bytes, so the same values fed in another order give
    // another hash.
    void bytes(const void* data, std::size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        // Hashes the object's raw bytes, so it suits only types without padding, whose stray bytes
        // could differ between equal values. Colours and rectangles go through the functions
        // below, which copy their fields into a plain float array first.
        bytes(&v, sizeof v);
    }
    void color(const Color& c) {
        const float f[4] = {c.r, c.g, c.b, c.a};
        bytes(f, sizeof f);
    }
    void rect(const Rect& r) {
        const float f[4] = {r.x, r.y, r.w, r.h};
        bytes(f, sizeof f);
    }
    std::uint64_t result() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// True when the renderer draws through an OpenGL that is itself a software rasteriser.
bool openGlDrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing six characters also accepts the OpenGL ES renderers, whose names begin the same
    // way.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program need not link to an OpenGL library. The call needs a
    // current OpenGL context, which is why this runs only after the renderer has been created.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (SDL_strstr(name, soft)) return true;
    return false;
}

}  // namespace

// Fingerprints the frame so that render() can tell whether the picture changed without keeping the
// previous list. A field that affects the picture but is left out here would let the frame rate
// drop while that field is changing.
std::uint64_t SdlBackend::hashFrame(const DrawList& list) {
    FrameHash h;
    for (const DrawCommand& command : list.commands()) {
        std::size_t kind = command.index();
        // The kind goes in first, so commands with no branch below still count through their
        // position and number.
        h.value(kind);
        if (const auto* q = std::get_if<DrawQuad>(&command)) {
            h.value(q->sprite);
            for (const Vec2& c : q->corners) {
                h.value(c.x);
                h.value(c.y);
            }
            const float uv[4] = {q->uvMin.x, q->uvMin.y, q->uvMax.x, q->uvMax.y};
            h.bytes(uv, sizeof uv);
            h.color(q->color);
            h.color(q->bottomColor);
        } else if (const auto* t = std::get_if<DrawText>(&command)) {
            h.bytes(t->text.data(), t->text.size());
            h.value(t->rich);
            h.value(t->fontSize);
            h.rect(t->box);
            h.value(t->align);
            h.value(t->valign);
            h.value(t->wrap);
            h.color(t->color);
            h.value(t->gradient);
            h.color(t->gradientTop);
            h.color(t->gradientBottom);
            h.value(t->bold);
            h.value(t->outline);
        } else if (const auto* c = std::get_if<DrawClipPush>(&command)) {
            h.rect(c->rect);
        }
    }
    return h.result();
}

SdlBackend::SdlBackend(WindowOptions options)
    : options_(std::move(options)), libs_(SdlLibraries::acquire()), created_(Clock::now()) {
    // Starting both clocks now keeps the first moments at the full frame rate, as if input had
    // just arrived.
    lastInput_ = lastChange_ = created_;
#ifdef __EMSCRIPTEN__
    // In a web page: the canvas takes the size the page's style sheet gives it (times the
    // device's pixel ratio), frames come at the browser's animation rate, and the page's own
    // lifecycle pauses and resumes the game.
    options_.fitToDisplay = false;
    options_.vsync = false;
    options_.resizable = true;
    options_.pauseOnFocusLoss = false;
    options_.pauseOnWindowEvents = false;
#endif
    // Fingers arrive as finger events; the copies SDL makes of them as mouse events are
    // ignored, and the mouse makes no finger events.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Drawing in software: hand the pixels straight to the display rather than through an
    // OpenGL texture (which, on a display without a graphics card, is a second software
    // renderer).
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // Default priority leaves a value set by the user, for instance through the environment, in
    // force.
    if (driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::errorf("Cannot open the window: {0}", SDL_GetError());
        return;
    }
    // Tells the destructor that the video subsystem has to be closed; the early returns below rely
    // on it to clean up.
    video_ = true;

    int w = std::max(1, options_.width), h = std::max(1, options_.height);
    SDL_Rect usable;
    if (options_.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200 &&
        h > usable.h - 48) {
        // Both sides shrink by the same factor, keeping the proportions. A 720x1280 window on a
        // display with 800 usable pixels of height gets 752 / 1280 = 0.5875, so it opens at
        // 423x752.
        float fit = static_cast<float>(usable.h - 48) / static_cast<float>(h);
        w = std::max(1, static_cast<int>(std::lround(w * fit)));
        h = std::max(1, static_cast<int>(std::lround(h * fit)));
        log::infof("The display is small: window shrunk to {0}x{1}", w, h);
    }
    // With high DPI allowed, the output may have more pixels than the window has units, so the two
    // sizes are tracked separately.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options_.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        log::errorf("Cannot open the window: {0}", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    renderer_ = SDL_CreateRenderer(window_, -1, options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Checked only when no driver was asked for: an explicit choice of OpenGL is kept even if it
    // draws in software.
    if (renderer_ && !driver && openGlDrawsInSoftware(renderer_)) {
        // No graphics card (a virtual display, a plain virtual machine): OpenGL would draw in
        // software on several threads, slower than SDL's own software renderer.
        log::info("OpenGL draws in software here; using the software renderer");
        SDL_DestroyRenderer(renderer_);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Covers a failure of either attempt above, such as a machine with no accelerated driver.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log::errorf("Cannot draw in the window: {0}", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
    log::infof("Window {0}x{1} ({2}x{3} pixels), drawing with {4}", windowW_, windowH_, pixelW_,
               pixelH_, rendererName());
}

SdlBackend::~SdlBackend() {
    // The order matters: the drawer holds references to the text and sprite objects, the text
    // renderer was given the sprites, and their textures must go before the renderer that made
    // them. Each handle is tested because the constructor may have stopped halfway.
    drawer_.reset();
    text_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "none";
}

void SdlBackend::attach(Engine& engine) {
    std::filesystem::path content = engine.contentDir();
    if (content.empty()) content = SpriteLibrary::shared().root();
    // Shared by the text metrics and the text renderer, so text is measured with the same fonts it
    // is drawn with. Metrics and sound are set up even when there is no renderer.
    fonts_ = std::make_shared<FontSet>(content);
    engine.setTextMetrics(std::make_unique<SdlTextMetrics>(fonts_));
    if (options_.audio) engine.setAudio(std::make_unique<SdlAudio>(content));
#ifdef __EMSCRIPTEN__
    engine.setHaptics(std::make_unique<WebHaptics>());
#endif
    if (renderer_) {
        sprites_ = std::make_unique<SpriteTextures>(renderer_, content);
        text_ = std::make_unique<TextRenderer>(renderer_, fonts_, *sprites_);
        drawer_ = std::make_unique<DrawListRenderer>(renderer_, *sprites_, *text_);
    }
    WorldRenderer::install(engine);
    // Gives the engine its real screen size before the first frame rather than at the first resize
    // event.
    updateScreen(engine);
    // The device as SDL sees it: its platform and, for the model, the machine's own name or
    // else its processor count and memory.
    DeviceInfo device = engine.device();
    // Keeps the part from the first space on: "Linux 6.1" leaves " 6.1", to which SDL's platform
    // name is prefixed. Without a space, find() returns npos, the min() caps it at the length and
    // the result is empty.
    const std::string release = device.os.substr(std::min(device.os.find(' '), device.os.size()));
    device.os = std::string(SDL_GetPlatform()) + release;
    if (device.model.empty() || device.model == "unknown")
        device.model = std::to_string(SDL_GetCPUCount()) + " CPUs, " +
                       std::to_string(SDL_GetSystemRAM()) + " MB";
    engine.setDevice(std::move(device));
#ifndef __EMSCRIPTEN__
    engine.notifications().setPresenter(makeDesktopNotifications());
#endif
}

void SdlBackend::updateScreen(Engine& engine) {
    if (!renderer_) return;
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
    Screen& s = engine.screen();
    s.width = pixelW_;
    s.height = pixelH_;
    s.safeArea = {0, 0, static_cast<float>(pixelW_), static_cast<float>(pixelH_)};
    // Output pixels per window unit: a window 360 wide with 720 pixels gives 2. A zero width falls
    // back to 1 instead of dividing by zero.
    s.dpiScale = windowW_ > 0 ? static_cast<float>(pixelW_) / static_cast<float>(windowW_) : 1;
}

Vec2 SdlBackend::toScreen(float windowX, float windowY) const {
    // Scales window units to pixels, then flips y. In a 360x640 window with 720x1280 pixels, the
    // point (90, 160) becomes (180, 1280 - 320) = (180, 960).
    float sx = windowW_ > 0 ? static_cast<float>(pixelW_) / static_cast<float>(windowW_) : 1;
    float sy = windowH_ > 0 ? static_cast<float>(pixelH_) / static_cast<float>(windowH_) : 1;
    return {windowX * sx, static_cast<float>(pixelH_) - windowY * sy};
}

void SdlBackend::setPauseReason(Engine& engine, unsigned reason, bool on) {
    // Opening a window sends shown, hidden and focus events of its own: the app's lifecycle
    // starts with the first drawn frame.
    if (framesDrawn_ == 0) return;
    // Each reason is one bit, and the engine resumes only when the last is cleared: a window both
    // minimized and unfocused stays paused after being restored until it regains focus. If the
    // game was already paused when the first reason came, pausedByWindow_ stays false and clearing
    // the reasons does not resume it.
    pauseReasons_ = on ? (pauseReasons_ | reason) : (pauseReasons_ & ~reason);
    if (pauseReasons_ != 0 && !engine.paused()) {
        engine.pause();
        pausedByWindow_ = true;
    } else if (pauseReasons_ == 0 && pausedByWindow_) {
        pausedByWindow_ = false;
        engine.resume();
    }
}

void SdlBackend::setPageHidden(Engine& engine, bool hidden) {
    // Shares its bit with the window's hidden and shown events, so whichever comes last decides.
    setPauseReason(engine, kHidden, hidden);
}

void SdlBackend::pollEvents(Engine& engine) {
    if (!renderer_) return;
    const bool windowPauses = options_.pauseOnWindowEvents;
    // A run with a set number of frames must not stall because another window has the focus.
    bool focusPauses = windowPauses && options_.pauseOnFocusLoss && options_.frames <= 0;
    Input& input = engine.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                engine.requestQuit();
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                setPauseReason(engine, kBackground, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setPauseReason(engine, kBackground, false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        engine.requestQuit();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (windowPauses) setPauseReason(engine, kMinimized, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (windowPauses) setPauseReason(engine, kMinimized, false);
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        if (windowPauses) setPauseReason(engine, kHidden, true);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        if (windowPauses) setPauseReason(engine, kHidden, false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (focusPauses) setPauseReason(engine, kUnfocused, true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        // Needs no option check, since clearing a reason that was never set
                        // changes nothing.
                        setPauseReason(engine, kUnfocused, false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        updateScreen(engine);
                        break;
                    default:
                        break;
                }
                // Window events count as activity too, so the picture runs at the full rate for a
                // while after a resize or a focus change.
                lastInput_ = Clock::now();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.moveTo(
                    toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                lastInput_ = Clock::now();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Leaves the switch before lastInput_ is touched, so other buttons do not end the
                // idle state here.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                Vec2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    input.press(p);
                else
                    input.release(p);
                lastInput_ = Clock::now();
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float amount = e.wheel.preciseY;
                // With the system's reversed scrolling SDL reports the opposite sign; negating it
                // gives input.scroll() one direction in both settings.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
                input.scroll(amount);
                lastInput_ = Clock::now();
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window from 0 to 1, so they are scaled by
                // the pixel size directly instead of through toScreen(). On 720x1280 pixels, (0.5,
                // 0.25) becomes (360, 960).
                Vec2 p{e.tfinger.x * static_cast<float>(pixelW_),
                       static_cast<float>(pixelH_) * (1 - e.tfinger.y)};
                std::int64_t id = e.tfinger.fingerId;
                // The engine sees a single pointer: the first finger down owns it until lifted,
                // and the others only count as activity. A finger already down does not take over
                // when the first one leaves; a new touch is needed.
                if (e.type == SDL_FINGERDOWN && !primaryFinger_) {
                    primaryFinger_ = id;
                    input.press(p);
                } else if (primaryFinger_ && *primaryFinger_ == id) {
                    if (e.type == SDL_FINGERUP) {
                        input.release(p);
                        primaryFinger_.reset();
                    } else {
                        input.moveTo(p);
                    }
                }
                lastInput_ = Clock::now();
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys are not passed to the input object; they only keep the frame rate up.
                lastInput_ = Clock::now();
                break;
            default:
                break;
        }
    }
}

void SdlBackend::render(Engine& engine) {
    if (!drawer_) return;
    sprites_->beginFrame();
    text_->beginFrame();
    Color bg = Camera::main() ? Camera::main()->backgroundColor : kNoCameraBackground;
    // Maps 0 to 1 onto 0 to 255 with rounding and clamping: 0.5 gives 128, 1.7 gives 255, and
    // negative values or NaN give 0.
    auto byte = [](float v) {
        return v > 0 ? static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255)) : Uint8{0};
    };
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    drawer_->draw(engine.drawList(), pixelW_, pixelH_);

    // Idle bookkeeping: a still picture and no input for a while lower the frame rate; two
    // changed frames in a row (something moves) raise it again.
    auto now = Clock::now();
    std::uint64_t hash = hashFrame(engine.drawList());
    // The first frame has no earlier hash to compare with, so it counts as changed.
    if (framesDrawn_ == 0 || hash != lastHash_) {
        ++changedInARow_;
        lastChange_ = now;
    } else {
        changedInARow_ = 0;
    }
    lastHash_ = hash;
    bool quiet = std::chrono::duration<double>(now - lastInput_).count() >= kQuietInputSeconds;
    // Becoming idle takes 1 second without input and half a second without change; leaving takes
    // input or two changed frames in a row. A counter that changes once a second therefore alters
    // single frames and does not end the idle state. Runs with a set number of frames are never
    // idle.
    if (options_.frames > 0)
        idle_ = false;
    else if (idle_)
        idle_ = quiet && changedInARow_ < 2;
    else
        idle_ = quiet &&
                std::chrono::duration<double>(now - lastChange_).count() >= kStillPictureSeconds;

    // Has to come before the present call, after which the contents of the back buffer are no
    // longer defined. The request is cleared even on failure, so it is tried once.
    if (!screenshotFile_.empty()) {
        std::string error;
        bool saved = saveScreenshot(renderer_, screenshotFile_, &error);
        if (saved)
            log::infof("Screenshot saved to {0}", screenshotFile_.string());
        else
            log::errorf("Cannot save the screenshot {0}: {1}", screenshotFile_.string(), error);
        screenshotResult_ = saved;
        screenshotFile_.clear();
    }
    SDL_RenderPresent(renderer_);
    // Once this count leaves zero, setPauseReason() begins to act on window events.
    if (framesDrawn_++ == 0)
        firstFrameSeconds_ = std::chrono::duration<double>(Clock::now() - created_).count();
}

bool SdlBackend::requestScreenshot(const std::filesystem::path& file) {
    if (!renderer_ || file.empty()) return false;
    // Only records the request: the next render() writes the file and sets the result, which stays
    // empty until then. A second request before that frame replaces the first.
    screenshotFile_ = file;
    screenshotResult_.reset();
    return true;
}

double SdlBackend::waitForNextFrame(Engine& engine) {
    auto now = Clock::now();
    int fps = std::max(1, options_.maxFps);
    // There is no earlier frame to measure from, so the nominal step is returned without waiting,
    // such as 1/60 s at 60 frames per second.
    if (!lastFrame_) {
        lastFrame_ = now;
        return 1.0 / fps;
    }
    if (engine.paused()) {
        // The null pointer leaves the event in the queue for pollEvents() to handle.
        SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
    } else {
        // The lowest limit wins: a maximum of 60, an idle rate of 10 and a target of 30 give 10
        // while idle and 30 otherwise. A target of 0 or less sets no limit.
        if (idle_) fps = std::max(1, std::min(fps, options_.idleFps));
        int target = engine.time().targetFrameRate();
        if (target > 0) fps = std::min(fps, target);
        // Counted from the end of the previous wait, so time spent on the frame is included: at 60
        // frames per second, 10 ms of work leaves about 6.7 ms to sleep.
        auto deadline = *lastFrame_ + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / fps));
        if (now < deadline) {
            if (idle_) {
                // Sleeps in the event queue: any input ends the wait at once.
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
                // The cast drops the fraction, so 1 is added to avoid waking before the deadline:
                // 6.7 ms waits 7.
                SDL_WaitEventTimeout(nullptr, static_cast<int>(ms.count()) + 1);
            } else {
                std::this_thread::sleep_until(deadline);
            }
        }
    }
    now = Clock::now();
    // The step is the time that really passed, not the nominal one, so a late frame yields a
    // longer step.
    double dt = std::chrono::duration<double>(now - *lastFrame_).count();
    lastFrame_ = now;
    return dt;
}

std::unique_ptr<SdlBackend> makeSdlBackend(const WindowOptions& options) {
    auto backend = std::make_unique<SdlBackend>(options);
    // Returning null destroys the partly opened backend, whose destructor releases whatever was
    // created.
    if (!backend->ok()) return nullptr;
    return backend;
}

}  // namespace eng
