#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Button;
}

namespace smokestack {

// Repeats a held screen button: one more click after m_repeatDelay seconds of holding, then one
// every m_repeatRetriggerInterval seconds until the pointer goes up (real time). The button's
// ordinary click on release comes on top.
class ButtonRepeat : public eng::Component,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler {
public:
    float m_repeatDelay = 1;
    float m_repeatRetriggerInterval = 0.1f;
    eng::Ref<eng::Button> m_button;                  // the button on the same object when not set
    std::optional<eng::PointerEvent> m_pointerData;  // the press being held
    double m_lastTrigger = 0;                        // real time of the press or of the last repeat

    void Awake() override;
    void Update() override;
    // A press that is never released to us (we were switched off) must not repeat later.
    void OnDisable() override;

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
};

}  // namespace smokestack
