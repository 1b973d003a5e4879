#include "world/PressButton.h"

#include "core/SoundCues.h"
#include "world/Floor.h"
#include "world/Switches.h"
#include "world/WorkerSpeeder.h"

namespace smokestack {

void PressButton::Awake() {
    if (!floor) floor = eng::Ref<Floor>(gameObject().getComponentInParent<Floor>(true));
}

void PressButton::OnPointerDown(const eng::PointerEvent&) {
    Floor* f = floor.get();
    if (!f) return;
    playSound(sound_cues::PRESS);
    // A floor still waiting for its worker makes products by hand only, at the pace its tap
    // control allows (one per cooldown, counted for the first-steps guidance).
    if (world_switches::newFeatures() && !f->hasWorker) {
        if (WorkerSpeeder* speeder = f->workerSpeeder.get()) speeder->OnClick();
        return;
    }
    f->SmashPress();
}

void PressButton::OnPointerUp(const eng::PointerEvent&) {}

}  // namespace smokestack
