/*
 * Merges remote variables into the game's remote record and settles the player's A/B group. Run
 * works on a JSON copy of the record: each text goes through Parse, is tried on a candidate copy
 * and is kept only if fromJson accepts it. Then FixGroup reads or writes the group in the
 * preferences, the game hooks run, and the copy goes back to DataManager last.
 */
#include "services/RemoteConfiguration.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/ads/AdService.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"
#include "persistence/SaveData.h"
#include "services/ReportEvent.h"
#include "world/LotSelector.h"

namespace smokestack {

namespace {

using Json = nlohmann::ordered_json;

std::string_view trimmed(std::string_view text) {
    // The cast matters: std::isspace is undefined for a negative char, which a non-ASCII byte can
    // be.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// The whole text as a T (a leading "+" allowed, as for a leading "-").
template <class T>
std::optional<T> whole(std::string_view text) {
    // from_chars takes no leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its plus
    // and so fails, as does a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters reject the text: for "1.5" an int stops at the point and gives nothing,
    // which lets Parse go on to float.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Only a is lowered, so b must be given in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// The float's shortest text ("0.1", not the double it widens to).
std::string floatText(float value) {
    // The shortest form of a float, such as -1.1754944e-38, fits easily in 32 characters, so the
    // error code needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

Json toJsonValue(const RemoteConfiguration::Parsed& parsed) {
    if (const int* i = std::get_if<int>(&parsed)) return *i;
    if (const float* f = std::get_if<float>(&parsed)) return static_cast<double>(*f);
    return std::get<bool>(parsed);
}

// Integers travel as numbers, the rest as text: 3 becomes 3.0, 0.1f becomes "0.1" and true becomes
// "True".
report::EventValue eventValue(const RemoteConfiguration::Parsed& parsed) {
    if (const int* i = std::get_if<int>(&parsed)) return static_cast<double>(*i);
    if (const float* f = std::get_if<float>(&parsed)) return floatText(*f);
    return std::string(std::get<bool>(parsed) ? "True" : "False");
}

}  // namespace

std::optional<RemoteConfiguration::Parsed> RemoteConfiguration::Parse(const std::string& text) {
    const std::string_view t = trimmed(text);
    if (t.empty()) return std::nullopt;
    // Integers are tried first, so "1" becomes an int and not a float. A whole number past the int
    // range, such as "3000000000", fails here and is read as a float.
    if (auto i = whole<int>(t)) return Parsed{*i};
    // A number past the float range, or "inf" and "nan", is not a number a record can keep.
    if (auto f = whole<float>(t); f && std::isfinite(*f)) return Parsed{*f};
    if (equalsIgnoringCase(t, "true")) return Parsed{true};
    if (equalsIgnoringCase(t, "false")) return Parsed{false};
    return std::nullopt;
}

void RemoteConfiguration::Run(const eng::AdService& service) {
    std::optional<Json> map = DataManager::getABDictionary();
    if (!map) {
        eng::log::error("The remote record's text is not a JSON object; using the record");
        map = toJson(DataManager::abData);
    }
    // Names are copied first because the loop replaces *map, which would invalidate its iterators.
    std::vector<std::string> names;
    for (auto it = map->begin(); it != map->end(); ++it)
        names.push_back(it.key());
    for (const std::string& name : names) {
        const std::string text = service.getRemoteVariable(name, "");
        const std::optional<Parsed> parsed = Parse(text);
        if (!parsed) continue;
        // A value the field cannot hold (a flag for a number, say) would make the whole record
        // unreadable: that field keeps its value.
        Json candidate = *map;
        candidate[name] = toJsonValue(*parsed);
        // Only a target for the trial read; what counts is whether fromJson succeeds.
        ABData check;
        std::string error;
        if (!fromJson(candidate, check, &error)) {
            eng::log::warning("Remote value \"" + text + "\" for " + name +
                              " does not fit the field; kept " + (*map)[name].dump());
            continue;
        }
        *map = std::move(candidate);
        report::event(name, eventValue(*parsed));
    }
    report::event(BUCKET_NAME, service.getRemoteVariable(BUCKET_NAME, ""));

    FixGroup(service);

    if (GameManager::newFeatures() && GameHooks::loadWorkerRecords) GameHooks::loadWorkerRecords();
    if (GameHooks::startTutorial) GameHooks::startTutorial();
    if (LotSelector* lots = LotSelector::instance()) lots->UpdateButtonsStates();
    DataManager::setABData(*map);
}

void RemoteConfiguration::FixGroup(const eng::AdService& service) {
    eng::PrefsStore& prefs = eng::prefs();
    std::string group;
    std::string variant;
    // Once this key exists, later launches read the group back from the preferences and ignore
    // what the service says.
    if (prefs.hasKey(keys::kAbNewFeatures2)) {
        group = prefs.getString(keys::kAbExperimentGroup);
        variant = std::to_string(prefs.getInt(keys::kAbNewFeatures2));
    } else if (prefs.hasKey(keys::kAbNewFeatures)) {
        // A player from before the test stays with the game as it was.
        eng::log::info("Old player");
        prefs.setInt(keys::kAbNewFeatures2, 0);
    } else {
        group = service.getRemoteVariable(std::string(keys::kAbExperimentGroup), "");
        variant = service.getRemoteVariable(std::string(keys::kAbNewFeatures), "");
        const std::optional<Parsed> parsed = Parse(variant);
        // Only an integer counts as a variant number; "true", "1.5" or an empty text store 0.
        const int number =
            parsed && std::holds_alternative<int>(*parsed) ? std::get<int>(*parsed) : 0;
        prefs.setInt(keys::kAbNewFeatures2, number);
        prefs.setString(keys::kAbExperimentGroup, group);
    }
    report::event(std::string(keys::kAbNewFeatures), variant);
    report::event(std::string(keys::kAbExperimentGroup), group);
    if (GameHooks::setAnalyticsDimension) {
        GameHooks::setAnalyticsDimension(1, variant);
        GameHooks::setAnalyticsDimension(2, group);
    }
}

}  // namespace smokestack
