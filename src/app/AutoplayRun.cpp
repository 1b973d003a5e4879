/*
 * Plays a whole game without a window and reports its pacing. runAutoplay checks the options,
 * loads the content, picks a strategy and perhaps a session pattern, builds the scene, and passes
 * the engine with its clock to play, which steps frames until the asked time is over. The pacing
 * recorder is a component of that scene, and both reports read from it, so they are made while the
 * engine still exists. The log copy and the removal of a temporary data folder come last, once the
 * engine is gone.
 */
#include "app/AutoplayRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "app/Options.h"
#include "app/scene/GameScene.h"
#include "app/autoplay/IdleAutoPlayer.h"
#include "app/autoplay/AutoPlayKinds.h"
#include "app/autoplay/AutoPlayStrategy.h"
#include "app/autoplay/PacingRecorder.h"
#include "app/autoplay/PacingReport.h"
#include "app/autoplay/SessionPattern.h"
#include "app/autoplay/SessionPlayer.h"
#include "app/autoplay/SessionReport.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ads/LocalAdService.h"
#include "engine/render/SpriteLibrary.h"
#include "world/LotsContainer.h"
#include "world/WorldTemplates.h"

namespace smokestack {

namespace {

// Counted in game time, while the default below it is counted in real time.
constexpr double kDefaultSeconds = 6 * 3600.0;
constexpr double kDefaultSessionSeconds = 14 * 86400.0;  // real time, in sessions
constexpr double kStep = 1.0 / 60.0;                     // real seconds per frame
// Also the name shown in the error message when no strategy was asked for and none fits.
constexpr const char* kDefaultStrategy = "AutoPlay";

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid.
const content::ContentRegistry& autoplayRegistry() {
    static const content::ContentRegistry registry = [] {
        content::ContentRegistry r;
        content::registerGameKinds(r);
        registerAutoPlayKinds(r);  // again is harmless once the game's kinds include them
        return r;
    }();
    return registry;
}

// The named strategy; without a name the one called AutoPlay, else the only one there is.
std::shared_ptr<AutoPlayStrategy> findStrategy(const content::Content& content,
                                               const std::string& name) {
    // A given name has no fallback: a misspelt --strategy must not quietly play by another
    // strategy.
    if (!name.empty()) return content.get<AutoPlayStrategy>(name);
    if (auto named = content.get<AutoPlayStrategy>(kDefaultStrategy)) return named;
    auto all = content.all<AutoPlayStrategy>();
    // With several assets and none called AutoPlay the choice would be arbitrary, so the caller
    // gets null, as it does when there are none.
    return all.size() == 1 ? all.front() : nullptr;
}

// The session pattern with this label (or asset name).
std::shared_ptr<SessionPattern> findSessions(const content::Content& content,
                                             const std::string& name) {
    // Labels are tried before asset names, and the first pattern carrying the label wins.
    for (const auto& pattern : content.all<SessionPattern>())
        if (pattern->label == name) return pattern;
    return content.get<SessionPattern>(name);
}

// A new empty folder under the system's temporary folder.
std::filesystem::path freshDataDir() {
    // mkdtemp writes the folder's final name over the six X, so it needs this writable string
    // rather than a constant.
    std::string pattern = (std::filesystem::temp_directory_path() / "smokestack-autoplay-XXXXXX");
    // An empty path is the sign of failure that runAutoplay tests for.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// 5400 seconds become "1.50 h".
std::string hours(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f h", seconds / 3600.0);
    return buf;
}

// The steady clock does not jump when the system's time is set, so the measured run time stays
// true.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs frames of kStep real seconds, the UTC clock moving along, until `seconds` have passed:
// of game time, or with sessions of real time (sessions and absences); reports each game hour,
// or each real day. Returns the number of frames.
long play(eng::Engine& engine, eng::ManualUtcClock& utc, double seconds, SessionPlayer* sessions,
          std::chrono::steady_clock::time_point wallStart) {
    // Game time already on the engine's clock is subtracted, so only time from here on counts.
    const double start = engine.time().timeAsDouble();
    auto elapsed = [&] {
        return sessions ? sessions->wallSeconds() : engine.time().timeAsDouble() - start;
    };
    // The report interval in seconds: a real day with sessions, otherwise a game hour.
    const double unit = sessions ? 86400 : 3600;
    long steps = 0;
    double next = unit;
    // Sums of 1/60 carry rounding errors. Without the small tolerance a total that falls just
    // short of the goal would cost one more frame. A quit request ends the run early.
    while (elapsed() < seconds - 1e-9 && !engine.quitRequested()) {
        engine.step(kStep);
        // The UTC clock moves by the unscaled step, whatever the time scale. It moves before
        // AfterFrame, so the session player sees a frame whose engine time and UTC time have both
        // advanced.
        utc.shift(kStep);
        ++steps;
        if (sessions) sessions->AfterFrame();
        // One pass can cross several units when an absence is added: from 20 h to 70 h of real
        // time, days 1 and 2 are both reported and the next report waits for 72 h.
        while (elapsed() >= next) {
            if (sessions)
                std::printf("autoplay: day %.0f after %.1f s\n", next / unit,
                            secondsSince(wallStart));
            else
                std::printf("autoplay: %s of game time after %.1f s\n", hours(next).c_str(),
                            secondsSince(wallStart));
            // Standard output to a pipe or file is buffered in blocks; the flush makes progress
            // visible during a long run.
            std::fflush(stdout);
            next += unit;
        }
    }
    return steps;
}

}  // namespace

// Failures before the engine exists return at once. Later ones only set the status, so that the
// log setting is restored, the log copied and the temporary folder removed on the way out.
int runAutoplay(const Options& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    // The option parser accepts 0, which freezes the game clock. play would then wait forever for
    // game time to pass.
    if (options.timeScale <= 0) {
        std::fputs("smokestack: --autoplay needs a time scale above 0\n", stderr);
        return EXIT_FAILURE;
    }

    // Nobody closes an ad card here: house ads would stop the player at the first one.
    const eng::AdMode ads = options.adMode();
    // Reached only by an explicit --ads house, since --autoplay by itself selects the instant ads.
    if (ads == eng::AdMode::HouseAds) {
        std::fputs(
            "smokestack: --autoplay cannot close house ads; use --ads instant, none or flaky\n",
            stderr);
        return EXIT_FAILURE;
    }

    const auto contentDir = resolveContentDir(options.contentDir);
    eng::SpriteLibrary::shared().setRoot(contentDir);
    auto content = content::Content::loadFolder(autoplayRegistry(), contentDir);
    // The whole list is printed before refusing, so one run shows every fault.
    for (const auto& e : content->errors())
        std::fprintf(stderr, "content error: %s\n", e.toString().c_str());
    if (!content->ok()) {
        std::fputs("smokestack: refusing to start with content errors\n", stderr);
        return EXIT_FAILURE;
    }
    auto strategy = findStrategy(*content, options.strategy);
    if (!strategy) {
        std::fprintf(stderr, "smokestack: no AutoPlayStrategy asset %s in %s\n",
                     options.strategy.empty() ? kDefaultStrategy : options.strategy.c_str(),
                     contentDir.c_str());
        return EXIT_FAILURE;
    }

    // Stays null without --sessions. From here on this pointer decides between counting game time
    // and counting real time.
    std::shared_ptr<SessionPattern> sessions;
    if (!options.sessions.empty()) {
        sessions = findSessions(*content, options.sessions);
        if (!sessions) {
            std::fprintf(stderr, "smokestack: no SessionPattern %s in %s\n",
                         options.sessions.c_str(), contentDir.c_str());
            return EXIT_FAILURE;
        }
    }
    const double runSeconds =
        options.simSeconds.value_or(sessions ? kDefaultSessionSeconds : kDefaultSeconds);

    // Remembered for the end: only a folder made here is deleted, never one given with --data-dir.
    // It is made after the option and content checks, so their early returns leave no folder
    // behind.
    const bool freshData = options.dataDir.empty();
    const std::filesystem::path dataDir = freshData ? freshDataDir() : options.dataDir;
    if (dataDir.empty()) {
        std::fputs("smokestack: cannot make a data folder for the automatic player\n", stderr);
        return EXIT_FAILURE;
    }

    // The UTC clock moves with the frames, as it would on a device running the game (from the
    // system's time shifted by --clock-offset).
    auto clock = std::make_unique<eng::ManualUtcClock>(
        eng::SystemUtcClock(options.clockOffsetSeconds).nowTicks());
    // Taken before the clock moves into the configuration. Moving the unique_ptr leaves the clock
    // object where it is, so play can go on shifting it while the engine owns it.
    eng::ManualUtcClock& utc = *clock;
    eng::EngineConfig config;
    config.dataDir = dataDir;
    config.clock = std::move(clock);
    // Without --seed the seed is 0, here and for the ads, not a random one.
    config.seed = options.seed.value_or(0);
    config.contentDir = contentDir;
    const bool echo = eng::log::echoInfo();
    eng::log::setEchoInfo(false);  // every action is logged: keep them to the log file

    int status = EXIT_SUCCESS;
    {
        // Headless and without a pointer: no event system, so no screen layout and hit tests
        // every frame, and nothing drawn. The game's logic is the same.
        eng::Engine engine(std::move(config));
        engine.setAds(std::make_unique<eng::LocalAdService>(ads, options.seed.value_or(0), false));

        scene::GameSceneOptions sceneOptions;
        sceneOptions.infiniteMoney = options.infiniteMoney;
        // The scene callback hands its results out through these captured variables. The two
        // pointers refer to components owned by the scene and must not outlive it.
        bool worldBuilt = true;
        IdleAutoPlayer* player = nullptr;
        PacingRecorder* recorder = nullptr;
        engine.loadScene([&](eng::Scene& s) {
            scene::buildGameScene(s, *content, sceneOptions);
            // Content without the world in the game's scene: the world is added here.
            if (!s.findFirst<LotsContainer>(true)) worldBuilt = WorldTemplates::Build(s, *content);
            player = &s.createObject("IdleAutoPlayer").addComponent<IdleAutoPlayer>();
            strategy->ApplyTo(*player);
            // Set after ApplyTo, so the command line has the last word over the strategy.
            player->timeScale = static_cast<float>(options.timeScale);
            recorder = &s.createObject("PacingRecorder").addComponent<PacingRecorder>();
            if (sessions) {
                recorder->sessionsLabel = sessions->label;
                recorder->firstAgeDays = sessions->firstAgeDays;
            }
        });
        if (!worldBuilt) {
            std::fputs("smokestack: the content has no world to play\n", stderr);
            status = EXIT_FAILURE;
        } else {
            eng::log::infof("Autoplay: {0} of {1} time, data in {2}", hours(runSeconds),
                            sessions ? "real" : "game", dataDir.string());
            std::unique_ptr<SessionPlayer> sessionPlayer;
            // Stays null without sessions, which tells play to measure game time. It holds the
            // engine and the recorder by way of its constructor, so it lives inside the engine's
            // block.
            if (sessions)
                sessionPlayer =
                    std::make_unique<SessionPlayer>(engine, SessionScheduler(*sessions), recorder);
            const long steps = play(engine, utc, runSeconds, sessionPlayer.get(), wallStart);
            const double wall = secondsSince(wallStart);
            PacingReport report(*recorder);
            SessionReport realTime(*recorder);
            const std::string table = report.MilestoneTable() + report.RewardsTable() +
                                      (sessions ? realTime.Table() : std::string());
            const std::string sessionsPart =
                sessions ? eng::format(", sessions {0}, {1} of real time", sessions->label,
                                       hours(recorder->wallElapsed()))
                         : std::string();
            // Adding 0.5 before the cast rounds the wall time to the nearest second: 12.6 becomes
            // 13.
            const std::string summary = eng::format(
                "{0} of game time{1}, strategy {2}, time scale {3}, seed {4}: {5} frames in {6} s "
                "of wall time",
                hours(recorder->elapsed()), sessionsPart, strategy->name, options.timeScale,
                options.seed.value_or(0), steps, static_cast<long>(wall + 0.5));
            std::printf("%s\n%s", summary.c_str(), table.c_str());
            if (!options.reportDir.empty()) {
                std::string error;
                // The real-time files are written only with sessions and only after the pacing
                // files succeeded, so the message printed below belongs to the first failure.
                if (report.Write(options.reportDir, summary, error) &&
                    (!sessions || realTime.Write(options.reportDir, summary, error))) {
                    std::printf("pacing report in %s\n", options.reportDir.c_str());
                } else {
                    std::fprintf(stderr, "smokestack: %s\n", error.c_str());
                    status = EXIT_FAILURE;
                }
            }
        }
        engine.quit();
    }
    eng::log::setEchoInfo(echo);

    // The engine has been destroyed by now, and the log must be copied before a temporary folder
    // is removed with it. The error code keeps a failed copy from throwing; the exit status stays
    // as the run left it.
    if (!options.reportDir.empty()) {
        std::error_code ec;
        std::filesystem::copy_file(dataDir / "smokestack.log", options.reportDir / "autoplay.log",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    if (freshData) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    return status;
}

}  // namespace smokestack
