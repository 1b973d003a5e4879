/*
 * Turns game events into calls on the engine's analytics and attribution services. Hook calls,
 * level reports, launch counting and frame-rate samples meet in logEvent, which gathers the
 * entries of one event and then sends them one by one; progression and ad events also have direct
 * calls of their own. The static functions need a current engine but no living manager. The first
 * manager to run Awake owns the hooks, and Start, Update and OnDestroy do nothing on any other.
 */
#include "services/AnalyticManager.h"

#include <charconv>
#include <cmath>

#include "engine/Attribution.h"
#include "engine/Secret.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"
#include "progression/AgesManager.h"
#include "services/AnalyticsSetting.h"
#include "services/ReviewPrompt.h"
#include "world/LotSelector.h"

namespace smokestack {

namespace {

struct Entry {
    // A view, not a copy: the characters must stay alive until the event has been sent.
    std::string_view name;
    std::string text;
};

// to_chars writes the shortest text that reads back as the same double, whatever the locale, so
// 3.0 becomes "3". That form always fits in 32 characters.
void assignNumber(std::string& out, double value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.assign(buf, r.ptr);
}

void assignValue(std::string& out, const AnalyticsValue& value) {
    if (const double* d = std::get_if<double>(&value))
        assignNumber(out, *d);
    else
        out.assign(std::get<std::string>(value));
}

void appendValue(std::string& out, const AnalyticsValue& value) {
    if (const double* d = std::get_if<double>(&value)) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, *d);
        out.append(buf, r.ptr);
    } else {
        out.append(std::get<std::string>(value));
    }
}

// The whole text as a finite decimal number.
bool parseNumber(const std::string& text, double& out) {
    // from_chars may stop early, as at the "a" of "12a", so the end pointer is checked too. It
    // also accepts "inf" and "nan", which isfinite turns away. A rejected text can still have
    // changed out.
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// The entries of one event, in order. The texts keep their storage from one event to the
// next, so a steady stream of events allocates nothing.
class Entries {
public:
    void clear() { count_ = 0; }
    // Adds an entry, or replaces the text of the one of the same name (which keeps its place).
    // Returns the text to fill.
    std::string& put(std::string_view name) {
        // Only the first count_ slots belong to this event; later ones hold leftovers whose name
        // views may be stale. Fill the returned text before the next put, because growing the
        // vector moves the entries.
        for (std::size_t i = 0; i < count_; ++i)
            if (items_[i].name == name) return items_[i].text;
        if (count_ == items_.size()) items_.emplace_back();
        Entry& e = items_[count_++];
        e.name = name;
        return e.text;
    }
    const Entry* begin() const { return items_.data(); }
    const Entry* end() const { return items_.data() + count_; }

private:
    std::vector<Entry> items_;
    std::size_t count_ = 0;
};

const char* levelEventName(LevelAction action) {
    switch (action) {
        case LevelAction::Start:
            return "level_start";
        case LevelAction::Replay:
            return "level_replay";
        case LevelAction::Fail:
            return "level_fail";
        case LevelAction::Complete:
            return "level_complete";
    }
    return "level_start";
}

eng::ProgressionStatus progressionStatus(LevelAction action) {
    switch (action) {
        case LevelAction::Start:
            return eng::ProgressionStatus::Start;
        case LevelAction::Replay:
            // A replay has no progression status of its own; only the event name level_replay
            // tells it apart.
            return eng::ProgressionStatus::Undefined;
        case LevelAction::Fail:
            return eng::ProgressionStatus::Fail;
        case LevelAction::Complete:
            return eng::ProgressionStatus::Complete;
    }
    return eng::ProgressionStatus::Undefined;
}

}  // namespace

