/*
 * Passes events on to the game's hooks, first folding an event's optional value into its parameter
 * list.
 */
#include "services/ReportEvent.h"

namespace smokestack::report {

void event(const std::string& name, std::optional<EventValue> value,
           std::vector<AnalyticsParameter> params) {
    if (!WorldHooks::logEvent) return;
    // Inserted in front, so event("x", 2.0, {p}) sends x = 2.0 and then p.
    if (value) params.insert(params.begin(), AnalyticsParameter{name, std::move(*value)});
    WorldHooks::logEvent(name, params);
}

void adEvent(AdAction action, AdType type, const std::string& network, const std::string& unit) {
    if (GameHooks::logAdEvent) GameHooks::logAdEvent(action, type, network, unit);
}

}  // namespace smokestack::report
