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

// An amount of 1000 or more as a mantissa and a power of ten: scientific (one digit before the
// point, two after: 1.23e45) or engineering (the power a multiple of three, the decimals of the
// suffix rule: 123e42, 1.5e6).
void writePowerOfTen(TextBuffer& out, Decimal d) {
    const bool engineering = NumberFormatter::notation == NumberNotation::Engineering;
    int power = engineering ? d.exponent - d.exponent % 3 : d.exponent;
    d.exponent -= power;
    const int decimals = !engineering ? 2 : d.exponent < 1 ? 2 : d.exponent < 2 ? 1 : 0;
    roundToDecimals(d, decimals);
    // Rounding may carry into the next power (9.999e5 is 1e6; 999.9e3 is 1e6 in engineering).
    const int step = engineering ? 3 : 1;
    if (d.exponent >= step) {
        d.exponent -= step;
        power += step;
    }
    writeFixed(out, d, decimals);
    out.put('e');
    out.putInteger(power);
}

// A non-negative finite amount shortened with a suffix. The range is the highest power of 1000
// not above the amount's 15-significant-digit form, so one rounding error under a power has the
// power's suffix; the scaled number is that same form with its point moved, so the pattern
// rounds the amount's own digits. Below 1 there is no suffix.
void writeShortenedMagnitude(TextBuffer& out, double magnitude) {
    Decimal d = decompose(magnitude);
    if (NumberFormatter::notation != NumberNotation::Suffixes && !d.zero && d.exponent >= 3) {
        writePowerOfTen(out, d);
        return;
    }
    const int range = d.zero || d.exponent < 0 ? 0 : d.exponent / 3;
    d.exponent -= 3 * range;
    const int decimals = d.zero || d.exponent < 1 ? 2 : d.exponent < 2 ? 1 : 0;
    roundToDecimals(d, decimals);
    writeFixed(out, d, decimals);
    writeSuffix(out, range);
}

void writeBigAmount(TextBuffer& out, double number) {
    if (writeNonFinite(out, number)) return;
    // A negative amount is the minus sign and its magnitude: one that rounds to zero is "-0".
    if (number < 0) {
        out.put('-');
        number = -number;
    }
    writeShortenedMagnitude(out, number);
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

void NumberFormatter::SetNotation(NumberNotation chosen) {
    if (chosen == notation) return;
    notation = chosen;
    ++notationVersion;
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
