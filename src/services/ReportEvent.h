#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/AdEvent.h"
#include "core/GameHooks.h"

// Analytics reports of the advertising and remote-configuration steps, through the game's one
// event funnel (WorldHooks::logEvent) and the ad-event hook. Both do nothing while unset.
namespace smokestack::report {

using EventValue = std::variant<double, std::string>;

// An event with an optional value and parameters. The value travels as the first parameter,
// named after the event, which is how the funnel itself records a value.
void event(const std::string& name, std::optional<EventValue> value = std::nullopt,
           std::vector<AnalyticsParameter> params = {});
void adEvent(AdAction action, AdType type, const std::string& network, const std::string& unit);

}  // namespace smokestack::report
