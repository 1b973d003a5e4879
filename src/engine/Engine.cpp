/*
 * Builds the subsystems and drives them one frame at a time. The constructor makes this engine
 * current before it creates them, and attaches the backend last, when everything the backend may
 * reach exists. step() polls the backend first, since its events can pause or end the run, and
 * then advances the clock that the later phases read. quit() does the shutdown work once, whether
 * it is called directly, from step() after a request, or from the destructor.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Tweens.h"
#include "engine/ads/LocalAdService.h"

namespace eng {

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemUtcClock>()),
      dataDir_(std::move(config.dataDir)),
      contentDir_(std::move(config.contentDir)),
      backend_(config.backend ? std::move(config.backend) : std::make_unique<HeadlessBackend>()),
      random_(config.seed) {
    // Engines can nest: the destructor puts the previous one back, so they must be destroyed in
    // reverse order of creation.
    previous_ = current_;
    current_ = this;
    if (!dataDir_.empty() && config.writeLogFile) log::openFile(dataDir_ / "smokestack.log");
    prefs_ = std::make_unique<PrefsStore>(dataDir_.empty() ? std::filesystem::path{}
                                                           : dataDir_ / "prefs.db");
    // Without a data folder the in-memory store is intended, so that case is not reported.
    if (!dataDir_.empty() && !prefs_->persistent()) storage_.reportNotKept(prefs_->problem());
    backups_ = Backups(dataDir_);
    if (const auto& restored = prefs_->restoredFrom())
        backups_.setRestored({restored->copy, Backups::madeAt(restored->copy), restored->lostFrom});
    scene_ = std::make_unique<Scene>(time_);
    routines_ = std::make_unique<Routines>(time_);
    tweens_ = std::make_unique<Tweens>();
    textMetrics_ = std::make_unique<TextMetrics>();
    audio_ = std::make_unique<SilentAudio>();
    haptics_ = std::make_unique<RecordingHaptics>();
    ads_ = std::make_unique<LocalAdService>(AdMode::Instant, config.seed, false);
    if (dataDir_.empty()) {
        analytics_ = std::make_unique<RecordingAnalytics>();
        attribution_ = std::make_unique<RecordingAttribution>();
        notifications_ = std::make_unique<LocalNotifications>();
    } else {
        analytics_ = std::make_unique<LocalAnalytics>(dataDir_ / "analytics.jsonl", *clock_);
        attribution_ = std::make_unique<LocalAttribution>(dataDir_ / "attribution.jsonl", *clock_);
        notifications_ = std::make_unique<LocalNotifications>(dataDir_ / "notifications.json");
    }
    device_ = machineDeviceInfo();
    backend_->attach(*this);
}

Engine::~Engine() {
    // Does nothing when the game has already quit; otherwise the hooks and the final save run
    // while all subsystems still exist.
    quit();
    routines_->stopEverything();
    scene_.reset();
    routines_.reset();
    tweens_.reset();
    prefs_.reset();
    if (!dataDir_.empty()) log::closeFile();
    // Restored last, so destructors run above can still reach this engine through the free
    // accessors.
    current_ = previous_;
}

void Engine::noEngine() {
    throw std::logic_error("no engine is running");
}

void Engine::loadScene(Scene::Builder builder) {
    time_.markLevelLoaded();
    scene_->load(std::move(builder));
}

void Engine::step(double realSeconds) {
    if (quitting_) return;
    backend_->pollEvents(*this);
    input_.beginFrame();
    // Polling and input go on during a pause, so a resume or quit can still arrive. A quit request
    // wins over the pause.
    if (paused_ || quitRequested_) {
        if (quitRequested_) {
            quit();
        } else {
            notifications_->deliverDue(clock_->nowTicks());
            notifications_->flush();
        }
        return;
    }
    time_.beginFrame(realSeconds);
    ads_->update(time_.unscaledDeltaTime());
    mainThread_.drain();
    scene_->runStarts();
    onPointerDispatch.raise();
    scene_->runUpdates();
    routines_->step();
    tweens_->update(time_.deltaTime(), time_.unscaledDeltaTime());
    physics_.step(time_);
    scene_->runDelayedDestroys();
    if (!backend_->headless()) {
        drawList_.clear();
        onRenderWorld.raise();
        onRender.raise();
        backend_->render(*this);
    }
    routines_->stepEndOfFrame();
    // The end of the frame may reload the scene. The changed load count reveals it, and the level
    // time is then marked as for a direct load.
    int loadsBefore = scene_->loadCount();
    scene_->runEndOfFrame();
    if (scene_->loadCount() != loadsBefore) time_.markLevelLoaded();
    prefs_->flushIfDue();
    backups_.advance(time_.unscaledDeltaTime(), *prefs_);
    // The kept() check stops the report from being repeated every frame.
    if (prefs_->writeFailing() && storage_.kept())
        storage_.reportNotKept("the preferences cannot be written to " + prefs_->file().string());
    // A request made during the frame lets that frame finish first.
    if (quitRequested_) quit();
}

void Engine::runFor(double seconds, double dt) {
    if (dt <= 0) dt = 1.0 / 60.0;
    double end = time_.timeAsDouble() + seconds;
    // A frozen clock (time scale 0, or paused) would never get there; count frames instead.
    long long maxFrames = static_cast<long long>(seconds / dt) + 1;
    // The tolerance avoids an extra frame from rounding, and the factor 1000 bounds the loop when
    // time runs very slowly. For 1 second at dt 0.25, maxFrames is 5, so a frozen clock ends the
    // loop after six frames.
    for (long long i = 0; i < maxFrames * 1000 && time_.timeAsDouble() < end - 1e-9 && !quitting_;
         ++i) {
        step(dt);
        // Paused, the game clock stands still too.
        if ((time_.timeScale() <= 0 || paused_) && i >= maxFrames) break;
    }
}

void Engine::pause() {
    if (paused_ || quitting_) return;
    paused_ = true;
    audio_->setPaused(true);
    scene_->broadcastPause(true);
    // Flushed after the pause hooks, so what they stored is written too.
    prefs_->flush();
    flushServices();
}

void Engine::resume() {
    if (!paused_ || quitting_) return;
    paused_ = false;
    audio_->setPaused(false);
    scene_->broadcastPause(false);
    flushServices();
}

void Engine::flushServices() {
    analytics_->flush();
    attribution_->flush();
    notifications_->flush();
}

void Engine::simulatePause(double seconds) {
    pause();
    // Shifted between the two calls, so the resume hooks see the later UTC time.
    clock_->shift(seconds);
    // The app stayed in the background all that time: what fell due was shown meanwhile.
    notifications_->deliverDue(clock_->nowTicks());
    resume();
}

void Engine::quit() {
    // Set before the hooks run, so a quit() called from one of them returns at once.
    if (quitDone_) return;
    quitDone_ = true;
    quitting_ = true;
    scene_->broadcastQuit();
    routines_->stopEverything();
    tweens_->killAll(false);
    scene_->destroyAll();
    prefs_->flush();
    // The copy follows the hooks and the flush, so it includes what the game stored while
    // quitting.
    backups_.make(*prefs_);
    flushServices();
}

}  // namespace eng
