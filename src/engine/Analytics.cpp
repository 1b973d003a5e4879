/*
 * Turns each typed call into one AnalyticsEvent and passes it through send, which drops it unless
 * collection is enabled and allowed. The local sink writes the event as a JSON object to a bounded
 * file, while the recording sink keeps a copy in a bounded queue. Event texts are views valid only
 * during the call, so both sinks copy what they keep before returning.
 */
#include "engine/Analytics.h"

#include <charconv>
#include <cmath>

#include "engine/UtcClock.h"

namespace eng {

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Undefined:
            return "undefined";
        case ProgressionStatus::Fail:
            return "fail";
        case ProgressionStatus::Complete:
            return "complete";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so compilers can warn when a new status lacks a name.
    return "undefined";
}

const char* adActionName(AdAction action) {
    switch (action) {
        case AdAction::Request:
            return "request";
        case AdAction::Loaded:
            return "loaded";
        case AdAction::FailedLoad:
            return "failed_load";
        case AdAction::Show:
            return "show";
        case AdAction::FailedShow:
            return "failed_show";
        case AdAction::Clicked:
            return "clicked";
        case AdAction::RewardReceived:
            return "reward_received";
        case AdAction::Dismissed:
            return "dismissed";
    }
    // An out-of-range action gets the name of the action a fresh AnalyticsEvent starts with.
    return "request";
}

const char* adTypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "interstitial";
        case AdType::RewardedVideo:
            return "rewarded_video";
        case AdType::Banner:
            return "banner";
    }
    return "interstitial";
}

// ---- Analytics -------------------------------------------------------------------------------

void Analytics::designEvent(std::string_view name) {
    AnalyticsEvent e;
    e.name = name;
    send(e);
}

void Analytics::designEvent(std::string_view name, double value) {
    AnalyticsEvent e;
    e.name = name;
    // Assigning fills the optional even for 0, so an event with value 0 stays distinct from one
    // without a number.
    e.value = value;
    send(e);
}

void Analytics::progressionEvent(ProgressionStatus status, std::string_view scope,
                                 std::string_view level) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Progression;
    e.status = status;
    e.scope = scope;
    // The level travels in the shared name field; record writes it back out under "level".
    e.name = level;
    send(e);
}

void Analytics::adEvent(AdAction action, AdType type, std::string_view network,
                        std::string_view placement) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Ad;
    e.action = action;
    e.adType = type;
    e.network = network;
    e.name = placement;
    send(e);
}

void Analytics::setCustomDimension(int index, std::string_view value) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Dimension;
    e.dimension = index;
    e.name = value;
    send(e);
}

// ---- LocalAnalytics --------------------------------------------------------------------------

namespace {

// JSON has no notation for infinity or NaN, so those become null and the line stays parseable.
void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale: 2.0 becomes 2. That takes at most 24 characters, so the buffer cannot
    // run out and the error code needs no check.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// The leading comma relies on an earlier member already being in the object. The name goes in
// unescaped and must be a plain literal; only the text passes through appendJsonString.
void member(std::string& out, const char* name, std::string_view text) {
    out.append(",\"");
    out.append(name);
    out.append("\":");
    appendJsonString(out, text);
}

}  // namespace

// The clock is kept by reference, so it must outlive this object.
LocalAnalytics::LocalAnalytics(std::filesystem::path file, const UtcClock& clock,
                               std::uintmax_t maxBytes)
    : file_(std::move(file), maxBytes), clock_(clock) {
    line_.reserve(256);
}

void LocalAnalytics::record(const AnalyticsEvent& e) {
    std::string& out = line_;
    // Assigning to the member string reuses its capacity from line to line. The time comes first
    // in every object, which is why each later piece can begin with a comma.
    out.assign("{\"time\":\"");
    out.append(time_.text(clock_.nowTicks()));
    out.push_back('"');
    switch (e.kind) {
        case AnalyticsEvent::Kind::Design:
            out.append(",\"kind\":\"design\"");
            member(out, "event", e.name);
            // Tests whether a number is present, not whether it is nonzero.
            if (e.value) {
                out.append(",\"value\":");
                appendNumber(out, *e.value);
            }
            break;
        case AnalyticsEvent::Kind::Progression:
            out.append(",\"kind\":\"progression\"");
            member(out, "status", progressionStatusName(e.status));
            member(out, "scope", e.scope);
            member(out, "level", e.name);
            break;
        case AnalyticsEvent::Kind::Ad:
            out.append(",\"kind\":\"ad\"");
            member(out, "action", adActionName(e.action));
            member(out, "adType", adTypeName(e.adType));
            member(out, "network", e.network);
            member(out, "placement", e.name);
            break;
        case AnalyticsEvent::Kind::Dimension:
            out.append(",\"kind\":\"dimension\",\"index\":");
            out.append(std::to_string(e.dimension));
            member(out, "value", e.name);
            break;
    }
    out.push_back('}');
    file_.write(out);
}

// ---- RecordingAnalytics ----------------------------------------------------------------------

void RecordingAnalytics::record(const AnalyticsEvent& e) {
    // Dropping the oldest entry before adding keeps the queue at kKept: with 4096 events held, the
    // next one pushes out the first.
    if (events_.size() >= kKept) events_.pop_front();
    events_.push_back(Recorded{e.kind, std::string(e.name), e.value, e.status, std::string(e.scope),
                               e.action, e.adType, std::string(e.network), e.dimension});
}

std::deque<std::string> RecordingAnalytics::designTexts() const {
    std::deque<std::string> out;
    for (const Recorded& r : events_) {
        if (r.kind != AnalyticsEvent::Kind::Design) continue;
        std::string text = r.name;
        if (r.value) {
            char buf[32];
            // A name "a" with value 1 gives "a=1". Infinity and NaN come out as words here, unlike
            // in the JSON lines, where they are null.
            auto res = std::to_chars(buf, buf + sizeof buf, *r.value);
            text += '=';
            text.append(buf, res.ptr);
        }
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace eng
