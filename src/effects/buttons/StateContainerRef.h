#pragma once

#include <memory>

#include "effects/IEffect.h"
#include "engine/Object.h"

namespace smokestack {

// Weak handle to a state container: when the container is a scene component, the handle reads
// null once that component is destroyed.
class StateContainerRef {
public:
    StateContainerRef() = default;
    StateContainerRef(std::nullptr_t) {}
    StateContainerRef(IEffectStateContainer* container) : container_(container) {
        if (auto* object = dynamic_cast<eng::Object*>(container)) life_ = object->lifeToken();
    }

    IEffectStateContainer* get() const {
        if (life_ && !life_->alive) return nullptr;
        return container_;
    }
    IEffectStateContainer* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    IEffectStateContainer* container_ = nullptr;
    std::shared_ptr<eng::LifeToken> life_;
};

}  // namespace smokestack
