/*
 * Runs a timer from Play() and derives each character's hop height from it.
 */
#include "engine/ui/TextWave.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Label.h"

namespace eng {

void TextWave::linkLabel() {
    if (Label* label = gameObject().getComponent<Label>()) label->wave = Ref<TextWave>(this);
}

void TextWave::Play() {
    linkLabel();  // a label added after the wave is found now
    elapsed_ = 0;
    playing_ = true;
}

void TextWave::Update() {
    if (!playing_) return;
    elapsed_ += engine().time().deltaTime();
    if (duration > 0 && elapsed_ >= duration) playing_ = false;
}

float TextWave::offsetOf(int index) const {
    if (!playing_) return 0;
    // Each character lags the one before by 1 / wavelength of a cycle.
    const float waves = wavelength > 0 ? static_cast<float>(index) / wavelength : 0.0f;
    // Cutting off the negative half of the sine keeps a character on its line for half of each
    // cycle.
    return amplitude * std::max(0.0f, std::sin(2 * kPi * (frequency * elapsed_ - waves)));
}

}  // namespace eng
