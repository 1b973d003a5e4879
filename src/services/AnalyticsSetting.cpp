/*
 * Reads and writes the player's analytics choice in the preferences and passes it on to the
 * services.
 */
#include "services/AnalyticsSetting.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"

namespace smokestack {

bool AnalyticsSetting::enabled() {
    return eng::prefs().getInt(keys::kAnalyticsEnabled, 1) > 0;
}

void AnalyticsSetting::setEnabled(bool on) {
    eng::prefs().setInt(keys::kAnalyticsEnabled, on ? 1 : 0);
    // Must follow the store, because apply reads the choice back from the preferences.
    apply();
    eng::log::infof("Analytics {0}", on ? "on" : "off");
}

void AnalyticsSetting::apply() {
    const bool on = enabled();
    eng::engine().analytics().setAllowed(on);
    eng::engine().attribution().setAllowed(on);
}

}  // namespace smokestack
