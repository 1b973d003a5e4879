/*
 * Animates the push piece whenever the floor raises OnButtonPress. One stroke is Smash followed by
 * Release, and movement_ holds the running half so that the next one can finish it first.
 * Durations are divided by the press speed when each half starts, so a speed change takes effect
 * from the next half.
 */
#include "world/Press.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "world/Floor.h"

namespace smokestack {

void Press::Awake() {
    // The lookup comes before subscribing, which needs the floor.
    if (!floor) floor = eng::Ref<Floor>(gameObject().getComponentInParent<Floor>(true));
    if (Floor* f = floor.get()) {
        auto life = lifeToken();
        strokeHandler_ = f->OnButtonPress.add([life, this] {
            if (life->alive) SmashAndRelease();
        });
    }
    if (eng::GameObject* piece = pushButton.get()) upPos = piece->transform().localPosition();
}

void Press::OnDestroy() {
    if (Floor* f = floor.get()) f->OnButtonPress.remove(strokeHandler_);
    movement_.kill();
}

float Press::speed() const {
    const Floor* f = floor.get();
    const double s = f ? f->pressSpeed() : 0;
    // Keeps the divisor of the durations above zero.
    return s > 0 ? static_cast<float>(s) : 1.0f;
}

void Press::finishMovement() {
    // Completing a downward movement runs the handler from SmashAndRelease; the flag stops it from
    // calling Release in the middle of a new stroke.
    finishing_ = true;
    movement_.complete();
    finishing_ = false;
    movement_.reset();
}

eng::TweenRef Press::Smash() {
    eng::GameObject* piece = pushButton.get();
    if (!piece) return {};
    finishMovement();
    eng::Transform& t = piece->transform();
    // Starts from the top even if the piece was cut short elsewhere, so strokes do not drift.
    t.setLocalPosition(upPos);
    movement_ = eng::tweens().moveLocalTo(t, downPos, SMASH_TIME / speed()).ease(eng::Ease::InQuad);
    return movement_;
}

void Press::Release() {
    eng::GameObject* piece = pushButton.get();
    if (!piece) return;
    finishMovement();
    eng::Transform& t = piece->transform();
    t.setLocalPosition(downPos);
    const float s = speed();
    // At speed 2 the piece waits 0.125 seconds and rises in 0.05.
    movement_ = eng::tweens()
                    .moveLocalTo(t, upPos, RELEASE_TIME / s)
                    .delay(RELEASE_DELAY / s)
                    .ease(eng::Ease::Linear);
}

void Press::SmashAndRelease() {
    auto life = lifeToken();
    Smash().onComplete([life, this] {
        // A new stroke that cut this one short makes its own way back.
        if (life->alive && !finishing_) Release();
    });
}

}  // namespace smokestack
