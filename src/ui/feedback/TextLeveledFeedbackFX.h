#pragma once

#include <vector>

#include "ui/feedback/TextFeedbackFX.h"

namespace smokestack {

// A floating text whose texts and colours depend on a level (a bigger reward, a brighter
// text): one setting per level.
class TextLeveledFeedbackFX : public TextFeedbackFX {
public:
    std::vector<LevelSetting> levelSettings;

    using TextFeedbackFX::Init;
    // Init with the setting of `level`; a level past the last setting takes the last one, a
    // negative one the first. Without settings the text shows nothing (logged).
    void Init(int level);
};

}  // namespace smokestack
