/*
 * Keeps which upgrade mode is selected and turns it into a number of levels and a text. The index,
 * stored or in memory depending on `persistent`, picks the mode, and UpdateMode copies that mode
 * into a cache the queries read. From OnAwake to OnDestroy a hook on IncrementalStatCost routes
 * level counts here. The values and the toggle button look the manager up on each use and cope
 * with its absence.
 */
#include "progression/UpgradeModeManager.h"

#include "engine/ui/Button.h"
#include "input/InputManager.h"
#include "values/IIncrementalStat.h"
#include "values/IncrementalStatValues.h"

namespace smokestack {

namespace {
const UpgradeMode kSingleLevel{UpgradeCalc::Absolute, 1};
}  // namespace

int UpgradeModeManager::currentModeIndex() {
    return persistent ? currentModeIndexPersistent.value() : currentModeIndexNonPersistent;
}

void UpgradeModeManager::setCurrentModeIndex(int index) {
    if (persistent)
        currentModeIndexPersistent.SetValue(index);
    else
        currentModeIndexNonPersistent = index;
}

// Fills the cache on first use, so it also works before OnAwake; with no modes it falls back to a
// single level.
const UpgradeMode& UpgradeModeManager::currentMode() {
    if (!currentMode_) UpdateMode();
    return currentMode_ ? *currentMode_ : kSingleLevel;
}

// Has to run after `modes` or the index is changed from outside, since currentMode goes on serving
// the cached copy.
void UpgradeModeManager::UpdateMode() {
    if (modes.empty()) {
        currentMode_.reset();
        return;
    }
    const int count = static_cast<int>(modes.size());
    // A stored index from a longer list of modes starts the switch again.
    int index = currentModeIndex();
    if (index < 0 || index >= count) index = 0;
    currentMode_ = modes[static_cast<std::size_t>(index)];
}

int UpgradeModeManager::GetUpgradeLevels(const IIncrementalStat& stat, double ownedCurrency) {
    return currentMode().GetUpgradeLevels(stat, ownedCurrency);
}

std::string UpgradeModeManager::GetModeDescription() {
    return currentMode().Description();
}

void UpgradeModeManager::ToggleMode() {
    if (modes.empty()) return;
    // Wraps after the last mode: with 4 modes, index 3 gives (3 + 1) % 4 = 0.
    setCurrentModeIndex((currentModeIndex() + 1) % static_cast<int>(modes.size()));
    UpdateMode();
}

void UpgradeModeManager::OnAwake() {
    UpdateMode();
    IncrementalStatCost::upgradeLevels = [](IIncrementalStat& stat, double currency) {
        // Looked up on each call rather than captured, so the hook holds no pointer to one
        // particular manager.
        UpgradeModeManager* m = instance();
        return m ? m->GetUpgradeLevels(stat, currency) : 1;
    };
}

void UpgradeModeManager::OnDestroy() {
    IncrementalStatCost::upgradeLevels = nullptr;
    MonoSingleton::OnDestroy();
}

double UpgradeModeLevelAmount::Value() const {
    UpgradeModeManager* m = UpgradeModeManager::instance();
    IIncrementalStat* s = stat ? stat->Value() : nullptr;
    // Without a currency the manager is asked with 0 money, which still gives at least 1 in the
    // Max mode.
    if (!m || !s) return 1;
    return m->GetUpgradeLevels(*s, currency ? currency->value() : 0);
}

std::string UpgradeModeDescription::Value() const {
    UpgradeModeManager* m = UpgradeModeManager::instance();
    return m ? m->GetModeDescription() : std::string();
}

void UpgradeModeToggleButton::Awake() {
    if (auto* b = gameObject().getComponent<eng::Button>()) {
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

void UpgradeModeToggleButton::OnClick() {
    // A press that became a drag (or none at all) leaves the mode alone.
    InputManager* input = InputManager::instance();
    if (!input || input->dragState() != DragState::Undecided) return;
    if (UpgradeModeManager* m = UpgradeModeManager::instance()) m->ToggleMode();
}

}  // namespace smokestack
