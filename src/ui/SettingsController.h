#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace eng {
class Button;
}

namespace smokestack {

class UISwitch;

// The settings switches bound to the player's settings: vibration, sound and music to the save
// record, analytics to its own stored switch. They start from the stored settings and each
// frame a switch that differs is copied back (the data manager then writes the file). Turning
// the music on or off also tells the sound layer.
class SettingsController : public eng::Component {
public:
    eng::Ref<UISwitch> rumbleSwitch;
    eng::Ref<UISwitch> soundSwitch;
    eng::Ref<UISwitch> musicSwitch;
    eng::Ref<UISwitch> analyticsSwitch;
    std::vector<eng::Ref<eng::Button>> closeButtons;  // each hides this object
    eng::Ref<eng::Button> privacyButton;
    std::function<void()> privacyAction;  // what the privacy button does (authored)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<eng::Ref<eng::Button>, eng::EventId>> subscriptions_;
    bool analyticsOn_ = true;  // the stored switch, read at start (no store read each frame)
};

}  // namespace smokestack
