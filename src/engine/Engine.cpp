#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Tweens.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemUtcClock>()),
      dataDir_(std::move(config.dataDir)),
      contentDir_(std::move(config.contentDir)),
      backend_(config.backend ? std::move(config.backend) : std::make_unique<HeadlessBackend>()),
      random_(config.seed) {
    previous_ = g_current;
    g_current = this;
    if (!dataDir_.empty() && config.writeLogFile) log::openFile(dataDir_ / "smokestack.log");
    prefs_ = std::make_unique<PrefsStore>(dataDir_.empty() ? std::filesystem::path{}
                                                           : dataDir_ / "prefs.db");
    if (!dataDir_.empty() && !prefs_->persistent()) storage_.reportNotKept(prefs_->problem());
    scene_ = std::make_unique<Scene>(time_);
    routines_ = std::make_unique<Routines>(time_);
    tweens_ = std::make_unique<Tweens>();
    textMetrics_ = std::make_unique<TextMetrics>();
    audio_ = std::make_unique<SilentAudio>();
    haptics_ = std::make_unique<RecordingHaptics>();
    backend_->attach(*this);
}

Engine::~Engine() {
    quit();
    routines_->stopEverything();
    scene_.reset();
    routines_.reset();
    tweens_.reset();
    prefs_.reset();
    if (!dataDir_.empty()) log::closeFile();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::hasCurrent() {
    return g_current != nullptr;
}

void Engine::loadScene(Scene::Builder builder) {
    time_.markLevelLoaded();
    scene_->load(std::move(builder));
}

void Engine::step(double realSeconds) {
    if (quitting_) return;
    backend_->pollEvents(*this);
    input_.beginFrame();
    if (paused_ || quitRequested_) {
        if (quitRequested_) quit();
        return;
    }
    time_.beginFrame(realSeconds);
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
    int loadsBefore = scene_->loadCount();
    scene_->runEndOfFrame();
    if (scene_->loadCount() != loadsBefore) time_.markLevelLoaded();
    prefs_->flushIfDue();
    if (prefs_->writeFailing() && storage_.kept())
        storage_.reportNotKept("the preferences cannot be written to " + prefs_->file().string());
    if (quitRequested_) quit();
}

void Engine::runFor(double seconds, double dt) {
    if (dt <= 0) dt = 1.0 / 60.0;
    double end = time_.timeAsDouble() + seconds;
    // A frozen clock (time scale 0) would never get there; count frames instead.
    long long maxFrames = static_cast<long long>(seconds / dt) + 1;
    for (long long i = 0; i < maxFrames * 1000 && time_.timeAsDouble() < end - 1e-9 && !quitting_;
         ++i) {
        step(dt);
        if (time_.timeScale() <= 0 && i >= maxFrames) break;
    }
}

void Engine::pause() {
    if (paused_ || quitting_) return;
    paused_ = true;
    audio_->setPaused(true);
    scene_->broadcastPause(true);
    prefs_->flush();
}

void Engine::resume() {
    if (!paused_ || quitting_) return;
    paused_ = false;
    audio_->setPaused(false);
    scene_->broadcastPause(false);
}

void Engine::simulatePause(double seconds) {
    pause();
    clock_->shift(seconds);
    resume();
}

void Engine::quit() {
    if (quitDone_) return;
    quitDone_ = true;
    quitting_ = true;
    scene_->broadcastQuit();
    routines_->stopEverything();
    tweens_->killAll(false);
    scene_->destroyAll();
    prefs_->flush();
}

}  // namespace eng
