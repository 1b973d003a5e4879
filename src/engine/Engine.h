#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Audio.h"
#include "engine/Backend.h"
#include "engine/Backups.h"
#include "engine/Event.h"
#include "engine/Haptics.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/StorageStatus.h"
#include "engine/Time.h"
#include "engine/UtcClock.h"
#include "engine/render/DrawList.h"

namespace eng {

class PrefsStore;
class Tweens;

struct EngineConfig {
    // The app's data folder (preferences database, save files, log). Empty: nothing touches
    // the disk and the preferences live in memory (tests).
    std::filesystem::path dataDir;
    std::unique_ptr<UtcClock> clock;  // default: the system clock
    std::int32_t seed = 0;
    std::unique_ptr<Backend> backend;  // default: headless
    bool writeLogFile = true;
    // Where art and other files named by content live (sprites are read from here).
    std::filesystem::path contentDir;
};

// One running game: its clocks, scene, routines, tweens, physics, preferences and platform
// services. Game code reaches it through Engine::current() or the free accessors below.
//
// A frame runs these phases in this fixed order:
//   1. platform events (input, pause, resume, quit)
//   2. clocks advance
//   3. queued platform callbacks
//   4. Start hooks of new components
//   5. pointer dispatch (screen interface, then world objects)
//   6. Update hooks (lowest execution order first)
//   7. routines
//   8. tweens
//   9. physics (fixed steps)
//  10. deferred and delayed destroys
//  11. render
//  12. end of frame (routines waiting for it, freeing destroyed objects, scene reload)
//  13. preferences flush (at most once a second while changed; a store that stops writing
//      is reported to storage())
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    Time& time() { return time_; }
    Scene& scene() { return *scene_; }
    Routines& routines() { return *routines_; }
    Tweens& tweens() { return *tweens_; }
    PrefsStore& prefs() { return *prefs_; }
    // Whether this run's progress reaches the data folder (see StorageStatus).
    StorageStatus& storage() { return storage_; }
    // Rolling copies of the store and the record files (a copy every ten minutes of play and
    // at quit; the one used when the store was unreadable at start).
    Backups& backups() { return backups_; }
    UtcClock& clock() { return *clock_; }
    Random& random() { return random_; }
    Physics& physics() { return physics_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Backend& backend() { return *backend_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& contentDir() const { return contentDir_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    DrawList& drawList() { return drawList_; }
    const TextMetrics& textMetrics() const { return *textMetrics_; }
    void setTextMetrics(std::unique_ptr<TextMetrics> metrics) { textMetrics_ = std::move(metrics); }
    // Music and vibration (headless: silent, recording).
    Audio& audio() { return *audio_; }
    void setAudio(std::unique_ptr<Audio> audio) { audio_ = std::move(audio); }
    Haptics& haptics() { return *haptics_; }
    void setHaptics(std::unique_ptr<Haptics> haptics) { haptics_ = std::move(haptics); }

    // Loads the game's scene (two-phase: all objects, then creation hooks, then start hooks).
    void loadScene(Scene::Builder builder);
    // Runs one frame that lasted `realSeconds` of real time.
    void step(double realSeconds);
    // Runs frames of `dt` real seconds until `seconds` of scaled game time have passed.
    void runFor(double seconds, double dt = 1.0 / 60.0);

    // App lifecycle. Pause stops frames and flushes the store; resume follows a pause (never
    // at start-up); quit runs the quit hooks, destroys the scene and flushes.
    void pause();
    void resume();
    bool paused() const { return paused_; }
    // Goes to the background for `seconds` (the UTC clock moves on) and comes back.
    void simulatePause(double seconds);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool isQuitting() const { return quitting_; }
    void quit();

    // Hooks for the layers above the core: pointer dispatch (screen interface, then world
    // objects) runs before the updates; onRenderWorld (the world's sprites) then onRender (the
    // screen interface on top) fill the draw list before the backend draws it (only when the
    // backend draws).
    Event<> onPointerDispatch;
    Event<> onRenderWorld;
    Event<> onRender;

private:
    Time time_;
    std::unique_ptr<UtcClock> clock_;
    std::filesystem::path dataDir_;
    std::filesystem::path contentDir_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Routines> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<PrefsStore> prefs_;
    StorageStatus storage_;
    Backups backups_;
    std::unique_ptr<Backend> backend_;
    Random random_;
    Physics physics_;
    MainThreadQueue mainThread_;
    Input input_;
    Screen screen_;
    DrawList drawList_;
    std::unique_ptr<TextMetrics> textMetrics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Haptics> haptics_;
    Engine* previous_ = nullptr;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool quitDone_ = false;
};

inline Engine& engine() {
    return Engine::current();
}
inline Time& time() {
    return Engine::current().time();
}
inline Scene& scene() {
    return Engine::current().scene();
}
inline Routines& routines() {
    return Engine::current().routines();
}
inline Tweens& tweens() {
    return Engine::current().tweens();
}
inline PrefsStore& prefs() {
    return Engine::current().prefs();
}
inline UtcClock& clock() {
    return Engine::current().clock();
}
inline Random& random() {
    return Engine::current().random();
}

}  // namespace eng
