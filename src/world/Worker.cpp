/*
 * Plays the worker animation that fits the current age and the floor's threshold level, and
 * presses the floor once per animation cycle. Start subscribes to both values and OnDestroy
 * removes the handlers, while Update watches the animation's progress and calls Press.
 */
#include "world/Worker.h"

#include <cmath>

#include "core/GameManager.h"
#include "engine/Animator.h"
#include "progression/AgesManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "world/Floor.h"
#include "world/Switches.h"

namespace smokestack {

std::string Worker::StateName(const std::string& ageId, int thresholdLevel) {
    // Levels count from zero but state names from one: age "x" at level 2 gives "Button_x3".
    return "Button_" + ageId + std::to_string(thresholdLevel + 1);
}

void Worker::Awake() {
    if (!animator)
        animator =
            eng::Ref<eng::Animator>(gameObject().getComponentInChildren<eng::Animator>(true));
    if (!floor) floor = eng::Ref<Floor>(gameObject().getComponentInParent<Floor>(true));
}

// The floor's stat exists once the floor is set up, after this object was created.
void Worker::Start() {
    // The handlers hold the token themselves, so one that is called after the worker is gone can
    // tell and leaves `this` alone.
    auto life = lifeToken();
    if (Floor* f = floor.get(); f && f->floorStat) {
        statHandler_ = f->floorStat->OnValueChanged().add([life, this] {
            if (life->alive) UpdateAnimation();
        });
    }
    if (AgesManager* ages = AgesManager::instance(); ages && ages->currentAgeValue) {
        // Remembered so that the handler is later removed from the same value it was added to,
        // even if the manager has changed by then.
        ageValue_ = ages->currentAgeValue;
        ageHandler_ = ages->currentAgeValue->OnValueChanged().add([life, this] {
            if (life->alive) UpdateAnimation();
        });
    }
    subscribed_ = true;
    UpdateAnimation();
}

void Worker::OnDestroy() {
    unsubscribe();
}

void Worker::unsubscribe() {
    // Covers a worker destroyed before Start, which has no handlers to remove, and makes a second
    // call harmless.
    if (!subscribed_) return;
    subscribed_ = false;
    if (Floor* f = floor.get(); f && f->floorStat)
        f->floorStat->OnValueChanged().remove(statHandler_);
    if (auto age = ageValue_.lock()) age->OnValueChanged().remove(ageHandler_);
}

void Worker::UpdateAnimation() {
    eng::Animator* player = animator.get();
    Floor* f = floor.get();
    if (!player || !f || !f->floorStat) return;
    AgesManager* ages = AgesManager::instance();
    player->Play(
        StateName(ages ? ages->CurrentAgeId() : std::string(), f->floorStat->ThresholdLevel()));
}

void Worker::Update() {
    eng::Animator* player = animator.get();
    if (!player) return;
    const float t = player->normalizedTime();
    // The time counts whole loops too, so only the fraction matters: 3.25 gives 0.25.
    const float x = t - std::floor(t);
    // Fires on the frame that crosses the press point, however far past it that frame lands.
    // Staying beyond it does not press again; the next loop has to bring the fraction back below
    // first.
    if (x >= TIME_PRESS && lastNormalizedTime < TIME_PRESS) Press();
    lastNormalizedTime = x;
}

void Worker::Press() {
    Floor* f = floor.get();
    if (!f) return;
    // With the switch off, the animation presses even on a floor without a worker.
    if (!world_switches::newFeatures() || f->hasWorker) f->PressButton();
}

}  // namespace smokestack
