/*
 * Shows the time left of the profit boost and gives the multipliers access to the boost stored in
 * the preferences. After InstallHooks the reported durations reach UpdateStatus on the scene's
 * instance, and without an instance they are dropped.
 */
#include "world/controls/ProfitSpeedStatus.h"

#include "economy/NumberFormatter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/ui/Label.h"
#include "persistence/PersistentListMultipliers.h"
#include "values/Multiplier.h"

namespace smokestack {

void ProfitSpeedStatus::OnAwake() {
    const std::string key = PROFIT_KEY;
    if (eng::prefs().hasKey(key)) {
        try {
            auto list = PersistentListMultipliers::TemporaryFromJson(eng::prefs().getString(key));
            // Only the first stored multiplier is kept; an empty or unreadable list leaves profit
            // null.
            if (!list.empty()) profit = list.front();
        } catch (const std::exception& e) {
            eng::log::errorf("Profit boost status: unreadable {0}: {1}", key, e.what());
        }
    }
    // The status starts hidden even when a boost was loaded, until a duration above 0 is reported.
    UpdateStatus(0);
}

void ProfitSpeedStatus::OnDestroy() {
    MonoSingleton::OnDestroy();
}

void ProfitSpeedStatus::UpdateStatus(double value) {
    timeRemaningValue = value;
    if (eng::Label* text = timeRemaining.get())
        text->setText(NumberFormatter::Format(value, NumberFormat::Time));
    // Hiding by scale keeps the object active, so a later report can show it again.
    transform().setLocalScale(value <= 0 ? 0.0f : 1.0f);
}

void ProfitSpeedStatus::InstallHooks() {
    ProfitBoostStatus::updateStatus = [](double duration) {
        if (ProfitSpeedStatus* status = ProfitSpeedStatus::instance())
            status->UpdateStatus(duration);
    };
    ProfitBoostStatus::profit = []() -> TemporaryMultiplier* {
        ProfitSpeedStatus* status = ProfitSpeedStatus::instance();
        return status ? status->profit.get() : nullptr;
    };
}

}  // namespace smokestack
