#pragma once

#include <string>
#include <vector>

#include "engine/Gradient.h"
#include "ui/feedback/TextFeedbackFX.h"

namespace smokestack {

// A floating text coloured by where a level stands on a colour ramp (0 to 1).
class TextGradientFeedbackFX : public TextFeedbackFX {
public:
    eng::Gradient gradient;

    using TextFeedbackFX::Init;
    // Init with these texts, both gradient colours the ramp's colour at `level`.
    void Init(const std::vector<std::string>& texts, float level);
};

}  // namespace smokestack
