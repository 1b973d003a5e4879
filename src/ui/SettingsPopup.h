#pragma once

#include "core/MonoSingleton.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace smokestack {

class Popup;

// The scene's settings dialog.
class SettingsPopup : public MonoSingleton<SettingsPopup> {
public:
    eng::Ref<Popup> popup;  // the popup on this object when not set

    void OnAwake() override;
    void Show();
};

// A button that opens the settings dialog (the button on the same object).
class SettingsButton : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::EventId subscription_ = 0;
};

}  // namespace smokestack
