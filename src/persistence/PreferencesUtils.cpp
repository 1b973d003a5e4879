#include "persistence/PreferencesUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/PrefKey.h"

namespace smokestack {

namespace {
// Writes the text form into buf (at least 40 bytes) and returns its length.
std::size_t formatTo(char* buf, double value) {
    if (std::isnan(value)) return static_cast<std::size_t>(std::snprintf(buf, 40, "NaN"));
    if (std::isinf(value))
        return static_cast<std::size_t>(
            std::snprintf(buf, 40, value > 0 ? "Infinity" : "-Infinity"));
    // Whole numbers of up to 15 digits print as themselves (the common case: prices, levels,
    // seconds), which is much faster than the general path.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        if (value == 0) {
            buf[0] = std::signbit(value) ? '-' : '0';
            if (std::signbit(value)) buf[1] = '0';
            return std::signbit(value) ? 2 : 1;
        }
        auto r = std::to_chars(buf, buf + 40, static_cast<long long>(value));
        return static_cast<std::size_t>(r.ptr - buf);
    }
    // The general format with 15 significant digits, like printf's %.15G but independent of
    // the machine's language (always a point) and much faster.
    auto r = std::to_chars(buf, buf + 40, value, std::chars_format::general, 15);
    for (char* p = buf; p != r.ptr; ++p)
        if (*p == 'e') *p = 'E';
    return static_cast<std::size_t>(r.ptr - buf);
}
}  // namespace

std::string PreferencesUtils::Format(double value) {
    char buf[40];
    return std::string(buf, formatTo(buf, value));
}

std::optional<double> PreferencesUtils::Parse(std::string_view text) {
    if (!text.empty() &&
        (text[0] == 'N' || text[0] == 'I' || (text.size() > 1 && text[1] == 'I'))) {
        if (text == "NaN") return std::nan("");
        if (text == "Infinity") return HUGE_VAL;
        if (text == "-Infinity") return -HUGE_VAL;
    }
    // Whole numbers (the common case) without the general parser.
    if (!text.empty() && text.size() <= 16) {
        std::size_t i = text[0] == '-' ? 1 : 0;
        if (i < text.size()) {
            long long n = 0;
            std::size_t j = i;
            for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
                n = n * 10 + (text[j] - '0');
            if (j == text.size())
                return i ? (n == 0 ? -0.0 : -static_cast<double>(n)) : static_cast<double>(n);
        }
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    double v = 0;
    auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return v;
}

namespace {
// The default as it would read back from the store: rounded to 15 significant digits.
double roundTrip(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return v;  // already exact in 15 digits
    return *PreferencesUtils::Parse(PreferencesUtils::Format(v));
}
}  // namespace

namespace {
double parseStored(std::string_view key, const std::string* stored, double defaultValue) {
    if (!stored) return roundTrip(defaultValue);  // absent, or stored as another kind
    const std::string& text = *stored;
    if (auto v = PreferencesUtils::Parse(text)) return *v;
    // Not a number: keep the player's entry untouched, say so once per key, use the default.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(key)).second)
        eng::log::errorf("Preferences entry {0} is not a number: '{1}'", key, text);
    return roundTrip(defaultValue);
}
}  // namespace

double PreferencesUtils::GetDouble(std::string_view key, double defaultValue) {
    return parseStored(key, eng::prefs().findString(key), defaultValue);
}

double PreferencesUtils::GetDouble(const PrefKey& key, double defaultValue) {
    return parseStored(key.text(), eng::prefs().findString(key.slot()), defaultValue);
}

void PreferencesUtils::SetDouble(const PrefKey& key, double value) {
    char buf[40];
    eng::prefs().setString(key.slot(), std::string_view(buf, formatTo(buf, value)));
}

void PreferencesUtils::SetDouble(std::string_view key, double value) {
    char buf[40];
    eng::prefs().setString(key, std::string_view(buf, formatTo(buf, value)));
}

}  // namespace smokestack
