#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "core/GameHooks.h"
#include "effects/buttons/EffectContainer.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace eng {
class Button;
}

namespace smokestack {

// A screen button that applies its effect. It is pressable while the effect is ready (or while
// a fallback effect stands in for it) and not used; a click that ends a drag does nothing.
class EffectApplyButtonView : public EffectContainer {
public:
    enum class NotReadyBehaviour {
        NotInteractable = 0,    // not pressable while the effect is not ready
        AlternativeEffect = 1,  // pressable; a click applies notReadyEffect instead
    };

    // A button object with this name keeps whatever interactivity other code gives it (the
    // storage collect button).
    static constexpr std::string_view KEEPS_OWN_INTERACTIVITY = "CollectStorageMoney";
    // Out of the player's focus (the controls of a lot that is not selected, faded out and not
    // pressable) the state is refreshed every this many seconds, as the value views there are.
    static constexpr double NON_FOCUS_DELAY = 0.5;

    NotReadyBehaviour ifNotReady = NotReadyBehaviour::NotInteractable;
    std::shared_ptr<IEffect> notReadyEffect;  // optional (e.g. open the shop)
    eng::Ref<eng::Button> button;             // the button on this object when not set
    // The sound cue played when a click applies the effect (null: only the button's tap).
    const char* appliedSound = nullptr;

    // True while the touch has become a horizontal or vertical drag: clicks are ignored then.
    static bool DragInProgress();

    void Awake() override;
    void OnDestroy() override;
    // Refreshes the cached state (out of focus, on the slower schedule), then sets the
    // button's interactivity from it.
    void Update() override;
    void OnClick();

private:
    eng::Ref<eng::Button> subscribedButton_;
    eng::EventId clickHandler_ = 0;
    double lastRefresh_ = std::numeric_limits<double>::lowest();  // game time
    GameHooks::KeptFocus focus_;
};

}  // namespace smokestack
