#include "engine/sdl/WindowApp.h"

#include "engine/Log.h"

namespace eng {

int runWindowed(Engine& engine, const WindowOptions& options) {
    auto* window = dynamic_cast<SdlBackend*>(&engine.backend());
    if (!window || !window->ok()) {
        log::error("runWindowed needs an engine made with the window backend");
        return 1;
    }
    const auto wanted = static_cast<std::uint64_t>(options.frames > 0 ? options.frames : 0);
    bool shoot = wanted > 0 && !options.screenshot.empty();
    bool requested = false;
    while (!engine.isQuitting()) {
        if (shoot && !requested && window->framesDrawn() + 1 >= wanted) {
            window->requestScreenshot(options.screenshot);
            requested = true;
        }
        double dt = window->waitForNextFrame(engine);
        engine.step(dt);
        if (wanted > 0 && window->framesDrawn() >= wanted) break;
    }
    engine.quit();
    if (shoot) return window->screenshotResult().value_or(false) ? 0 : 1;
    return 0;
}

}  // namespace eng
