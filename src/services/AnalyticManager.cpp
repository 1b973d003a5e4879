#include "services/AnalyticManager.h"

#include <charconv>
#include <cmath>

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
    std::string_view name;
    std::string text;
};

void appendNumber(std::string& out, double value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

std::string numberText(double value) {
    std::string out;
    appendNumber(out, value);
    return out;
}

std::string valueText(const AnalyticsValue& value) {
    if (const double* d = std::get_if<double>(&value)) return numberText(*d);
    return std::get<std::string>(value);
}

std::string valueText(const std::variant<double, std::string>* value) {
    return value ? valueText(*value) : std::string();
}

// The whole text as a finite decimal number.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// Adds an entry, or replaces the text of the one of the same name (which keeps its place).
void put(std::vector<Entry>& entries, std::string_view name, std::string text) {
    for (Entry& e : entries)
        if (e.name == name) {
            e.text = std::move(text);
            return;
        }
    entries.push_back(Entry{name, std::move(text)});
}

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

    // 1. The event's own entries, then the context entries.
    std::vector<Entry> entries;
    entries.reserve(10 + (customParams ? customParams->size() : 0));
    if (value) entries.push_back(Entry{eventName, valueText(*value)});
    if (customParams)
        for (const AnalyticsParameter& p : *customParams)
            put(entries, p.name, valueText(&p.value));
    const AgesManager* ages = AgesManager::instance();
    const Age* age = ages ? ages->currentAge() : nullptr;
    put(entries, "age", age ? age->ageName : std::string());
    const LotSelector* selector = LotSelector::instance();
    put(entries, "factory_index", std::to_string(selector ? selector->currentLotIndex : 0));
    put(entries, "level", std::to_string(DataManager::saveData.level));
    put(entries, "current_game_state",
        std::to_string(static_cast<int>(DataManager::sessionData.currentGameState)));
    const eng::DeviceInfo& device = engine.device();
    put(entries, "device_name", device.name);
    put(entries, "device_model", device.model);
    put(entries, "device_os", device.os);

    // 2. One design event per entry, then the bare name; the name as an attribution token.
    eng::Analytics& analytics = engine.analytics();
    std::string line;
    for (const Entry& e : entries) {
        line.assign(eventName);
        line += ':';
        line += e.name;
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
        line += valueText(*value);
    }
    if (customParams) {
        line += " customParams: ";
        bool first = true;
        for (const AnalyticsParameter& p : *customParams) {
            if (!first) line += ", ";
            first = false;
            line += p.name;
            line += ": ";
            line += valueText(&p.value);
        }
    }
    eng::log::debug(line);
}

void AnalyticManager::logLevel(int level, LevelAction action, int stars, int levelTime) {
    if (!eng::Engine::hasCurrent()) return;
    const std::string levelText = std::to_string(level);
    eng::engine().analytics().progressionEvent(progressionStatus(action), "global", levelText);
    if (level == 5 && !DataManager::saveData.reviewDidAsk) askReview();
    std::vector<AnalyticsParameter> parameters;
    if (stars >= 0) parameters.push_back({"stars", std::to_string(stars)});
    if (levelTime >= 0) parameters.push_back({"level_time", std::to_string(levelTime)});
    const AnalyticsValue value = static_cast<double>(level);
    logEvent(levelEventName(action), &value, &parameters);
}

void AnalyticManager::askReview() {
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
    AnalyticsSetting::apply();
    WorldHooks::logEvent = [](const std::string& name,
                              const std::vector<AnalyticsParameter>& params) {
        logEvent(name, nullptr, params.empty() ? nullptr : &params);
    };
    WorldHooks::levelStart = [](int level, int stars, int time) {
        logLevel(level, LevelAction::Start, stars, time);
    };
}

void AnalyticManager::OnDestroy() {
    if (instance_.raw() != this) return;
    instance_.reset();
    WorldHooks::logEvent = nullptr;
    WorldHooks::levelStart = nullptr;
}

void AnalyticManager::Start() {
    if (instance_.raw() != this) return;
    eng::Analytics& analytics = eng::engine().analytics();
    analytics.checkDependencies([&analytics] { analytics.enableCollection(); });

    SaveData& save = DataManager::saveData;
    ++save.launchCount;
    if (save.launchCount == 1) {
        const int level = save.level;
        save.level = 0;
        logLevel(0, LevelAction::Complete);
        save.level = level;
        logEvent("template_version", AnalyticsValue(3.0));
    }
    if (save.launchCount == 3 && !save.reviewDidAsk) askReview();
}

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
