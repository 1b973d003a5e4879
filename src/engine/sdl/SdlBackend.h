#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/Math.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/WindowOptions.h"

namespace eng {

class DrawList;
class DrawListRenderer;
class FontSet;
class SpriteTextures;
class TextRenderer;

// The window: an SDL window and renderer, the pointer (mouse or first finger, y flipped to
// point up), the app's pause, resume and quit, and the drawing of each frame's draw list.
// Frames are capped at 60 per second and drop to a few per second while the picture stays the
// same and no input arrives, waking at once on input.
class SdlBackend : public Backend {
public:
    // Opens the window; check ok() (the reason is logged when it fails).
    explicit SdlBackend(WindowOptions options);
    ~SdlBackend() override;

    bool ok() const { return renderer_ != nullptr; }
    bool headless() const override { return false; }
    void attach(Engine& engine) override;
    void pollEvents(Engine& engine) override;
    void render(Engine& engine) override;
    double waitForNextFrame(Engine& engine) override;
    bool requestScreenshot(const std::filesystem::path& file) override;
    // The page was hidden (true) or shown again: pauses or resumes the game like the window's
    // own events do.
    void setPageHidden(Engine& engine, bool hidden);

    // Outcome of the last screenshot: nullopt while none was taken since the request.
    std::optional<bool> screenshotResult() const { return screenshotResult_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    bool idle() const { return idle_; }
    // Seconds from the backend's creation to the first presented frame (0 before it).
    double firstFrameSeconds() const { return firstFrameSeconds_; }
    // How the last frame was drawn (null before the first).
    const DrawListRenderer* drawer() const { return drawer_.get(); }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const char* rendererName() const;

private:
    using Clock = std::chrono::steady_clock;
    enum PauseReason : unsigned { kMinimized = 1, kHidden = 2, kUnfocused = 4, kBackground = 8 };

    void updateScreen(Engine& engine);
    void setPauseReason(Engine& engine, unsigned reason, bool on);
    Vec2 toScreen(float windowX, float windowY) const;
    static std::uint64_t hashFrame(const DrawList& list);

    WindowOptions options_;
    std::shared_ptr<SdlLibraries> libs_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<FontSet> fonts_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<DrawListRenderer> drawer_;
    int pixelW_ = 0, pixelH_ = 0;  // drawable size
    int windowW_ = 0, windowH_ = 0;

    unsigned pauseReasons_ = 0;
    bool pausedByWindow_ = false;
    std::optional<std::int64_t> primaryFinger_;

    Clock::time_point created_;
    std::optional<Clock::time_point> lastFrame_;
    Clock::time_point lastInput_, lastChange_;
    std::uint64_t lastHash_ = 0;
    int changedInARow_ = 0;
    bool idle_ = false;

    std::filesystem::path screenshotFile_;
    std::optional<bool> screenshotResult_;
    std::uint64_t framesDrawn_ = 0;
    double firstFrameSeconds_ = 0;
};

// Opens the game window; null (with the reason logged) when there is no display.
std::unique_ptr<SdlBackend> makeSdlBackend(const WindowOptions& options = {});

}  // namespace eng
