/*
 * Samples the ramp once and passes that colour twice to the inherited Init, so the gradient is
 * flat.
 */
#include "ui/feedback/TextGradientFeedbackFX.h"

namespace smokestack {

void TextGradientFeedbackFX::Init(const std::vector<std::string>& texts, float level) {
    const eng::Color color = gradient.Evaluate(level);
    Init(LevelSetting(color, color, texts));
}

}  // namespace smokestack