void AnalyticManager::logEvent(std::string_view eventName, const AnalyticsValue* value,
                               const std::vector<AnalyticsParameter>* customParams) {
    if (!eng::Engine::hasCurrent()) return;
    eng::Engine& engine = eng::engine();

    // 1. The event's own entries, then the context entries. The shared scratch serves the
    // outermost call; an event sent while another is being sent gets its own.
    static Entries shared;
    static int depth = 0;
    Entries nested;
    // Chosen before depth goes up, so 0 means the outermost call here. A nested call must not
    // clear entries that the outer loop is still reading.
    Entries& entries = depth == 0 ? shared : nested;
    ++depth;
    // Lowers depth on every way out, exceptions included; otherwise later events would never get
    // the shared scratch back.
    struct Leave {
        ~Leave() { --depth; }
    } leave;
    entries.clear();
    // The value's entry carries the event's own name, so a parameter of that name replaces its
    // text.
    if (value) assignValue(entries.put(eventName), *value);
    if (customParams)
        for (const AnalyticsParameter& p : *customParams)
            assignValue(entries.put(p.name), p.value);
    // Context entries come last, so they win over parameters of the same name: a parameter called
    // "level" keeps its place but is sent with the saved level. Without an age the text is empty,
    // and without a selector the index is 0.
    const AgesManager* ages = AgesManager::instance();
    const Age* age = ages ? ages->currentAge() : nullptr;
    entries.put("age").assign(age ? age->ageName : std::string_view());
    const LotSelector* selector = LotSelector::instance();
    assignNumber(entries.put("factory_index"), selector ? selector->currentLotIndex : 0);
    assignNumber(entries.put("level"), DataManager::saveData.level);
    assignNumber(entries.put("current_game_state"),
                 static_cast<int>(DataManager::sessionData.currentGameState));
    const eng::DeviceInfo& device = engine.device();
    entries.put("device_name").assign(device.name);
    entries.put("device_model").assign(device.model);
    entries.put("device_os").assign(device.os);

    // 2. One design event per entry, then the bare name; the name as an attribution token.
    eng::Analytics& analytics = engine.analytics();
    static std::string sharedLine;
    std::string nestedLine;
    // Depth has already been raised, so the outermost call now sees 1.
    std::string& line = depth == 1 ? sharedLine : nestedLine;
    for (const Entry& e : entries) {
        line.assign(eventName);
        line += ':';
        line += e.name;
        // Marks where the name ends, so a number can be passed apart from the text. Event "boost"
        // with entry "level" and text "7" sends "boost:level" with the number 7; entry "age" with
        // text "Stone" sends the whole "boost:age:Stone".
        const std::size_t namedLength = line.size();
        line += ':';
        line += e.text;
        eng::log::debug(line);
        double number = 0;
        if (parseNumber(e.text, number))
            analytics.designEvent(std::string_view(line).substr(0, namedLength), number);
        else
            analytics.designEvent(line);
    }
    analytics.designEvent(eventName);
    engine.attribution().trackEvent(eventName);

    // 3. The debug line of the whole event.
    line.assign("logged ");
    line += eventName;
    if (value) {
        line += " value: ";
        appendValue(line, *value);
    }
    if (customParams) {
        line += " customParams: ";
        bool first = true;
        for (const AnalyticsParameter& p : *customParams) {
            if (!first) line += ", ";
            first = false;
            line += p.name;
            line += ": ";
            appendValue(line, p.value);
        }
    }
    eng::log::debug(line);
}

// Reports a level twice: as a progression event and as a named event. For level 7, Complete, 3
// stars and 42 seconds, it sends progression "7", then level_complete with value 7, stars "3" and
// level_time "42", which logEvent parses back into numbers.
void AnalyticManager::logLevel(int level, LevelAction action, int stars, int levelTime) {
    if (!eng::Engine::hasCurrent()) return;
    const std::string levelText = std::to_string(level);
    eng::engine().analytics().progressionEvent(progressionStatus(action), "global", levelText);
    // Matches level 5 exactly, whatever the action, and can match again while reviewDidAsk is
    // false.
    if (level == 5 && !DataManager::saveData.reviewDidAsk) askReview();
    std::vector<AnalyticsParameter> parameters;
    if (stars >= 0) parameters.push_back({"stars", std::to_string(stars)});
    if (levelTime >= 0) parameters.push_back({"level_time", std::to_string(levelTime)});
    const AnalyticsValue value = static_cast<double>(level);
    logEvent(levelEventName(action), &value, &parameters);
}

void AnalyticManager::askReview() {
    // Showing the gift returns before reviewDidAsk is set, so a later trigger can still ask for
    // the review.
    if (!eng::prefs().hasKey(keys::kFreeGift) && GameHooks::showFreeGift) {
        GameHooks::showFreeGift();
        return;
    }
    if (ReviewPrompt* prompt = ReviewPrompt::instance()) prompt->RequestReviewPrompt();
    DataManager::saveData.reviewDidAsk = true;
}

void AnalyticManager::logAdEvent(eng::AdAction adAction, eng::AdType adType,
                                 std::string_view adSdkName, std::string_view adPlacement) {
    if (!eng::Engine::hasCurrent()) return;
    eng::engine().analytics().adEvent(adAction, adType, adSdkName, adPlacement);
}

