#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Analytics.h"
#include "engine/Attribution.h"
#include "engine/Audio.h"
#include "engine/Backend.h"
#include "engine/Backups.h"
#include "engine/DeviceInfo.h"
#include "engine/Event.h"
#include "engine/Haptics.h"
#include "engine/Input.h"
#include "engine/LocalNotifications.h"
#include "engine/MainThreadQueue.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/StorageStatus.h"
#include "engine/Time.h"
#include "engine/UtcClock.h"
#include "engine/ads/AdService.h"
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
//   3. queued platform callbacks (the ad service's first)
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

    // Asked thousands of times a frame (every time(), prefs() and scene()): inline.
    static Engine& current() {
        if (!current_) noEngine();
        return *current_;
    }
    static bool hasCurrent() { return current_ != nullptr; }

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
    // Advertising and remote variables (default: the local service in instant mode). Replace it
    // before the scene is loaded: the game's objects hold on to its events.
    AdService& ads() { return *ads_; }
    void setAds(std::unique_ptr<AdService> ads) { ads_ = std::move(ads); }
    // Analytics and install attribution (with a data folder: size-bounded JSON-lines logs in
    // it, "analytics.jsonl" and "attribution.jsonl"; without: kept in memory).
    Analytics& analytics() { return *analytics_; }
    void setAnalytics(std::unique_ptr<Analytics> analytics) { analytics_ = std::move(analytics); }
    Attribution& attribution() { return *attribution_; }
    void setAttribution(std::unique_ptr<Attribution> attribution) {
        attribution_ = std::move(attribution);
    }
    // Local notifications (the schedule is kept in "notifications.json" of the data folder).
    // While the app is paused every frame hands the due ones to the desktop.
    LocalNotifications& notifications() { return *notifications_; }
    // The device's name, model and operating system (the backend may refine them).
    const DeviceInfo& device() const { return device_; }
    void setDevice(DeviceInfo device) { device_ = std::move(device); }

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
    // Writes what the platform services hold in buffers (analytics, the notification schedule).
    void flushServices();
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
    [[noreturn]] static void noEngine();
    static inline Engine* current_ = nullptr;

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
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<LocalNotifications> notifications_;
    DeviceInfo device_;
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
