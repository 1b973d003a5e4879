#pragma once

#include "engine/Component.h"

namespace eng {

// Makes the characters of the label on its object hop one after another, a wave running
// through the text, for `duration` seconds after Play (game time). Single-line labels only: a
// wrapped or multi-line label is drawn still.
class TextWave : public Component {
public:
    float amplitude = 10;    // hop height, canvas units
    float wavelength = 5;    // characters from one hop to the next
    float frequency = 1.5f;  // hops of one character per second
    float duration = 1;      // seconds; 0 or less: until Stop

    void Play();
    void Stop() { playing_ = false; }
    bool playing() const { return playing_; }
    // Height of character `index` above its line now, canvas units (0 while not playing).
    float offsetOf(int index) const;

    void Awake() override { linkLabel(); }
    void Update() override;

private:
    void linkLabel();

    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace eng
