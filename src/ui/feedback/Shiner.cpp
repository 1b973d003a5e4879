/*
 * Slides an element across its parent by animating both horizontal anchors, which are fractions of
 * the parent's width. Update starts a sweep once the pause since lastShine is over, and the
 * sweep's completion stamps lastShine again, which begins the next pause.
 */
#include "ui/feedback/Shiner.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

void Shiner::place(float x) {
    if (auto* rect = gameObject().getComponent<eng::RectTransform>())
        rect->setAnchors({x, rect->anchorMin().y}, {x, rect->anchorMax().y});
}

void Shiner::Start() {
    place(-sideOffset);
    lastShine = eng::time().time();
}

void Shiner::Update() {
    // A sweep started now plays from the start of this frame, so the pause is measured to then.
    const eng::Time& time = eng::time();
    // With a delay of 1 and a sweep ended at 5.0, a frame at 6.01 that took 0.02 began at 5.99 and
    // still waits.
    if (sweeping() || time.time() - time.deltaTime() - lastShine < delay) return;
    Sweep();
}

void Shiner::Sweep() {
    auto* rect = gameObject().getComponent<eng::RectTransform>();
    if (!rect) return;
    place(-sideOffset);
    eng::Ref<eng::RectTransform> r(rect);
    auto life = lifeToken();
    sweep_ = eng::tweens()
                 .to([r] { return r ? r->anchorMin().x : 0.0f; },
                     [this, life](float x) {
                         // The tween system calls this later, so the token is checked before the
                         // component is touched.
                         if (life->alive) place(x);
                     },
                     sideOffset + 1, duration)
                 .ease(eng::Ease::Linear)
                 .target(gameObject())
                 .onComplete([this, life] {
                     if (life->alive) lastShine = eng::time().time();
                 });
}

void Shiner::OnDisable() {
    sweep_.kill();
    if (started()) place(-sideOffset);
}

}  // namespace smokestack
