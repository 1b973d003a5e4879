#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "ui/UISwitch.h"

namespace smokestack {

// Authored look of the on/off switches.
class SwitchStyle : public Asset {
public:
    float duration = 0.2f;  // seconds of the knob's slide
    eng::Color onColor = UISwitch::DEFAULT_ON_COLOR;
    eng::Color offColor = UISwitch::DEFAULT_OFF_COLOR;

    void applyTo(UISwitch& s) const {
        s.duration = duration;
        s.onColor = onColor;
        s.offColor = offColor;
    }
};

// Authored look and texts of the settings dialog.
class SettingsScreenStyle : public Asset {
public:
    eng::Color maskColor{0.09f, 0.07f, 0.16f, 0.6f};  // its alpha is the popup's mask alpha
    eng::Color panelColor{1, 1, 1, 1};
    eng::Color textColor{0.165f, 0.137f, 0.259f, 1};
    std::string title = "Settings";
    std::string vibrationText = "Vibration";
    std::string soundText = "Sound";
    std::string musicText = "Music";
    std::string analyticsText = "Analytics";
    std::string numbersText = "Numbers";
    std::string saveText = "Save";
    std::string exportText = "Export";
    std::string importText = "Import";
    std::string offText = "OFF";
    std::string privacyText = "Privacy Policy";
    std::string privacyUrl;                    // where the privacy button sends the player
    std::shared_ptr<SwitchStyle> switchStyle;  // default look when absent
    bool usePictures = true;  // the game's pictures (off: plain colours, e.g. headless tests)
};

}  // namespace smokestack
