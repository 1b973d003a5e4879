#include "economy/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace smokestack {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLetterSuffixStart = 5;  // first range written with two letters
constexpr int kLetterSuffixCount = 26 * 26;

// 1000 to the power 0..102 (the largest double is below 1000^103), as the nearest doubles.
constexpr double kPowersOf1000[] = {
    1e0,   1e3,   1e6,   1e9,   1e12,  1e15,  1e18,  1e21,  1e24,  1e27,  1e30,  1e33,  1e36,
    1e39,  1e42,  1e45,  1e48,  1e51,  1e54,  1e57,  1e60,  1e63,  1e66,  1e69,  1e72,  1e75,
    1e78,  1e81,  1e84,  1e87,  1e90,  1e93,  1e96,  1e99,  1e102, 1e105, 1e108, 1e111, 1e114,
    1e117, 1e120, 1e123, 1e126, 1e129, 1e132, 1e135, 1e138, 1e141, 1e144, 1e147, 1e150, 1e153,
    1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174, 1e177, 1e180, 1e183, 1e186, 1e189, 1e192,
    1e195, 1e198, 1e201, 1e204, 1e207, 1e210, 1e213, 1e216, 1e219, 1e222, 1e225, 1e228, 1e231,
    1e234, 1e237, 1e240, 1e243, 1e246, 1e249, 1e252, 1e255, 1e258, 1e261, 1e264, 1e267, 1e270,
    1e273, 1e276, 1e279, 1e282, 1e285, 1e288, 1e291, 1e294, 1e297, 1e300, 1e303, 1e306,
};

// Text under construction on the stack. Large enough for every format of every double (the
// longest is a rate of the largest double: 309 digits and "/s"); it never writes past its end.
class TextBuffer {
public:
    void put(char c) {
        if (size_ < kCapacity) data_[size_++] = c;
    }
    void put(std::string_view text) {
        std::size_t n = std::min(text.size(), kCapacity - size_);
        std::memcpy(data_ + size_, text.data(), n);
        size_ += n;
    }
    void putInteger(std::int64_t value) {
        auto result = std::to_chars(data_ + size_, data_ + kCapacity, value);
        if (result.ec == std::errc()) size_ = static_cast<std::size_t>(result.ptr - data_);
    }
    void trimTrailingSpaces() {
        while (size_ > 0 && data_[size_ - 1] == ' ')
            --size_;
    }
    std::string str() const { return std::string(data_, size_); }

private:
    static constexpr std::size_t kCapacity = 400;
    char data_[kCapacity];
    std::size_t size_ = 0;
};

// A non-negative finite number as 15 significant digits d0.d1d2...d14 x 10^exponent.
struct Decimal {
    std::uint8_t digits[kSignificantDigits];
    int exponent = 0;
    bool zero = true;

    // The digit standing for 10^power (0 outside the significant digits).
    int digitAt(int power) const {
        int index = exponent - power;
        return !zero && index >= 0 && index < kSignificantDigits ? digits[index] : 0;
    }
    void setZero() {
        std::memset(digits, 0, sizeof digits);
        exponent = 0;
        zero = true;
    }
};

Decimal decompose(double magnitude) {
    Decimal d;
    if (magnitude == 0) {
        d.setZero();
        return d;
    }
    // Scientific form with 14 digits after the point: "d.dddddddddddddde+XX".
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                kSignificantDigits - 1);
    d.zero = false;
    d.digits[0] = static_cast<std::uint8_t>(text[0] - '0');
    for (int i = 1; i < kSignificantDigits; ++i)
        d.digits[i] = static_cast<std::uint8_t>(text[i + 1] - '0');
    const char* e = text + kSignificantDigits + 1;  // the 'e'
    int exponent = 0;
    for (const char* p = e + 2; p < result.ptr; ++p)
        exponent = exponent * 10 + (*p - '0');
    d.exponent = e[1] == '-' ? -exponent : exponent;
    return d;
}

