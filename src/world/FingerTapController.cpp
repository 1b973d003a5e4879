/*
 * Fades a hint in after a delay and hides it when the game manager raises its hide event. Start
 * picks what to fade, subscribes and launches the tween; both the tween and the event then act
 * through setOpacity or HideFingerTap.
 */
#include "world/FingerTapController.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace smokestack {

void FingerTapController::Start() {
    if (!group) group = eng::Ref<eng::CanvasGroup>(gameObject().getComponent<eng::CanvasGroup>());
    if (!group) {
        std::vector<eng::SpriteRenderer*> renderers;
        gameObject().getComponentsInChildren(renderers, true);
        // Each sprite's authored alpha is kept as its full level: 0.8 at opacity 0.5 is drawn at
        // 0.4.
        for (eng::SpriteRenderer* r : renderers)
            sprites_.emplace_back(r, r->color.a);
    }
    if (GameManager* manager = GameManager::instance()) {
        // The callbacks capture this, so they check the life token before touching a component
        // that may be gone.
        auto life = lifeToken();
        hideHandler_ = manager->hideFinger.add([life, this] {
            if (life->alive) HideFingerTap();
        });
        subscribed_ = true;
    }
    // Must come before the tween, which starts from opacity_; otherwise the hand would show fully
    // during the delay.
    setOpacity(0);
    auto life = lifeToken();
    curTween = eng::tweens()
                   .to([this] { return opacity_; },
                       [life, this](float a) {
                           if (life->alive) setOpacity(a);
                       },
                       1.0f, FADE_DURATION)
                   .delay(FADE_DELAY)
                   .target(gameObject());
}

void FingerTapController::OnDestroy() {
    curTween.kill();
    if (subscribed_)
        if (GameManager* manager = GameManager::instance())
            manager->hideFinger.remove(hideHandler_);
}

void FingerTapController::HideFingerTap() {
    curTween.kill();
    gameObject().setActive(false);
}

void FingerTapController::setOpacity(float opacity) {
    opacity_ = opacity;
    if (eng::CanvasGroup* g = group.get()) {
        g->alpha = opacity;
        return;
    }
    for (auto& [renderer, alpha] : sprites_)
        if (eng::SpriteRenderer* r = renderer.get()) r->color.a = alpha * opacity;
}

}  // namespace smokestack
