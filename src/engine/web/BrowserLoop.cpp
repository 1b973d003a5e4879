#include "engine/web/BrowserLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/WindowApp.h"

namespace eng {

namespace {

struct Loop {
    std::unique_ptr<Engine> engine;
    WindowOptions options;
    std::shared_ptr<void> keep;
    SdlBackend* window = nullptr;
    double lastFrameMs = -1;  // < 0: the next frame is the first after a start or a pause
    std::vector<double> frameMs;
    std::vector<double> measured;  // for smokestack_frame_times
    bool firstFrameAnnounced = false;
    bool frameTimesPrinted = false;
    std::uint64_t syncedPrefWrites = 0;
    std::uint64_t syncedFileWrites = 0;
};

Loop* g_loop = nullptr;

// Copies the data folder to the browser's storage (IndexedDB); the page queues a copy asked for
// while one runs.
void syncStorage(Loop& loop) {
    loop.syncedPrefWrites = loop.engine->prefs().diskWrites();
    loop.syncedFileWrites = files::writeCount();
    EM_ASM({
        if (Module.smokestackSyncStorage) Module.smokestackSyncStorage();
    });
}

void frame(void*) {
    Loop& loop = *g_loop;
    const double now = emscripten_get_now();
    const double dt = loop.lastFrameMs < 0 ? 1.0 / 60 : (now - loop.lastFrameMs) / 1000.0;
    loop.lastFrameMs = now;
    loop.engine->step(dt);
    const double workMs = emscripten_get_now() - now;
    const std::uint64_t drawn = loop.window->framesDrawn();

    if (drawn > 0 && !loop.firstFrameAnnounced) {
        loop.firstFrameAnnounced = true;
        syncStorage(loop);  // the files the start wrote (records, a bad copy moved aside)
        EM_ASM({
            if (Module.smokestackFirstFrame) Module.smokestackFirstFrame();
        });
    }
    if (drawn > 1 && loop.measured.size() < 100000) loop.measured.push_back(workMs);
    // The first frame builds the scene and rasterises the sprites: it counts apart.
    if (loop.options.frameTimes && drawn > 1 && !loop.frameTimesPrinted)
        loop.frameMs.push_back(workMs);
    if (loop.options.frameTimes && loop.options.frames > 0 && !loop.frameTimesPrinted &&
        drawn >= static_cast<std::uint64_t>(loop.options.frames)) {
        loop.frameTimesPrinted = true;
        printFrameTimes(std::move(loop.frameMs), loop.window->firstFrameSeconds());
    }
    // The same schedule as the desktop's disk: right after the store's flush (at most once a
    // second while something changed) and after a record file was written.
    if (loop.engine->prefs().diskWrites() != loop.syncedPrefWrites ||
        files::writeCount() != loop.syncedFileWrites)
        syncStorage(loop);
}

}  // namespace

Engine* browserEngine() {
    return g_loop ? g_loop->engine.get() : nullptr;
}

void runInBrowser(std::unique_ptr<Engine> engine, const WindowOptions& options,
                  std::shared_ptr<void> keep) {
    auto* window = dynamic_cast<SdlBackend*>(&engine->backend());
    if (!window || !window->ok()) {
        log::error("runInBrowser needs an engine made with the window backend");
        return;
    }
    // The page found no storage it may keep (a private window, storage switched off).
    if (const char* problem = std::getenv("SMOKESTACK_WEB_STORAGE_PROBLEM"); problem && *problem)
        engine->storage().reportNotKept(problem);
    g_loop = new Loop{std::move(engine), options, std::move(keep), window};
    // Frames at the browser's animation rate (the display's), none while the page is hidden.
    emscripten_set_main_loop_arg(frame, nullptr, 0, 0);
}

}  // namespace eng

extern "C" EMSCRIPTEN_KEEPALIVE const char* smokestack_frame_times(int restart) {
    static std::string result;
    result.clear();
    if (!eng::g_loop) return result.c_str();
    std::vector<double>& ms = eng::g_loop->measured;
    if (!ms.empty()) {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double q) {
            return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * sorted.size()))];
        };
        result = eng::format("{0} {1} {2} {3}", sorted.size(), at(0.5), at(0.9), sorted.back());
    }
    if (restart) ms.clear();
    return result.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void smokestack_page_visibility(int hidden) {
    using namespace eng;
    if (!g_loop) return;
    Loop& loop = *g_loop;
    loop.window->setPageHidden(*loop.engine, hidden != 0);
    if (hidden) {
        syncStorage(loop);  // the pause flushed the store: a hidden page may be closed unasked
    } else {
        loop.lastFrameMs = -1;  // the time away was replayed, not run as one long frame
    }
}