void AnalyticManager::ResetStatics() {
    timeStampSinceLastFrameCheck3 = 0;
    timeStampSinceLastFrameCheck30 = 0;
    frameCount3 = 0;
    frameCount30 = 0;
    instance_.reset();
}

void AnalyticManager::Awake() {
    if (instance_) return;
    instance_ = eng::Ref<AnalyticManager>(this);
    // The stored choice reaches both services before the hooks below can send anything.
    AnalyticsSetting::apply();
    WorldHooks::logEvent = [](const std::string& name,
                              const std::vector<AnalyticsParameter>& params) {
        // A first parameter named after the event is the event's value.
        if (!params.empty() && params.front().name == name) {
            // For event "sale" with parameters sale=5 and kind=x, 5 becomes the value and only
            // kind stays a parameter. An empty rest is passed as null, which keeps the
            // customParams label out of the debug line.
            const std::vector<AnalyticsParameter> rest(params.begin() + 1, params.end());
            logEvent(name, &params.front().value, rest.empty() ? nullptr : &rest);
            return;
        }
        logEvent(name, nullptr, params.empty() ? nullptr : &params);
    };
    GameHooks::logAdEvent = [](AdAction action, AdType type, const std::string& network,
                               const std::string& unit) {
        logAdEvent(action, type, network, unit);
    };
    GameHooks::setAnalyticsDimension = [](int index, const std::string& value) {
        eng::engine().analytics().setCustomDimension(index, value);
    };
    GameHooks::startAttribution = [](const std::string& appToken) {
        eng::AttributionConfig config;
        config.appToken = eng::Secret(appToken);
        eng::engine().attribution().start(std::move(config));
    };
    WorldHooks::levelStart = [](int level, int stars, int time) {
        logLevel(level, LevelAction::Start, stars, time);
    };
}

void AnalyticManager::OnDestroy() {
    // A spare manager going away must leave the owner's hooks in place.
    if (instance_.raw() != this) return;
    instance_.reset();
    WorldHooks::logEvent = nullptr;
    WorldHooks::levelStart = nullptr;
    GameHooks::logAdEvent = nullptr;
    GameHooks::setAnalyticsDimension = nullptr;
    GameHooks::startAttribution = nullptr;
}

void AnalyticManager::Start() {
    if (instance_.raw() != this) return;
    eng::Analytics& analytics = eng::engine().analytics();
    // Collection is switched on only from the check's callback. The capture refers to the engine's
    // service itself, which must still exist when the callback runs.
    analytics.checkDependencies([&analytics] { analytics.enableCollection(); });

    SaveData& save = DataManager::saveData;
    ++save.launchCount;
    if (save.launchCount == 1) {
        // logEvent reads its "level" entry from the save, so the level is set to 0 while level 0
        // is reported, then put back. Both the event's value and its context then say 0.
        const int level = save.level;
        save.level = 0;
        logLevel(0, LevelAction::Complete);
        save.level = level;
        logEvent("template_version", AnalyticsValue(3.0));
    }
    // Tests for the third launch alone; later launches don't ask from here.
    if (save.launchCount == 3 && !save.reviewDidAsk) askReview();
}

// Sends one sample on the first frame past the window, then starts a new window. The count is
// divided by the nominal length and cut to a whole number: 181 frames in the 3-second window give
// 60. Setting stamp to now, rather than adding the window, yields a single sample after a long
// gap.
void AnalyticManager::sampleFrameRate(float now, float& stamp, int& count, float seconds,
                                      const char* eventName, const char* debugName) {
    if (now - stamp <= seconds) return;
    const int rate = static_cast<int>(count / seconds);
    logEvent(eventName, AnalyticsValue(static_cast<double>(rate)));
    eng::log::debug(debugName + std::to_string(rate));
    count = 0;
    stamp = now;
}

void AnalyticManager::Update() {
    // The counters are static, so a second manager counting too would double the rate.
    if (instance_.raw() != this) return;
    ++frameCount3;
    ++frameCount30;
    const float now = eng::time().unscaledTime();
    sampleFrameRate(now, timeStampSinceLastFrameCheck3, frameCount3, 3, "frame_rate_3_sec",
                    "frameRate3: ");
    sampleFrameRate(now, timeStampSinceLastFrameCheck30, frameCount30, 30, "frame_rate_30_sec",
                    "frameRate30: ");
}

}  // namespace smokestack
