#pragma once

#include <array>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace smokestack {

// The haptics on/off button. Its state is the preferences integer "Haptic" (1 on, 0 off; on
// when first created); a change sends the analytics event "Haptic" with "Status" "Enabled" or
// "Disabled".
class HapticButton : public MonoSingleton<HapticButton> {
public:
    std::array<eng::SpritePtr, 2> hapticIcons;  // [0] off, [1] on
    eng::Ref<eng::Image> target;                // shows the icon
    eng::Ref<eng::Button> button;               // its own object's button when unset

    // The player's haptics switch (on while nothing is stored yet).
    static bool isHapticActive();

    void OnAwake() override;
    void OnDestroy() override;
    void ChangeHaptic();

private:
    void showIcon();

    eng::Ref<eng::Button> subscribed_;
    eng::EventId clickHandler_ = 0;
};

}  // namespace smokestack
