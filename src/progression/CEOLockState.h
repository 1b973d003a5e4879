#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "values/IValue.h"

namespace eng {
class Image;
}

namespace smokestack {

class CEO;

// Shows one object while a CEO is still locked and another once it is unlocked (both hidden
// without a CEO), checked every frame; a portrait shows dimmed while the CEO is locked.
class CEOLockState : public eng::Component {
public:
    IAccessorPtr<CEO*> ceo;
    eng::Ref<eng::GameObject> whenLocked;
    eng::Ref<eng::GameObject> whenUnlocked;
    eng::Ref<eng::Image> portrait;

    void Update() override;
};

}  // namespace smokestack
