#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class CanvasGroup;
}

namespace smokestack {

class Effect;

// Makes a panel pressable exactly while an effect asset is ready (not pressable without one).
class EffectCanvasGroupView : public eng::Component {
public:
    std::shared_ptr<Effect> effect;
    eng::Ref<eng::CanvasGroup> canvasGroup;  // the group on this object when not set

    void Awake() override;
    void Update() override;
};

}  // namespace smokestack
