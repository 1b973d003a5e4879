/*
 * Reads the event's name, value and parameters at the moment of Apply and hands them to
 * AnalyticManager in a single call; a repeated key drops the whole event.
 */
#include "effects/LogEvent.h"

#include <optional>
#include <set>

#include "engine/Log.h"
#include "services/AnalyticManager.h"

namespace smokestack {

void LogEvent::Apply() {
    const std::string name = eventName ? eventName->Value() : std::string();
    std::optional<AnalyticsValue> value;
    if (eventValue) value = AnalyticsValue(eventValue->Value());
    std::vector<AnalyticsParameter> parameters;
    std::set<std::string> keys;
    for (const CustomParam& p : customParams) {
        if (!keys.insert(p.key).second) {
            eng::log::errorf("The event {0} has the parameter {1} twice: it is not sent", name,
                             p.key);
            return;
        }
        // A parameter without a value source is still sent, with empty text.
        parameters.push_back({p.key, p.value ? p.value->Value() : std::string()});
    }
    // A list authored empty is passed as an empty vector, while an event with no list at all
    // passes null.
    const bool withParameters = hasCustomParams || !customParams.empty();
    AnalyticManager::logEvent(name, value ? &*value : nullptr,
                              withParameters ? &parameters : nullptr);
}

}  // namespace smokestack
