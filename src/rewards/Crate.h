#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "rewards/CrateData.h"

namespace eng {
class Button;
}

namespace smokestack {

// A crate on screen. Its reward is fixed when it is made; a tap takes it away and either pays
// the reward at once or shows it in the crate popup. Taps are ignored while a popup is open or
// the touch is a drag.
class Crate : public eng::Component {
public:
    enum class ApplyMode { Direct = 0, Popup = 1 };

    ApplyMode applyMode = ApplyMode::Direct;
    CrateData data;
    eng::Ref<eng::Button> button;  // the one on this object when not set

    // Game time at which it was made.
    float madeAt() const { return madeAt_; }

    void Awake() override;
    void OnDestroy() override;
    void OnClick();

private:
    eng::Ref<eng::Button> subscribed_;
    eng::EventId clickHandler_ = 0;
    float madeAt_ = 0;
};

}  // namespace smokestack
