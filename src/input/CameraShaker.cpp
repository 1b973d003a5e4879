/*
 * Shakes the object by easing its local position towards a random point drawn afresh each frame,
 * in coroutines that put it back when they run to their end. The main routine is either a burst or
 * the steady shake and works round the saved rest position, while a second handle holds a burst
 * laid over the steady one. The world asks for bursts through a hook installed on awake.
 */
#include "input/CameraShaker.h"

#include "core/GameHooks.h"
#include "engine/Engine.h"

namespace smokestack {

void CameraShaker::OnAwake() {
    hookOwner_ = this;
    WorldHooks::cameraShakeBurst = [] {
        if (CameraShaker* shaker = instance()) shaker->ShakeBurst();
    };
}

void CameraShaker::OnDestroy() {
    MonoSingleton::OnDestroy();
    // A shaker destroyed after another one has taken the hook must leave it in place.
    if (hookOwner_ == this) {
        hookOwner_ = nullptr;
        WorldHooks::cameraShakeBurst = nullptr;
    }
}

eng::Vec3 CameraShaker::takeRest() {
    // During a shake the object is off its rest, so the saved position is kept; reading it again
    // would let the rest drift with every restart.
    if (routine_.running())
        eng::routines().stop(routine_);
    else
        rest_ = transform().localPosition();
    return rest_;
}

void CameraShaker::stepTowardsOffset(float size, eng::Vec3 centre) {
    eng::Random& random = eng::random();
    const eng::Vec3 target =
        centre + eng::Vec3{random.range(-size, size), random.range(-size, size), 0};
    eng::Transform& t = transform();
    t.setLocalPosition(
        eng::lerp(t.localPosition(), target, eng::clamp01(speed * eng::time().deltaTime())));
}

void CameraShaker::ShakeBurst() {
    if (continousShakeActive && routine_.running()) {
        // On top of the steady shake: a burst of its own round where the object is now.
        if (layered_.running()) eng::routines().stop(layered_);
        layered_ = startRoutine(burst(transform().localPosition()));
        return;
    }
    takeRest();
    routine_ = startRoutine(burst(rest_));
}

void CameraShaker::StartShaking() {
    takeRest();
    continousShakeActive = true;
    routine_ = startRoutine(steady());
}

void CameraShaker::StopShaking() {
    // Only lowers the flag; the steady routine sees it when it next resumes and restores the
    // position itself.
    continousShakeActive = false;
}

eng::Routine CameraShaker::burst(eng::Vec3 centre) {
    const double start = eng::time().timeAsDouble();
    for (;;) {
        const double elapsed = eng::time().timeAsDouble() - start;
        // Ends at once for a duration of 0, before the division below.
        if (!(elapsed < duration)) break;
        // With an amplitude of 1 and a duration of 2, the offset limit is 0.75 after half a
        // second.
        const float a = eng::lerp(amplitude, 0.0f, static_cast<float>(elapsed / duration));
        stepTowardsOffset(a, centre);
        co_await eng::wait::nextFrame();
    }
    transform().setLocalPosition(centre);
}

eng::Routine CameraShaker::steady() {
    while (continousShakeActive) {
        stepTowardsOffset(amplitude, rest_);
        co_await eng::wait::nextFrame();
    }
    // A burst laid over the steady shake ends with it, or it would leave the object off its rest.
    if (layered_.running()) eng::routines().stop(layered_);
    transform().setLocalPosition(rest_);
}

}  // namespace smokestack
