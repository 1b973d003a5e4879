#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AutoplayRun.h"
#include "app/GameContent.h"
#include "app/Options.h"
#include "app/ScenarioRunner.h"
#include "app/scene/GameScene.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ads/LocalAdService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldRenderer.h"
#include "engine/sdl/WindowApp.h"
#include "persistence/DataManager.h"
#include "persistence/SaveTransfer.h"
#include "ui/SettingsSaveFiles.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/ui/UiTestDriver.h"
#include "engine/web/BrowserLoop.h"
#include "engine/web/WebSaveFiles.h"
#endif
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace {

#ifdef __EMSCRIPTEN__
// The page's test hook (smokestack_scenario): scenario lines run on the running game.
std::unique_ptr<smokestack::ScenarioRunner> g_pageScenario;
#endif

int checkContent(const std::filesystem::path& folder) {
    auto dir = smokestack::resolveContentDir(folder);
    eng::SpriteLibrary::shared().setRoot(dir);
    auto content = smokestack::loadGameContent(dir);
    if (!content->ok()) {
        std::fprintf(stderr, "%zu content error(s) in %s\n", content->errors().size(), dir.c_str());
        return EXIT_FAILURE;
    }
    std::printf("content ok: %zu assets in %s\n", content->names().size(), dir.c_str());
    return EXIT_SUCCESS;
}

// --export-save and --import-save: the data folder's game opened without a scene, written out
// or replaced, then closed.
int transferSave(const smokestack::Options& options) {
    eng::EngineConfig config;
    config.dataDir = options.dataDir.empty() ? eng::defaultDataDir() : options.dataDir;
    config.clock = std::make_unique<eng::SystemUtcClock>(options.clockOffsetSeconds);
    eng::Engine engine(std::move(config));
    if (!engine.prefs().persistent()) {
        std::fprintf(stderr, "smokestack: %s\n", engine.storage().message().c_str());
        return EXIT_FAILURE;
    }
    smokestack::DataManager::Open();
    const bool exporting = !options.exportSave.empty();
    const auto outcome = exporting ? smokestack::SaveTransfer::Export(options.exportSave)
                                   : smokestack::SaveTransfer::Import(options.importSave);
    std::fprintf(outcome.ok ? stdout : stderr, "%s\n", outcome.message.c_str());
    engine.prefs().flush();
    smokestack::DataManager::ResetStatics();
    return outcome.ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const smokestack::Options& options) {
    const auto contentDir = smokestack::resolveContentDir(options.contentDir);
    eng::SpriteLibrary::shared().setRoot(contentDir);
    auto content = smokestack::loadGameContent(contentDir);
    if (!content->ok()) {
        std::fputs("smokestack: refusing to start with content errors\n", stderr);
        return EXIT_FAILURE;
    }

    eng::WindowOptions window;
    window.screenshot = options.screenshot;
    window.frames = options.frames;
    window.frameTimes = options.frameTimes;
    if (options.windowWidth > 0) {
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        window.fitToDisplay = false;
    }
    eng::EngineConfig config;
    config.dataDir = options.dataDir.empty() ? eng::defaultDataDir() : options.dataDir;
    config.clock = std::make_unique<eng::SystemUtcClock>(options.clockOffsetSeconds);
    config.seed = options.seed.value_or(0);
    config.contentDir = contentDir;
    if (!options.headless) {
        auto backend = eng::makeSdlBackend(window);
        if (!backend) {
            std::fputs("smokestack: no window could be opened (no display?); try --headless\n",
                       stderr);
            return EXIT_FAILURE;
        }
        config.backend = std::move(backend);
    }
    auto enginePtr = std::make_unique<eng::Engine>(std::move(config));
    eng::Engine& engine = *enginePtr;
    engine.time().setTimeScale(static_cast<float>(options.timeScale));
    // House ads are cards on screen (headless too, where a scenario can close them); flaky
    // loads show their ads as cards only in a window.
    const eng::AdMode ads = options.adMode();
    const bool cards = ads == eng::AdMode::HouseAds || !options.headless;
    engine.setAds(std::make_unique<eng::LocalAdService>(ads, options.seed.value_or(0), cards));
    if (options.headless && options.windowWidth > 0) {
        eng::Screen& screen = engine.screen();
        screen.width = options.windowWidth;
        screen.height = options.windowHeight;
        screen.safeArea = {0, 0, static_cast<float>(screen.width),
                           static_cast<float>(screen.height)};
    }
    eng::EventSystem::install(engine);
    eng::UiRenderer::install(engine);
    eng::WorldRenderer::install(engine);

#ifdef __EMSCRIPTEN__
    // In a page the settings dialog's export downloads the save file (not kept in the page's
    // storage) and its import opens the browser's file picker.
    smokestack::SettingsSaveFiles::offerFile = [](const std::filesystem::path& file) {
        eng::web::offerDownload(file);
        eng::files::remove(file);
    };
    smokestack::SettingsSaveFiles::pickFile = [](auto done) {
        eng::web::pickFile("/tmp/import.smokesave", std::move(done));
    };
#endif
    smokestack::scene::GameSceneOptions sceneOptions;
    sceneOptions.infiniteMoney = options.infiniteMoney;
    // Kept for reloads of the scene, which may come after this function returned (in a page).
    engine.loadScene([gameContent = content.get(), sceneOptions](eng::Scene& scene) {
        smokestack::scene::buildGameScene(scene, *gameContent, sceneOptions);
    });
    if (engine.storage().kept())
        eng::log::infof("Smokestack running; data in {0}", engine.dataDir().string());
    else
        eng::log::infof("Smokestack running without saving; data folder {0}",
                        engine.dataDir().string());

    int status = EXIT_SUCCESS;
    if (!options.scenario.empty()) {
        smokestack::ScenarioRunner runner(engine, content.get());
        runner.screenshot = [&](const std::filesystem::path& file) {
            return engine.backend().requestScreenshot(file);
        };
        auto result = runner.runFile(options.scenario);
        if (result.ok) {
            std::printf("scenario passed: %s\n", options.scenario.c_str());
        } else {
            std::fprintf(stderr, "scenario failed: %s\n", result.failure().c_str());
            status = EXIT_FAILURE;
        }
    } else if (options.headless) {
        engine.runFor(options.simSeconds.value_or(0));
    } else {
#ifdef __EMSCRIPTEN__
        // The browser runs the frames from here on, after main has returned.
        g_pageScenario = std::make_unique<smokestack::ScenarioRunner>(engine, content.get());
        eng::runInBrowser(std::move(enginePtr), window, std::shared_ptr<void>(std::move(content)));
        return EXIT_SUCCESS;
#else
        status = eng::runWindowed(engine, window);
#endif
    }
    engine.quit();
    return status;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// Runs scenario lines (README: Scenarios) on the game running in the page, between two of its
// frames: the browser tests' way to check what the game holds. Returns "" when every line held,
// else the failure ("line N: ..."). The text returned stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* smokestack_scenario(const char* text) {
    static std::string result;
    if (!g_pageScenario) return "the game is not running";
    auto outcome = g_pageScenario->runText(text ? text : "");
    result = outcome.ok ? std::string() : outcome.failure();
    return result.c_str();
}

// Where the object at PATH is drawn, as "X Y" in the page's pixels from the canvas's top left
// corner (the browser tests tap there); "" when it is missing or off screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* smokestack_screen_point(const char* path) {
    static std::string result;
    result.clear();
    eng::Engine* engine = eng::browserEngine();
    if (!engine || !path) return result.c_str();
    auto point = eng::UiTestDriver(*engine).screenCenter(path);
    if (!point) return result.c_str();
    const eng::Screen& screen = engine->screen();
    const float ratio = screen.dpiScale > 0 ? screen.dpiScale : 1;
    result = eng::format("{0} {1}", point->x / ratio,
                         (static_cast<float>(screen.height) - point->y) / ratio);
    return result.c_str();
}
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = smokestack::Options::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "smokestack: %s\n\n%s", error.c_str(),
                     smokestack::Options::usage().c_str());
        return 2;
    }
    eng::log::setEchoInfo(options->verbose);
    if (options->help) {
        std::fputs(smokestack::Options::usage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (options->checkContent) return checkContent(*options->checkContent);
    if (!options->exportSave.empty() || !options->importSave.empty()) {
        if (!options->exportSave.empty() && !options->importSave.empty()) {
            std::fputs("smokestack: --export-save and --import-save go one at a time\n", stderr);
            return 2;
        }
        return transferSave(*options);
    }
    if (options->autoplay) return smokestack::runAutoplay(*options);
    return run(*options);
}
