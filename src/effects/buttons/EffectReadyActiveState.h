#pragma once

#include <memory>

#include "effects/IEffect.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace smokestack {

// Shows an object while an effect is ready (or while it is not), asking the effect every frame.
// Without an effect it counts as ready.
class EffectReadyActiveState : public eng::Component {
public:
    enum class Type { ActiveWhenReady = 0, InactiveWhenReady = 1 };

    std::shared_ptr<IEffect> effect;  // optional
    eng::Ref<eng::GameObject> target;
    Type type = Type::ActiveWhenReady;

    void Update() override;
};

}  // namespace smokestack
