#pragma once

#include <memory>

#include "engine/Prefab.h"
#include "ui/UiStyles.h"

namespace smokestack {

// Code-built templates of the settings dialog and of the button that opens it, laid out for an
// overlay canvas with a 1080 x 1920 reference resolution.
//
// The dialog, "SettingsPopup" (a SettingsPopup and its Popup), holds Container/Mask (dims and
// blocks the screen) and Container/Panel with the Title, the Close button, the rows Vibration,
// Sound, Music and Analytics (each an icon, a label and a Switch with Track/Slide/Knob and an
// Off marker), Numbers (a Label and the buttons Suffixes, Scientific and Engineering: the number
// notation), SaveFiles (a Label, the Export and Import buttons and the Message line), the Privacy
// button and the SettingsController. Instantiate it under the canvas: it starts closed.
class SettingsScreen {
public:
    static eng::PrefabPtr PopupTemplate(std::shared_ptr<const SettingsScreenStyle> style = {});
    // "SettingsButton": a gear button that opens the scene's settings dialog.
    static eng::PrefabPtr ButtonTemplate(std::shared_ptr<const SettingsScreenStyle> style = {});
};

}  // namespace smokestack
