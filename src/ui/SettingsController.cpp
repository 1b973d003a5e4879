/*
 * Copies stored settings into switches once, then polls the switches every frame and writes
 * differences back. Rumble, sound and music live in the save data, while analytics goes through
 * AnalyticsSetting with a local copy to compare against.
 */
#include "ui/SettingsController.h"

#include "core/GameHooks.h"
#include "engine/ui/Button.h"
#include "persistence/DataManager.h"
#include "services/AnalyticsSetting.h"
#include "ui/UISwitch.h"

namespace smokestack {

void SettingsController::Awake() {
    if (eng::Button* b = privacyButton.get())
        subscriptions_.emplace_back(privacyButton, b->onClick.add([this] {
            // Tested at the tap, so the action may be set after Awake.
            if (privacyAction) privacyAction();
        }));
}

// The switches must hold the stored values before the first Update, which would otherwise write
// their initial states into the save.
void SettingsController::Start() {
    const SaveData& save = DataManager::saveData;
    if (UISwitch* s = rumbleSwitch.get()) s->Set(save.rumbleEnabled, true);
    if (UISwitch* s = soundSwitch.get()) s->Set(save.soundEnabled, true);
    if (UISwitch* s = musicSwitch.get()) s->Set(save.musicEnabled, true);
    analyticsOn_ = AnalyticsSetting::enabled();
    if (UISwitch* s = analyticsSwitch.get()) s->Set(analyticsOn_, true);
    for (auto& ref : closeButtons)
        if (eng::Button* b = ref.get())
            subscriptions_.emplace_back(ref,
                                        b->onClick.add([this] { gameObject().setActive(false); }));
}

// The switch wins: a save field changed elsewhere is overwritten with the switch's state on the
// next frame.
void SettingsController::Update() {
    SaveData& save = DataManager::saveData;
    if (UISwitch* s = rumbleSwitch.get(); s && s->Get() != save.rumbleEnabled)
        save.rumbleEnabled = s->Get();
    if (UISwitch* s = soundSwitch.get(); s && s->Get() != save.soundEnabled)
        save.soundEnabled = s->Get();
    if (UISwitch* s = musicSwitch.get(); s && s->Get() != save.musicEnabled) {
        save.musicEnabled = s->Get();
        // Only a music change is announced, and after the save holds the new value.
        if (GameHooks::soundSettingsChanged) GameHooks::soundSettingsChanged();
    }
    if (UISwitch* s = analyticsSwitch.get(); s && s->Get() != analyticsOn_) {
        analyticsOn_ = s->Get();
        AnalyticsSetting::setEnabled(analyticsOn_);
    }
}

void SettingsController::OnDestroy() {
    for (auto& [button, id] : subscriptions_)
        if (eng::Button* b = button.get()) b->onClick.remove(id);
    subscriptions_.clear();
}

}  // namespace smokestack