// Rounds to `decimals` places after the point, halves away from zero.
void roundToDecimals(Decimal& d, int decimals) {
    if (d.zero) return;
    int keep = d.exponent + 1 + decimals;  // significant digits that stay
    if (keep >= kSignificantDigits) return;
    if (keep < 0) {
        d.setZero();
        return;
    }
    bool up = d.digits[keep] >= 5;
    for (int i = keep; i < kSignificantDigits; ++i)
        d.digits[i] = 0;
    if (!up) {
        if (keep == 0) d.setZero();
        return;
    }
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == 9)
        d.digits[i--] = 0;
    if (i >= 0) {
        ++d.digits[i];
        return;
    }
    // Carried past the first digit: the number is now 10^(exponent + 1).
    d.digits[0] = 1;
    ++d.exponent;
}

// The integer digits (at least one), then up to `decimals` decimals without trailing zeros.
void writeFixed(TextBuffer& out, const Decimal& d, int decimals) {
    if (d.zero || d.exponent < 0) {
        out.put('0');
    } else {
        for (int power = d.exponent; power >= 0; --power)
            out.put(static_cast<char>('0' + d.digitAt(power)));
    }
    int shown = 0;
    for (int k = 1; k <= decimals; ++k)
        if (d.digitAt(-k) != 0) shown = k;
    if (shown == 0) return;
    out.put('.');
    for (int k = 1; k <= shown; ++k)
        out.put(static_cast<char>('0' + d.digitAt(-k)));
}

// `value` with the pattern "0" and `decimals` optional decimals ("0", "0.#", "0.##"); with
// `withSign` the pattern has a section each for the signs ("+0.##;-0.##").
void writePattern(TextBuffer& out, double value, int decimals, bool withSign) {
    Decimal d = decompose(std::fabs(value));
    roundToDecimals(d, decimals);
    bool negative = value < 0 && !d.zero;
    if (negative)
        out.put('-');
    else if (withSign)
        out.put('+');
    writeFixed(out, d, decimals);
}

// Up to 15 significant digits, fixed notation for decimal exponents -4..14, else d.dddE+XX.
void writeGeneral(TextBuffer& out, double value) {
    Decimal d = decompose(std::fabs(value));
    if (d.zero) {
        out.put('0');
        return;
    }
    if (value < 0) out.put('-');
    int count = kSignificantDigits;
    while (count > 1 && d.digits[count - 1] == 0)
        --count;
    if (d.exponent > -5 && d.exponent < 15) {
        if (d.exponent < 0) {
            out.put('0');
        } else {
            for (int power = d.exponent; power >= 0; --power)
                out.put(static_cast<char>('0' + d.digitAt(power)));
        }
        int fraction = count - (d.exponent + 1);
        if (fraction <= 0) return;
        out.put('.');
        for (int k = 1; k <= fraction; ++k)
            out.put(static_cast<char>('0' + d.digitAt(-k)));
        return;
    }
    out.put(static_cast<char>('0' + d.digits[0]));
    if (count > 1) {
        out.put('.');
        for (int i = 1; i < count; ++i)
            out.put(static_cast<char>('0' + d.digits[i]));
    }
    out.put('E');
    out.put(d.exponent < 0 ? '-' : '+');
    int exponent = std::abs(d.exponent);
    if (exponent < 10) out.put('0');
    out.putInteger(exponent);
}

// True (and the fixed text written) when `value` is infinite or undefined.
bool writeNonFinite(TextBuffer& out, double value) {
    if (std::isnan(value))
        out.put(NumberFormatter::NOT_A_NUMBER_TEXT);
    else if (std::isinf(value))
        out.put(value > 0 ? NumberFormatter::INFINITY_TEXT
                          : NumberFormatter::NEGATIVE_INFINITY_TEXT);
    else
        return false;
    return true;
}

