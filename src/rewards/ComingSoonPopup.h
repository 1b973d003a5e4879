#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace eng {
class Button;
}

namespace smokestack {

class Popup;

// The authored part of the end-of-content popup: what its restart resets besides the lots, and
// its texts.
class ComingSoonSettings : public Asset {
public:
    std::vector<std::shared_ptr<IResettable>> valuesToReset;
    std::string title = "Coming Soon!";
    std::string message =
        "You have built every factory of every age there is. New ages are on their way!";
    std::string restartText = "Restart this age";
};

// Shown instead of an age change when there is no further age. Its one button restarts the
// current age with the same shake and fade as an age change: the values to reset are reset,
// the lots and their factories are cleared and the camera goes back to lot 0; the age stays.
class ComingSoonPopup : public MonoSingleton<ComingSoonPopup> {
public:
    eng::Ref<eng::Button> restartBtn;
    std::vector<std::shared_ptr<IResettable>> valuesToReset;
    eng::Ref<Popup> popup;  // the popup on this object when not set

    void Show();
    void Restart();

    void OnAwake() override;
    void OnDestroy() override;

    // "ComingSoonPopup": Container/Mask (blocks the screen), Container/Panel with the Title, the
    // Message and the Restart button, the Popup and this component; laid out for an overlay
    // canvas with a 1080 x 1920 reference resolution. Instantiate it under a canvas: it starts
    // closed.
    static eng::PrefabPtr Template(std::shared_ptr<const ComingSoonSettings> settings = {});

private:
    eng::Ref<eng::Button> subscribedButton_;
    eng::EventId clickHandler_ = 0;
};

}  // namespace smokestack
