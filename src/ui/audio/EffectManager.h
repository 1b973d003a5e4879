#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Haptics.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace smokestack {

class SoundManager;

// Named haptic calls for scene controls and sound cues. Each plays its kind straight through
// the haptics service (no cool-down) when both the save record's vibration setting and the
// haptics switch are on; playWin runs a short celebratory pattern.
class EffectManager : public eng::Component {
public:
    enum class Operation { Success, Failure, Warning, LightRumble, MediumRumble, HeavyRumble, Win };

    // The first effect manager created (null when none is alive).
    static EffectManager* instance();

    // Bindings: the operation a sound cue plays (cues not listed play none).
    std::map<std::string, Operation> cueHaptics;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void playSucsess() { playKind(eng::HapticKind::Success); }
    void playFailure() { playKind(eng::HapticKind::Failure); }
    void playWarning() { playKind(eng::HapticKind::Warning); }
    void playLightRumble() { playKind(eng::HapticKind::Light); }
    void playMediumRumble() { playKind(eng::HapticKind::Medium); }
    void playHeavyRumble() { playKind(eng::HapticKind::Heavy); }
    // Heavy, light, medium, light, heavy in 0.6 s of real time, with the vibration setting on
    // (the haptics switch is not asked).
    void playWin();
    void play(Operation operation);

private:
    static void playKind(eng::HapticKind kind);
    eng::Routine winPattern();

    eng::Ref<SoundManager> cues_;
    eng::EventId cueHandler_ = 0;
};

}  // namespace smokestack
