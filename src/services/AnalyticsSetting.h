#pragma once

namespace smokestack {

// The player's analytics switch, shown in the settings dialog. Off: the analytics and the
// attribution services keep nothing. Stored under "AnalyticsEnabled" (on while absent).
class AnalyticsSetting {
public:
    static bool enabled();
    // Stores the choice and hands it to both services at once.
    static void setEnabled(bool on);
    // Hands the stored choice to both services (at start).
    static void apply();
};

}  // namespace smokestack
