#include "effects/TriggerHaptic.h"

#include "persistence/DataManager.h"
#include "ui/audio/HapticButton.h"
#include "ui/audio/VibrationManager.h"

namespace smokestack {

void TriggerHaptic::Apply() {
    // The settings dialog's vibration switch is the one players see; the haptics switch is the
    // stored one behind the haptic button.
    if (!DataManager::saveData.rumbleEnabled || !HapticButton::isHapticActive()) return;
    VibrationManager::Haptic(hapticType);
}

}  // namespace smokestack
