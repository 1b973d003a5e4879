#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

int checkContent(const std::filesystem::path& folder) {
    auto dir = smokestack::resolveContentDir(folder);
    auto content = smokestack::loadGameContent(dir);
    if (!content->ok()) {
        std::fprintf(stderr, "%zu content error(s) in %s\n", content->errors().size(), dir.c_str());
        return EXIT_FAILURE;
    }
    std::printf("content ok: %zu assets in %s\n", content->names().size(), dir.c_str());
    return EXIT_SUCCESS;
}

int runHeadless(const smokestack::Options& options) {
    auto contentDir = smokestack::resolveContentDir(options.contentDir);
    auto content = smokestack::loadGameContent(contentDir);
    if (!content->ok()) {
        std::fputs("smokestack: refusing to start with content errors\n", stderr);
        return EXIT_FAILURE;
    }
    eng::EngineConfig config;
    config.dataDir = options.dataDir.empty() ? eng::defaultDataDir() : options.dataDir;
    config.clock = std::make_unique<eng::SystemUtcClock>(options.clockOffsetSeconds);
    config.seed = options.seed.value_or(0);
    config.contentDir = contentDir;
    eng::Engine engine(std::move(config));
    engine.time().setTimeScale(static_cast<float>(options.timeScale));
    engine.time().setTargetFrameRate(60);
    engine.loadScene([](eng::Scene&) {});
    eng::log::infof("Headless run in {0}", engine.dataDir().string());
    double seconds = options.simSeconds.value_or(0);
    engine.runFor(seconds);
    engine.quit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = smokestack::Options::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "smokestack: %s\n\n%s", error.c_str(),
                     smokestack::Options::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(smokestack::Options::usage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (options->checkContent) return checkContent(*options->checkContent);
    if (!options->headless) {
        std::fputs("smokestack: the window front end is not built yet; run with --headless\n",
                   stderr);
        return EXIT_FAILURE;
    }
    return runHeadless(*options);
}