void writeSuffix(TextBuffer& out, int range) {
    if (range < 0) return;
    if (range < kLetterSuffixStart) {
        out.put(NumberFormatter::BASE_SUFFIXES[static_cast<std::size_t>(range)]);
        return;
    }
    int letters = range - kLetterSuffixStart;
    if (letters >= kLetterSuffixCount) {
        out.put('e');
        out.putInteger(3 * static_cast<std::int64_t>(range));
        return;
    }
    out.put(static_cast<char>('a' + letters / 26));
    out.put(static_cast<char>('a' + letters % 26));
}

void writeBigAmount(TextBuffer& out, double number) {
    if (writeNonFinite(out, number)) return;
    double magnitude = std::fabs(number);
    // The highest power of 1000 not above the magnitude; below 1 there is no suffix.
    const double* end = std::end(kPowersOf1000);
    int range = static_cast<int>(std::upper_bound(std::begin(kPowersOf1000), end, magnitude) -
                                 std::begin(kPowersOf1000)) -
                1;
    range = std::max(range, 0);
    double scaled = number / kPowersOf1000[range];
    double scaledMagnitude = std::fabs(scaled);
    int decimals = scaledMagnitude >= 100 ? 0 : scaledMagnitude >= 10 ? 1 : 2;
    writePattern(out, scaled, decimals, false);
    writeSuffix(out, range);
}

void writeTime(TextBuffer& out, double number) {
    if (writeNonFinite(out, number)) return;
    if (!(number > 0)) return;
    constexpr double kBeyondInt64 = 9223372036854775808.0;  // 2^63
    double rounded = std::ceil(number);
    std::int64_t s = rounded >= kBeyondInt64 ? std::numeric_limits<std::int64_t>::max()
                                             : static_cast<std::int64_t>(rounded);
    constexpr std::int64_t kDay = 86400;
    std::int64_t days = 0;
    if (s > kDay) {
        days = s / kDay;
        s %= kDay;
    }
    if (days != 0) {
        out.putInteger(days);
        out.put("d ");
    }
    if (s >= 3600) {
        out.putInteger(s / 3600);
        out.put("h ");
    }
    s %= 3600;
    if (s >= 60) {
        out.putInteger(s / 60);
        out.put("m ");
    }
    if (s % 60 > 0) {
        out.putInteger(s % 60);
        out.put('s');
    }
    out.trimTrailingSpaces();
}

// `value` with "0.##" (or "+0.##;-0.##"), then `unit`.
void writeDecimalWithUnit(TextBuffer& out, double value, bool withSign, std::string_view unit) {
    if (writeNonFinite(out, value)) return;
    writePattern(out, value, 2, withSign);
    out.put(unit);
}

}  // namespace

std::string NumberFormatter::Format(double number, NumberFormat numberFormat) {
    TextBuffer out;
    switch (numberFormat) {
        case NumberFormat::Amount:
            writeBigAmount(out, number);
            break;
        case NumberFormat::Percentage:
            writeDecimalWithUnit(out, number * 100, false, "%");
            break;
        case NumberFormat::Time:
            writeTime(out, number);
            break;
        case NumberFormat::Frequency:
            writeDecimalWithUnit(out, number, false, "/s");
            break;
        case NumberFormat::PercentChange:
            writeDecimalWithUnit(out, (number - 1) * 100, true, "%");
            break;
        case NumberFormat::Full:
        default:
            if (!writeNonFinite(out, number)) writeGeneral(out, number);
            break;
    }
    return out.str();
}

std::string NumberFormatter::FormatBigAmount(double number) {
    TextBuffer out;
    writeBigAmount(out, number);
    return out.str();
}

std::string NumberFormatter::GetSuffix(int range) {
    TextBuffer out;
    writeSuffix(out, range);
    return out.str();
}

std::string NumberFormatter::FormatTime(double number) {
    TextBuffer out;
    writeTime(out, number);
    return out.str();
}

}  // namespace smokestack
