/*
 * Turns a pointer click into the onClick event followed by the tap sound; a missing Collider is
 * only logged, at Awake.
 */
#include "input/Button3D.h"

#include "core/SoundCues.h"
#include "engine/Log.h"
#include "engine/ui/Collider.h"

namespace smokestack {

void Button3D::Awake() {
    if (!gameObject().getComponent<eng::Collider>())
        eng::log::errorf("Button3D on '{0}' has no Collider to be touched through", name());
}

void Button3D::OnPointerClick(const eng::PointerEvent&) {
    onClick.raise();
    playSound(sound_cues::TAP);
}

}  // namespace smokestack
