/*
 * Stores the attribution settings at start, and appends each tracked token with its UTC time as a
 * JSON object to a bounded file. Recording does not depend on having started.
 */
#include "engine/Attribution.h"

#include "engine/Log.h"
#include "engine/UtcClock.h"

namespace eng {

void Attribution::start(AttributionConfig config) {
    config_ = std::move(config);
    started_ = true;
    log::infof(
        "Attribution service started ({0}, log level {1}, background sending {2}, app "
        "token {3})",
        config_.environment, config_.logLevel, config_.sendInBackground ? "on" : "off",
        config_.appToken.state());
}

LocalAttribution::LocalAttribution(std::filesystem::path file, const UtcClock& clock,
                                   std::uintmax_t maxBytes)
    : file_(std::move(file), maxBytes), clock_(clock) {}

void LocalAttribution::record(std::string_view token) {
    line_.assign("{\"time\":\"");
    line_.append(time_.text(clock_.nowTicks()));
    line_.append("\",\"token\":");
    appendJsonString(line_, token);
    line_.push_back('}');
    file_.write(line_);
}

}  // namespace eng
