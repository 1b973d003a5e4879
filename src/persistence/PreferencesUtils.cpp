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

// The largest number with 15 significant digits that a double holds.
constexpr double kLargest15Digits = 1.79769313486231E+308;

// The powers of ten a double holds exactly.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The %.15G text built from a number's shortest exact digits (when it has at most 15): digits
// without a point, the decimal exponent of the first digit, and the sign.
std::size_t buildGeneral(char* out, bool negative, const char* digits, int count, int exponent) {
    char* p = out;
    if (negative) *p++ = '-';
    if (exponent > -5 && exponent < 15) {
        if (exponent < 0) {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exponent - 1; ++i)
                *p++ = '0';
            for (int i = 0; i < count; ++i)
                *p++ = digits[i];
        } else {
            for (int i = 0; i <= exponent; ++i)
                *p++ = i < count ? digits[i] : '0';
            if (count > exponent + 1) {
                *p++ = '.';
                for (int i = exponent + 1; i < count; ++i)
                    *p++ = digits[i];
            }
        }
    } else {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            for (int i = 1; i < count; ++i)
                *p++ = digits[i];
        }
        *p++ = 'E';
        *p++ = exponent < 0 ? '-' : '+';
        int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100) *p++ = static_cast<char>('0' + e / 100);
        *p++ = static_cast<char>('0' + (e / 10) % 10);
        *p++ = static_cast<char>('0' + e % 10);
    }
    return static_cast<std::size_t>(p - out);
}

// The double nearest to ±digits × 10^(exponent − count + 1) when one exact multiplication or
// division gives it (up to 15 digits and a power of ten up to 10^22: both operands are exact, so
// the result is correctly rounded, as parsing the text would be). False otherwise.
bool exactDecimal(bool negative, const char* digits, int count, int exponent, double& out) {
    int k = exponent - count + 1;
    if (count > 15 || k < -22 || k > 22) return false;
    long long n = 0;
    for (int i = 0; i < count; ++i)
        n = n * 10 + (digits[i] - '0');
    double d = static_cast<double>(n);
    out = k >= 0 ? d * kPow10[k] : d / kPow10[-k];
    if (negative) out = -out;
    return true;
}

// The text of digits rounded to 15, and the number it reads back as.
std::size_t buildRounded(char* buf, bool negative, const char* digits, int count, int exponent,
                         double* readsBack) {
    std::size_t n = buildGeneral(buf, negative, digits, count, exponent);
    if (readsBack && !exactDecimal(negative, digits, count, exponent, *readsBack))
        std::from_chars(buf, buf + n, *readsBack);
    return n;
}

