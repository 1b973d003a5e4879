#include "persistence/PreferencesUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace smokestack {

std::string PreferencesUtils::Format(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // %G is locale-dependent in its decimal point only; we build in the C locale and fix any
    // comma a foreign locale might have produced.
    char buf[40];
    int n = std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string out(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

std::optional<double> PreferencesUtils::Parse(std::string_view text) {
    if (text == "NaN") return std::nan("");
    if (text == "Infinity") return HUGE_VAL;
    if (text == "-Infinity") return -HUGE_VAL;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    double v = 0;
    auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return v;
}

double PreferencesUtils::GetDouble(std::string_view key, double defaultValue) {
    auto& store = eng::prefs();
    if (!store.hasKey(key)) return *Parse(Format(defaultValue));
    std::string text = store.getString(key, "");
    if (auto v = Parse(text)) return *v;
    // Not a number: keep the player's entry untouched, say so once per key, use the default.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(key)).second)
        eng::log::errorf("Preferences entry {0} is not a number: '{1}'", key, text);
    return *Parse(Format(defaultValue));
}

void PreferencesUtils::SetDouble(std::string_view key, double value) {
    eng::prefs().setString(key, Format(value));
}

}  // namespace smokestack
