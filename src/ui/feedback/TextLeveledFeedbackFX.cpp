/*
 * Turns a level into an index into levelSettings and runs the inherited Init: with three settings,
 * level 7 takes index 2 and level -1 index 0.
 */
#include "ui/feedback/TextLeveledFeedbackFX.h"

#include <algorithm>

#include "engine/Log.h"

namespace smokestack {

void TextLeveledFeedbackFX::Init(int level) {
    if (levelSettings.empty()) {
        eng::log::errorf("The floating text {0} has no level settings", name());
        // Still starts the timed end, so the copy does not linger.
        Init(LevelSetting());
        return;
    }
    const int last = static_cast<int>(levelSettings.size()) - 1;
    Init(levelSettings[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

}  // namespace smokestack
