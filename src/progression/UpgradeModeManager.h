#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"
#include "economy/Consumable.h"
#include "persistence/PersistentType.h"
#include "progression/UpgradeMode.h"
#include "values/IValue.h"

namespace smokestack {

class IIncrementalStat;

// The authored modes of the upgrade-amount switch, in toggle order.
class UpgradeModeSettings : public Asset {
public:
    bool persistent = true;  // remember the chosen mode across launches
    std::vector<UpgradeMode> modes;
};

// How many levels one press of an upgrade button buys: the current entry of the switch. The
// upgrade effect and the cost views ask it through their upgrade-mode hook while it exists.
class UpgradeModeManager : public MonoSingleton<UpgradeModeManager> {
public:
    static constexpr const char* PERSISTENT_INDEX_KEY = "UpgradeModeIndex";

    bool persistent = true;
    std::vector<UpgradeMode> modes;
    PersistentInt currentModeIndexPersistent{PERSISTENT_INDEX_KEY, 0};
    int currentModeIndexNonPersistent = 0;

    int currentModeIndex();
    void setCurrentModeIndex(int index);
    const UpgradeMode& currentMode();

    int GetUpgradeLevels(const IIncrementalStat& stat, double ownedCurrency);
    std::string GetModeDescription();
    void ToggleMode();
    void UpdateMode();

    void OnAwake() override;
    void OnDestroy() override;

private:
    std::optional<UpgradeMode> currentMode_;
};

// The levels the current mode buys of a stat with a currency's money (re-read by views: it
// never notifies).
class UpgradeModeLevelAmount : public IValue {
public:
    IAccessorPtr<IIncrementalStat*> stat;
    std::shared_ptr<Consumable> currency;

    double Value() const override;
    Handlers& OnValueChanged() override {
        scratch_.clear();
        return scratch_;
    }

private:
    Handlers scratch_;
};

// The current mode's text ("x10", "MAX").
class UpgradeModeDescription : public IAccessor<std::string> {
public:
    std::string Value() const override;
};

// The switch's button: a tap (not a drag) moves to the next mode.
class UpgradeModeToggleButton : public eng::Component {
public:
    void Awake() override;
    void OnClick();
};

}  // namespace smokestack
