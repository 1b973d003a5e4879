#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

// A floating picture: a copy of a template that rises by upMove over `duration` (linear) while
// it fades out (quadratic ease-in), and is destroyed `duration` + 1 seconds later (game time).
class SpriteFeedbackFX : public eng::Component {
public:
    float duration = 1;
    float upMove = 0.1f;                    // world units
    eng::Ref<eng::SpriteRenderer> picture;  // found on its own object when created

    // A copy of `prefab` at a world position and rotation, started at once. Null when the
    // template has no floating picture (the copy is then removed).
    static SpriteFeedbackFX* Create(const eng::Prefab& prefab, eng::Vec3 position,
                                    eng::Vec3 rotation);

    void Awake() override;
    void OnDestroy() override;

private:
    void Begin();
};

}  // namespace smokestack
