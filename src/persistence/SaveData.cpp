#include "persistence/SaveData.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/Log.h"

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

template <class T>
bool sameText(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(a) && !std::isfinite(b)) return true;
        return std::memcmp(&a, &b, sizeof a) == 0;
    } else {
        return a == b;
    }
}

template <class R>
bool sameRecordText(const R& a, const R& b) {
    static_assert(std::is_standard_layout_v<R>);
    bool same = true;
    const char* const aBytes = reinterpret_cast<const char*>(&a);
    const char* const bBytes = reinterpret_cast<const char*>(&b);
    visit(a, [&](const char*, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        // The same field of b, at the same place in its record.
        const auto offset = reinterpret_cast<const char*>(&field) - aBytes;
        same = same && sameText(field, *reinterpret_cast<const T*>(bBytes + offset));
    });
    return same;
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

// Reading one member into a field: null when it fits, else what is wrong with it.
constexpr const char* kWrongType = "has the wrong type";
constexpr const char* kOutOfRange = "is out of range";

template <class J>
const char* readField(const J& j, int& out) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        std::int64_t v = j.template get<std::int64_t>();
        if (v > std::numeric_limits<int>::max()) v = std::numeric_limits<int>::max();
        if (v < std::numeric_limits<int>::min()) v = std::numeric_limits<int>::min();
        out = static_cast<int>(v);
        return nullptr;
    }
    if (j.is_number_unsigned()) {
        std::uint64_t v = j.template get<std::uint64_t>();
        out = v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                  ? std::numeric_limits<int>::max()
                  : static_cast<int>(v);
        return nullptr;
    }
    if (j.is_number_float()) {
        double v = std::trunc(j.template get<double>());
        if (std::isnan(v)) return kWrongType;
        if (v >= static_cast<double>(std::numeric_limits<int>::max()))
            out = std::numeric_limits<int>::max();
        else if (v <= static_cast<double>(std::numeric_limits<int>::min()))
            out = std::numeric_limits<int>::min();
        else
            out = static_cast<int>(v);
        return nullptr;
    }
    return kWrongType;
}

template <class J>
const char* readField(const J& j, bool& out) {
    if (!j.is_boolean()) return kWrongType;
    out = j.template get<bool>();
    return nullptr;
}

template <class J>
const char* readField(const J& j, double& out) {
    if (!j.is_number()) return kWrongType;
    const double v = j.template get<double>();
    if (!std::isfinite(v)) return kOutOfRange;
    out = v;
    return nullptr;
}

// A number beyond the float range would become infinite, which JSON cannot hold: refused. A
// number that rounds to the largest float is that float: the shortest text of the largest float
// ("3.4028235e+38", as it is written) reads as a double just above it.
template <class J>
const char* readField(const J& j, float& out) {
    if (!j.is_number()) return kWrongType;
    const double v = j.template get<double>();
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Halfway to the next power of two and beyond: rounds to infinity.
    const double roundsToInfinity = kLargest + std::ldexp(1.0, 103);
    if (!(std::fabs(v) < roundsToInfinity)) return kOutOfRange;
    out = static_cast<float>(std::fabs(v) <= kLargest ? v : std::copysign(kLargest, v));
    return nullptr;
}

// A field that is not a finite number (which JSON would write as null, unreadable next time)
// is left out, so it reads back as its default; said once per field.
void reportNotWritten(const char* name) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(name).second)
        eng::log::errorf(
            "Record field {0} is not a finite number: not written (reads back as "
            "its default)",
            name);
}

template <class R>
Json recordToJson(const R& data) {
    Json j = Json::object();
    visit(data, [&](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(field))
                j[name] = shortestDouble(field);
            else
                reportNotWritten(name);
        } else if constexpr (std::is_same_v<T, double>) {
            if (std::isfinite(field))
                j[name] = field;
            else
                reportNotWritten(name);
        } else {
            j[name] = field;
        }
    });
    return j;
}

template <class J>
const char* typeName(const J& j) {
    return j.type_name();
}

template <class R, class J>
bool recordFromJson(const J& json, R& out, std::string* error) {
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
        if (const char* problem = readField(*it, field)) {
            ok = false;
            if (error)
                *error = std::string("member \"") + name + "\" " + problem + " (" +
                         (problem == kWrongType ? std::string(typeName(*it)) : it->dump()) + ")";
        }
    });
    if (ok) out = fresh;
    return ok;
}

// Parsed into an unordered object: its members are found by name, and an ordered object would
// take time quadratic in the number of members.
template <class R>
bool recordFromText(const std::string& text, R& out, std::string* error) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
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
bool sameJson(const SaveData& a, const SaveData& b) {
    return sameRecordText(a, b);
}
bool sameJson(const ABData& a, const ABData& b) {
    return sameRecordText(a, b);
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
