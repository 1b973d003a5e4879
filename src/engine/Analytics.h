#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/JsonLinesFile.h"
#include "engine/UtcText.h"

namespace eng {

class UtcClock;

// Progression statuses and ad steps the analytics services know.
enum class ProgressionStatus { Start, Undefined, Fail, Complete };
enum class AdAction {
    Request,
    Loaded,
    FailedLoad,
    Show,
    FailedShow,
    Clicked,
    RewardReceived,
    Dismissed
};
enum class AdType { Interstitial, RewardedVideo, Banner };

const char* progressionStatusName(ProgressionStatus status);
const char* adActionName(AdAction action);
const char* adTypeName(AdType type);

// One event as handed to a sink. The texts are borrowed for the call.
struct AnalyticsEvent {
    enum class Kind { Design, Progression, Ad, Dimension };
    Kind kind = Kind::Design;
    // Design: the event name. Progression: the level. Ad: the placement (ad unit). Dimension:
    // the dimension's value.
    std::string_view name;
    std::optional<double> value;  // design events with a number
    ProgressionStatus status = ProgressionStatus::Undefined;
    std::string_view scope;  // progression
    AdAction action = AdAction::Request;
    AdType adType = AdType::Interstitial;
    std::string_view network;  // ad
    int dimension = 0;         // custom dimension 1 or 2
};

// The analytics services: design events (a name, or a name and a number), progression
// events, ad events and two custom dimensions. Nothing is kept before collection is enabled
// (after the dependency check at start) or while the player has switched collection off.
class Analytics {
public:
    virtual ~Analytics() = default;

    // Checks what the services need, then calls `done` (here at once: the sinks are local).
    virtual void checkDependencies(const std::function<void()>& done) { done(); }
    void enableCollection() { enabled_ = true; }
    // The player's choice; on unless switched off.
    void setAllowed(bool allowed) { allowed_ = allowed; }
    bool allowed() const { return allowed_; }
    bool collecting() const { return enabled_ && allowed_; }

    void designEvent(std::string_view name);
    void designEvent(std::string_view name, double value);
    void progressionEvent(ProgressionStatus status, std::string_view scope, std::string_view level);
    void adEvent(AdAction action, AdType type, std::string_view network,
                 std::string_view placement);
    void setCustomDimension(int index, std::string_view value);

    // Hands buffered events to their store (the engine calls it on pause and quit).
    virtual void flush() {}

protected:
    virtual void record(const AnalyticsEvent& event) = 0;

private:
    void send(const AnalyticsEvent& event) {
        if (collecting()) record(event);
    }
    bool enabled_ = false;
    bool allowed_ = true;
};

// Keeps the events in a size-bounded log of JSON lines (see JsonLinesFile), one object per
// event with its UTC time, e.g.
//   {"time":"2026-01-01T00:00:00.000Z","kind":"design","event":"SwitchLot:factory_index","value":2}
class LocalAnalytics : public Analytics {
public:
    LocalAnalytics(std::filesystem::path file, const UtcClock& clock,
                   std::uintmax_t maxBytes = JsonLinesFile::kDefaultMaxBytes);
    void flush() override { file_.flush(); }
    const JsonLinesFile& file() const { return file_; }

protected:
    void record(const AnalyticsEvent& event) override;

private:
    JsonLinesFile file_;
    const UtcClock& clock_;
    UtcTextCache time_;
    std::string line_;
};

// Keeps the latest events in memory (tests, and runs without a data folder).
class RecordingAnalytics : public Analytics {
public:
    static constexpr std::size_t kKept = 4096;

    struct Recorded {
        AnalyticsEvent::Kind kind;
        std::string name;
        std::optional<double> value;
        ProgressionStatus status;
        std::string scope;
        AdAction action;
        AdType adType;
        std::string network;
        int dimension;
    };
    const std::deque<Recorded>& events() const { return events_; }
    // The design events' names, in order, a number written after a '=' ("SwitchLot:level=1").
    std::deque<std::string> designTexts() const;
    void clear() { events_.clear(); }

protected:
    void record(const AnalyticsEvent& event) override;

private:
    std::deque<Recorded> events_;
};

}  // namespace eng
