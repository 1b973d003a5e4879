#include "persistence/SaveData.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace smokestack {

namespace {

using Json = nlohmann::ordered_json;

// Calls f(name, field) for every field of a record, in field order. R may be const.
template <class R, class F>
void forEachSaveField(R& d, F&& f) {
    f("launchCount", d.launchCount);
    f("starsLifetime", d.starsLifetime);
    f("currency", d.currency);
    f("currencyPremium", d.currencyPremium);
    f("level", d.level);
    f("rewardedVideoCount", d.rewardedVideoCount);
    f("interCount", d.interCount);
    f("interFailedCount", d.interFailedCount);
    f("interFailedDisplayCount", d.interFailedDisplayCount);
    f("reviewDidAsk", d.reviewDidAsk);
    f("rumbleEnabled", d.rumbleEnabled);
    f("soundEnabled", d.soundEnabled);
    f("musicEnabled", d.musicEnabled);
}

template <class R, class F>
void forEachABField(R& d, F&& f) {
    f("interMinLevelShow", d.interMinLevelShow);
    f("interDelay", d.interDelay);
    f("interShouldShow", d.interShouldShow);
    f("bannerShouldShow", d.bannerShouldShow);
    f("interFloorsMod", d.interFloorsMod);
    f("interPlace", d.interPlace);
    f("waterShouldShow", d.waterShouldShow);
    f("preventSwipeUp", d.preventSwipeUp);
    f("floorsToNextFactory", d.floorsToNextFactory);
    f("grindLoopStart", d.grindLoopStart);
    f("grindLoopSize", d.grindLoopSize);
    f("grindLoopIncrement", d.grindLoopIncrement);
    f("crateRateGems", d.crateRateGems);
    f("crateRateCash", d.crateRateCash);
    f("crateSpawnRate", d.crateSpawnRate);
    f("conveyorEnabled", d.conveyorEnabled);
}

template <class R>
void visit(R& d, auto&& f) {
    if constexpr (std::is_same_v<std::remove_const_t<R>, SaveData>)
        forEachSaveField(d, f);
    else
        forEachABField(d, f);
}

// A float written with its shortest decimal form (0.1f is written 0.1, not 0.100000001).
double shortestDouble(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc()) return v;
    double out = v;
    std::from_chars(buffer, end, out);
    return out;
}

// Reading one member into a field; false when the member has the wrong type.
bool readField(const Json& j, int& out) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        std::int64_t v = j.get<std::int64_t>();
        if (v > std::numeric_limits<int>::max()) v = std::numeric_limits<int>::max();
        if (v < std::numeric_limits<int>::min()) v = std::numeric_limits<int>::min();
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_unsigned()) {
        std::uint64_t v = j.get<std::uint64_t>();
        out = v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                  ? std::numeric_limits<int>::max()
                  : static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        double v = std::trunc(j.get<double>());
        if (std::isnan(v)) return false;
        if (v >= static_cast<double>(std::numeric_limits<int>::max()))
            out = std::numeric_limits<int>::max();
        else if (v <= static_cast<double>(std::numeric_limits<int>::min()))
            out = std::numeric_limits<int>::min();
        else
            out = static_cast<int>(v);
        return true;
    }
    return false;
}

bool readField(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool readField(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool readField(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = static_cast<float>(j.get<double>());
    return true;
}

template <class R>
Json recordToJson(const R& data) {
    Json j = Json::object();
    visit(data, [&](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, float>)
            j[name] = shortestDouble(field);
        else
            j[name] = field;
    });
    return j;
}

const char* typeName(const Json& j) {
    return j.type_name();
}

template <class R>
bool recordFromJson(const Json& json, R& out, std::string* error) {
    if (!json.is_object()) {
        if (error) *error = std::string("expected a JSON object, found ") + typeName(json);
        return false;
    }
    R fresh;
    bool ok = true;
    visit(fresh, [&](const char* name, auto& field) {
        if (!ok) return;
        auto it = json.find(name);
        if (it == json.end()) return;
        if (!readField(*it, field)) {
            ok = false;
            if (error)
                *error = std::string("member \"") + name + "\" has the wrong type (" +
                         typeName(*it) + ")";
        }
    });
    if (ok) out = fresh;
    return ok;
}

template <class R>
bool recordFromText(const std::string& text, R& out, std::string* error) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    return recordFromJson(json, out, error);
}

}  // namespace

Json toJson(const SaveData& data) {
    return recordToJson(data);
}
Json toJson(const ABData& data) {
    return recordToJson(data);
}
std::string toJsonText(const SaveData& data) {
    return recordToJson(data).dump();
}
std::string toJsonText(const ABData& data) {
    return recordToJson(data).dump();
}

bool fromJson(const Json& json, SaveData& out, std::string* error) {
    return recordFromJson(json, out, error);
}
bool fromJson(const Json& json, ABData& out, std::string* error) {
    return recordFromJson(json, out, error);
}
bool fromJsonText(const std::string& text, SaveData& out, std::string* error) {
    return recordFromText(text, out, error);
}
bool fromJsonText(const std::string& text, ABData& out, std::string* error) {
    return recordFromText(text, out, error);
}

}  // namespace smokestack
