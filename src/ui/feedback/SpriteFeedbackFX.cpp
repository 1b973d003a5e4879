/*
 * Clones a template and runs two tweens on the copy side by side, a rise along y and a fade of the
 * picture's alpha to 0. Create makes the copy, checks that it has the component and calls Begin,
 * which also books the copy's destruction, so a caller has nothing to clean up.
 */
#include "ui/feedback/SpriteFeedbackFX.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteRenderer.h"

namespace smokestack {

SpriteFeedbackFX* SpriteFeedbackFX::Create(const eng::Prefab& prefab, eng::Vec3 position,
                                           eng::Vec3 rotation) {
    eng::Scene& scene = eng::scene();
    eng::GameObject& copy = scene.instantiate(prefab, position, rotation);
    auto* fx = copy.getComponent<SpriteFeedbackFX>();
    if (!fx) {
        eng::log::errorf("The floating picture template {0} has no floating picture", prefab.name);
        // Begin will not run for this copy, so nothing else here would remove it.
        scene.destroyImmediate(copy);
        return nullptr;
    }
    fx->Begin();
    return fx;
}

void SpriteFeedbackFX::Awake() {
    if (!picture)
        picture = eng::Ref<eng::SpriteRenderer>(gameObject().getComponent<eng::SpriteRenderer>());
}

void SpriteFeedbackFX::Begin() {
    eng::Tweens& tweens = eng::tweens();
    eng::GameObject& self = gameObject();
    tweens.moveAxis(transform(), 1, upMove, duration).relative().ease(eng::Ease::Linear);
    // Without a picture the copy still rises and is destroyed on time.
    if (picture) {
        eng::Ref<eng::SpriteRenderer> r = picture;
        tweens
            .to([r] { return r ? r->color.a : 0.0f; },
                [r](float a) {
                    if (r) r->color.a = a;
                },
                0.0f, duration)
            .ease(eng::Ease::InQuad)
            .target(self);
    }
    eng::scene().destroy(self, duration + 1);
}

void SpriteFeedbackFX::OnDestroy() {
    // At shutdown the engine may already be gone, so tweens() is reached only while one is
    // current.
    if (eng::Engine::hasCurrent()) eng::tweens().killTarget(gameObject());
}

}  // namespace smokestack
