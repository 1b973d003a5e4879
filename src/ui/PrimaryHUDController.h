#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace eng {
class Button;
}

namespace smokestack {

// The main screen's settings menu: hidden at start, shown by the settings button.
class PrimaryHUDController : public eng::Component {
public:
    eng::Ref<eng::Button> settingsButton;
    eng::Ref<eng::GameObject> SettingsMenu;

    void Start() override;
    void OnDestroy() override;

private:
    eng::EventId subscription_ = 0;
};

}  // namespace smokestack
