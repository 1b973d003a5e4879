#pragma once

#include "core/MonoSingleton.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace smokestack {

// Shakes the object it sits on: a short burst that dies away (a floor was unlocked) or a steady
// shake until stopped (the age change). It belongs on an object that nothing else moves every
// frame (the camera rig above the camera), so that a shake never fights the dragging.
class CameraShaker : public MonoSingleton<CameraShaker> {
public:
    float amplitude = 1;  // largest offset on x and y
    float speed = 1;      // how fast the object chases each new offset (per second)
    float duration = 1;   // seconds of a burst
    bool continousShakeActive = false;

    // One burst (from the same rest position when one is already running); during a steady
    // shake, a burst laid over it round where the object is.
    void ShakeBurst();
    // Shakes at the full amplitude until StopShaking.
    void StartShaking();
    // Ends the steady shake: the object goes back to its rest position.
    void StopShaking();

    bool shaking() const { return routine_.running(); }

    void OnAwake() override;
    void OnDestroy() override;

private:
    eng::Routine burst(eng::Vec3 centre);
    eng::Routine steady();
    // Stops the running shake without moving the object; returns the position to come back to.
    eng::Vec3 takeRest();
    void stepTowardsOffset(float size, eng::Vec3 centre);

    static inline const CameraShaker* hookOwner_ = nullptr;  // the shaker the world's hook calls
    eng::RoutineHandle routine_;
    eng::RoutineHandle layered_;  // a burst over the steady shake
    eng::Vec3 rest_{};
};

}  // namespace smokestack