// Writes the text form into buf (at least 40 bytes), returns its length, and gives the number
// the text reads back as (the value rounded to 15 significant digits).
std::size_t formatTo(char* buf, double value, double* readsBack = nullptr) {
    if (readsBack) *readsBack = value;
    if (std::isnan(value)) return static_cast<std::size_t>(std::snprintf(buf, 40, "NaN"));
    if (std::isinf(value))
        return static_cast<std::size_t>(
            std::snprintf(buf, 40, value > 0 ? "Infinity" : "-Infinity"));
    // Rounded to 15 digits, the largest doubles (from 1.797693134862315E+308) would read back
    // as more than any double: they keep the largest 15-digit text that still reads back.
    if (std::fabs(value) > kLargest15Digits) {
        const char* text = value > 0 ? "1.79769313486231E+308" : "-1.79769313486231E+308";
        if (readsBack) *readsBack = value > 0 ? kLargest15Digits : -kLargest15Digits;
        return static_cast<std::size_t>(std::snprintf(buf, 40, "%s", text));
    }
    // Whole numbers of up to 15 digits print as themselves (the common case: prices, levels,
    // seconds).
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        if (value == 0) {
            buf[0] = std::signbit(value) ? '-' : '0';
            if (std::signbit(value)) buf[1] = '0';
            return std::signbit(value) ? 2 : 1;
        }
        auto r = std::to_chars(buf, buf + 40, static_cast<long long>(value));
        return static_cast<std::size_t>(r.ptr - buf);
    }
    // Most other numbers (money, timers, progress) lie in [1e-4, 1e15). Scaled by an exact power
    // of ten into [1e14, 1e15) (below 2^50, where a double's spacing is at most 1/8), one
    // correctly rounded multiplication is within 1/16 of the exact product, so unless the scaled
    // value lies within 1/16 of a tie its nearest integer is the exact 15-digit rounding. (A
    // timer counted down by a frame's step keeps the same tail, often within 1/8 of a tie.)
    if (const double a = std::fabs(value); a >= 1e-4 && a < 1e15) {
        // The decimal exponent from the binary one (log10(2) = 0.30103): right or one too low,
        // and then the scaled value reaches 1e15, which the second check below puts right.
        int k = 14 - static_cast<int>(std::floor(std::ilogb(a) * 0.30102999566398120));
        if (k >= 0 && k <= 19) {
            double scaled = a * kPow10[k];
            if (scaled < 1e14 && k < 19) scaled = a * kPow10[++k];
            if (scaled >= 1e15 && k > 0) scaled = a * kPow10[--k];
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (scaled >= 1e14 && scaled < 1e15 && std::fabs(fraction - 0.5) > 0.0625) {
                auto n = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
                int exponent = 14 - k;
                if (n == 1000000000000000LL) {  // 999...9.7 rounds up to one more digit
                    n = 100000000000000LL;
                    ++exponent;
                }
                char digits[16];
                for (int i = 14; i >= 0; --i, n /= 10)
                    digits[i] = static_cast<char>('0' + n % 10);
                int count = 15;
                while (count > 1 && digits[count - 1] == '0')
                    --count;
                const bool negative = value < 0;
                return buildRounded(buf, negative, digits, count, exponent, readsBack);
            }
        }
    }
    // The shortest exact digits: with 15 or fewer, the text is those digits and reads back as
    // the value itself.
    char sci[40];
    auto r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* p = sci;
    bool negative = *p == '-';
    if (negative) ++p;
    char digits[24];
    int count = 0;
    for (; p != r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    if (p != r.ptr) std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;
    // (Subnormal numbers carry fewer bits, so their shortest digits are not their 15-digit
    // rounding: they take the general path.)
    if (count <= 15 && std::fabs(value) >= 2.2250738585072014e-308)
        return buildGeneral(buf, negative, digits, count, exponent);
    // More digits than we keep: round the shortest digits to 15. That equals rounding the exact
    // value unless the dropped digits are a tie ("5" or "50"), which takes the exact path below.
    bool tie = digits[15] == '5' && (count == 16 || (count == 17 && digits[16] == '0'));
    if (std::fabs(value) >= 2.2250738585072014e-308 && !tie) {
        bool up = digits[15] >= '5';
        count = 15;
        if (up) {
            int i = 14;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {  // 999... rounded up: one more digit in front
                for (int k = 14; k > 0; --k)
                    digits[k] = digits[k - 1];
                digits[0] = '1';
                ++exponent;
            }
        }
        while (count > 1 && digits[count - 1] == '0')
            --count;
        return buildRounded(buf, negative, digits, count, exponent, readsBack);
    }
    // Round the exact value to 15 significant digits, like printf's %.15G but independent of
    // the machine's language (always a point).
    auto g = std::to_chars(buf, buf + 40, value, std::chars_format::general, 15);
    for (char* q = buf; q != g.ptr; ++q)
        if (*q == 'e') *q = 'E';
    std::size_t n = static_cast<std::size_t>(g.ptr - buf);
    if (readsBack) std::from_chars(buf, buf + n, *readsBack);
    return n;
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
    char buf[40];
    double readsBack = v;
    formatTo(buf, v, &readsBack);
    return readsBack;
}

// A stored text that is not a finite number: the player's entry is kept as it is, said once
// per key, and the default applies.
double unreadable(std::string_view key, const std::string& text, double defaultValue) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(key)).second)
        eng::log::errorf("Preferences entry {0} is not a finite number: '{1}'; using {2}", key,
                         text, PreferencesUtils::Format(roundTrip(defaultValue)));
    return roundTrip(defaultValue);
}

}  // namespace

double PreferencesUtils::GetDouble(std::string_view key, double defaultValue) {
    const std::string* stored = eng::prefs().findString(key);
    if (!stored) return roundTrip(defaultValue);  // absent, or stored as another kind
    if (auto v = Parse(*stored); v && std::isfinite(*v)) return *v;
    return unreadable(key, *stored, defaultValue);
}

double PreferencesUtils::GetDouble(const PrefKey& key, double defaultValue) {
    auto& store = eng::prefs();
    auto* slot = key.slot();
    if (const double* cached = store.cachedNumber(slot)) return *cached;
    const std::string* stored = store.findString(slot);
    if (!stored) return roundTrip(defaultValue);
    if (auto v = Parse(*stored); v && std::isfinite(*v)) {
        store.cacheNumber(slot, *v);
        return *v;
    }
    return unreadable(key.text(), *stored, defaultValue);
}

void PreferencesUtils::SetDouble(const PrefKey& key, double value) {
    char buf[40];
    double readsBack = value;
    std::size_t n = formatTo(buf, value, &readsBack);
    // A text that is not a finite number keeps no number: reading it says so, as after a restart.
    if (std::isfinite(readsBack))
        eng::prefs().setString(key.slot(), std::string_view(buf, n), readsBack);
    else
        eng::prefs().setString(key.slot(), std::string_view(buf, n));
}

void PreferencesUtils::SetDouble(std::string_view key, double value) {
    char buf[40];
    eng::prefs().setString(key, std::string_view(buf, formatTo(buf, value)));
}

}  // namespace smokestack
