/*
 * Flips the stored haptics integer on a click and shows the matching icon. The icon is chosen by
 * reading the preferences back, so no copy of the switch is held here that could drift from them.
 * The click handler lives from OnAwake to OnDestroy.
 */
#include "ui/audio/HapticButton.h"

#include "core/GameHooks.h"
#include "engine/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "persistence/Keys.h"
#include "ui/audio/VibrationManager.h"

namespace smokestack {

bool HapticButton::isHapticActive() {
    return eng::prefs().getInt(keys::kHaptic, 1) > 0;
}

void HapticButton::OnAwake() {
    if (!eng::prefs().hasKey(keys::kHaptic)) eng::prefs().setInt(keys::kHaptic, 1);
    if (!button) button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    if (eng::Button* b = button.get()) {
        // The button field is public and may be pointed elsewhere later; this copy makes sure the
        // handler is removed from the button it was added to.
        subscribed_ = button;
        clickHandler_ = b->onClick.add([this] { ChangeHaptic(); });
    }
    showIcon();
}

void HapticButton::OnDestroy() {
    if (eng::Button* b = subscribed_.get()) b->onClick.remove(clickHandler_);
    subscribed_.reset();
    MonoSingleton::OnDestroy();
}

void HapticButton::ChangeHaptic() {
    std::string status;
    if (isHapticActive()) {
        eng::prefs().setInt(keys::kHaptic, 0);
        status = "Disabled";
    } else {
        eng::prefs().setInt(keys::kHaptic, 1);
        // Played only when turning on, as a sample of what was enabled.
        VibrationManager::Haptic(eng::HapticKind::Success);
        status = "Enabled";
    }
    if (WorldHooks::logEvent) WorldHooks::logEvent("Haptic", {{"Status", status}});
    showIcon();
}

void HapticButton::showIcon() {
    eng::Image* image = target.get();
    if (!image) return;
    if (const eng::SpritePtr& icon = hapticIcons[isHapticActive() ? 1 : 0]) image->sprite = icon;
}

}  // namespace smokestack
