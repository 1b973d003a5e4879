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

// The three settings switches (vibration, sound, music) bound to the save record: they start
// from its fields and each frame a switch that differs is copied back into it (the data manager
// then writes the file). Turning the music on or off also tells the sound layer.
class SettingsController : public eng::Component {
public:
    eng::Ref<UISwitch> rumbleSwitch;
    eng::Ref<UISwitch> soundSwitch;
    eng::Ref<UISwitch> musicSwitch;
    std::vector<eng::Ref<eng::Button>> closeButtons;  // each hides this object
    eng::Ref<eng::Button> privacyButton;
    std::function<void()> privacyAction;  // what the privacy button does (authored)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<eng::Ref<eng::Button>, eng::EventId>> subscriptions_;
};

}  // namespace smokestack
