/*
 * Lets the automatic player work the upgrade-amount switch by tapping through its modes, and finds
 * the effect behind a skill tree option. The buying itself is left to the base class, which asks
 * for that effect on each call.
 */
#include "app/autoplay/ProgressionActions.h"

#include "engine/GameObject.h"
#include "progression/SkillTree.h"
#include "progression/UpgradeModeManager.h"

namespace smokestack {

namespace {

bool hasMode(UpgradeModeManager& manager, const std::string& mode) {
    for (const UpgradeMode& m : manager.modes)
        if (m.Description() == mode) return true;
    return false;
}

}  // namespace

bool ChooseUpgradeMode::IsReady() {
    UpgradeModeManager* manager = UpgradeModeManager::instance();
    return manager && manager->GetModeDescription() != mode && hasMode(*manager, mode);
}

void ChooseUpgradeMode::Apply() {
    UpgradeModeManager* manager = UpgradeModeManager::instance();
    if (!manager || !hasMode(*manager, mode)) return;
    // One tap per mode at most, so the loop ends even if the wanted mode never comes up: with
    // three modes, three taps.
    for (std::size_t taps = 0; taps < manager->modes.size(); ++taps) {
        if (manager->GetModeDescription() == mode) return;
        manager->ToggleMode();
    }
}

IEffect* BuySkillOption::target() const {
    SkillTreePopup* tree = SkillTreePopup::instance();
    SkillTreeEntry* rung = tree ? tree->Entry(tree->CurrentLevel()) : nullptr;
    if (!rung) return nullptr;
    // Every value other than 0 takes the second option.
    SkillTreeOption* choice = option == 0 ? rung->option1.get() : rung->option2.get();
    if (!choice || !choice->gameObject().activeSelf()) return nullptr;
    return buttonEffectUnder(choice->gameObject());
}

}  // namespace smokestack
