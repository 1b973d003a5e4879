#pragma once

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace eng {
class Button;
}

namespace smokestack {

// The HUD button that opens the missions. Its marker shows, pulsing, while a mission can be
// claimed, also when the popup is closed.
class MissionsPopupButton : public MonoSingleton<MissionsPopupButton> {
public:
    static constexpr float NOTIF_SCALE = 1.2f;
    static constexpr float NOTIF_PULSE_SECONDS = 1;

    eng::Ref<eng::GameObject> notif;   // the marker
    eng::Ref<eng::GameObject> finger;  // the tutorial's guidance hand
    eng::Ref<eng::Button> button;      // its own when not set

    void OpenPopup();

    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::TweenRef pulse_;
};

}  // namespace smokestack
