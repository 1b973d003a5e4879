/*
 * Keeps a copy of the press while the pointer is down and replays it to the button as clicks from
 * Update, until release or disabling clears it.
 */
#include "input/ButtonRepeat.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace smokestack {

void ButtonRepeat::Awake() {
    if (!m_button) m_button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
}

void ButtonRepeat::OnPointerDown(const eng::PointerEvent& event) {
    m_lastTrigger = eng::time().realtimeSinceStartup();
    m_pointerData = event;
}

void ButtonRepeat::OnPointerUp(const eng::PointerEvent&) {
    m_pointerData.reset();
    m_lastTrigger = 0;
}

void ButtonRepeat::OnDisable() {
    m_pointerData.reset();
    m_lastTrigger = 0;
}

void ButtonRepeat::Update() {
    if (!m_pointerData) return;
    double now = eng::time().realtimeSinceStartup();
    // With a delay of 1 and an interval of 0.1, a repeat at second 5 sets m_lastTrigger to 4.1, so
    // this test next passes at 5.1.
    if (now - m_lastTrigger < m_repeatDelay) return;
    // The next repeat comes one interval from now.
    m_lastTrigger = now - (m_repeatDelay - m_repeatRetriggerInterval);
    if (eng::Button* button = m_button.get()) button->OnPointerClick(*m_pointerData);
}

}  // namespace smokestack
