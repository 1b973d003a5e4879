/*
 * Turns sound cues and direct calls into haptic pulses. Start subscribes to the sound manager, and
 * a cue listed in cueHaptics goes through play to its method. Single pulses end in playKind, which
 * asks the settings first, while a win runs as a timed routine. OnDestroy takes back the
 * subscription and the shared reference.
 */
#include "ui/audio/EffectManager.h"

#include "engine/Engine.h"
#include "persistence/DataManager.h"
#include "ui/audio/HapticButton.h"
#include "ui/audio/SoundManager.h"

namespace smokestack {

namespace {
eng::Ref<EffectManager>& firstCreated() {
    static eng::Ref<EffectManager> ref;
    return ref;
}
void vibrate(eng::HapticKind kind) {
    eng::engine().haptics().play(kind);
}
}  // namespace

EffectManager* EffectManager::instance() {
    return firstCreated().get();
}

void EffectManager::Awake() {
    // A later manager does not replace one that is still alive.
    if (!firstCreated().get()) firstCreated() = eng::Ref<EffectManager>(this);
}

void EffectManager::Start() {
    SoundManager* sounds = SoundManager::instance();
    // Without a sound manager no cues arrive, but the play methods still work.
    if (!sounds) return;
    // Kept so that OnDestroy unsubscribes from this same manager, whatever instance() returns by
    // then.
    cues_ = eng::Ref<SoundManager>(sounds);
    cueHandler_ = sounds->OnCue.add([this](const std::string& cue) {
        auto it = cueHaptics.find(cue);
        if (it != cueHaptics.end()) play(it->second);
    });
}

void EffectManager::OnDestroy() {
    if (SoundManager* sounds = cues_.get()) sounds->OnCue.remove(cueHandler_);
    cues_.reset();
    // Destroying a manager that is not the registered one leaves the registration alone.
    if (firstCreated().raw() == this) firstCreated().reset();
}

void EffectManager::playKind(eng::HapticKind kind) {
    if (DataManager::saveData.rumbleEnabled && HapticButton::isHapticActive()) vibrate(kind);
}

void EffectManager::playWin() {
    startRoutine(winPattern());
}

eng::Routine EffectManager::winPattern() {
    // Asked once, at the start: turning vibration off during the pattern does not stop it.
    if (!DataManager::saveData.rumbleEnabled) co_return;
    using eng::HapticKind;
    vibrate(HapticKind::Heavy);
    co_await eng::wait::realSeconds(0.25);
    vibrate(HapticKind::Light);
    co_await eng::wait::realSeconds(0.025);
    vibrate(HapticKind::Medium);
    co_await eng::wait::realSeconds(0.05);
    vibrate(HapticKind::Light);
    co_await eng::wait::realSeconds(0.025);
    vibrate(HapticKind::Heavy);
    // No pulse follows. The last one comes at 0.35 s, and this wait keeps the routine running
    // until 0.6 s.
    co_await eng::wait::realSeconds(0.25);
}

void EffectManager::play(Operation operation) {
    switch (operation) {
        case Operation::Success:
            return playSucsess();
        case Operation::Failure:
            return playFailure();
        case Operation::Warning:
            return playWarning();
        case Operation::LightRumble:
            return playLightRumble();
        case Operation::MediumRumble:
            return playMediumRumble();
        case Operation::HeavyRumble:
            return playHeavyRumble();
        case Operation::Win:
            return playWin();
    }
}

}  // namespace smokestack
