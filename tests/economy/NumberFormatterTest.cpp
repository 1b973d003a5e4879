/*
 * Checks the exact text NumberFormatter produces in each number format, then the same texts as
 * reached through ValueToString and through JSON content. Many of the formatter tests are tables
 * of inputs and expected strings run through one shared helper, so a rule is pinned by adding a
 * row. Amounts also depend on the static NumberFormatter::notation: the suffix tables hold only
 * while it is Suffixes, and the test that changes it puts it back. The closing tests load a JSON
 * text against a freshly filled registry and inspect either the built objects or the reported
 * errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "economy/FormatKinds.h"
#include "economy/NumberFormatter.h"
#include "values/Adapters.h"
#include "values/ValueKinds.h"
#include "values/ValueToString.h"

using namespace smokestack;

namespace {

// One table row: the input and the complete text expected for it, including sign, suffix and unit.
struct Case {
    double number;
    std::string expected;
};

// Compares whole strings, so a stray trailing zero or space fails the row. A failure is reported
// at the line inside this helper, not at the caller's table, which is why the message carries the
// number and the format name. EXPECT rather than ASSERT lets the remaining rows run.
void expectAll(NumberFormat format, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormatter::Format(c.number, format), c.expected)
            << "number " << c.number << " (format " << numberFormatName(format) << ")";
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
// Still greater than zero although it disappears in any pattern with fixed decimals, so it
// separates rules that look at the sign from rules that look at the rounded result: as a duration
// it gives "1s", as an amount "0".
constexpr double kSmallestDenormal = std::numeric_limits<double>::denorm_min();

// The cast 42 stands for a format value outside the enumeration, so loops over this list also
// cover the fallback to the full form. A new enumerator has to be added here by hand to be
// covered.
const std::vector<NumberFormat> kAllFormats = {
    NumberFormat::Amount,         NumberFormat::Percentage, NumberFormat::Time,
    NumberFormat::Frequency,      NumberFormat::Full,       NumberFormat::PercentChange,
    static_cast<NumberFormat>(42)};

}  // namespace

// Pins the integer behind each enumerator. Inserting or reordering enumerators shifts these
// numbers and fails here, even where code using the names would still compile.
TEST(NumberFormat, NumberingIsStable) {
    EXPECT_EQ(static_cast<int>(NumberFormat::Amount), 0);
    EXPECT_EQ(static_cast<int>(NumberFormat::Percentage), 1);
    EXPECT_EQ(static_cast<int>(NumberFormat::Time), 2);
    EXPECT_EQ(static_cast<int>(NumberFormat::Frequency), 3);
    EXPECT_EQ(static_cast<int>(NumberFormat::Full), 4);
    EXPECT_EQ(static_cast<int>(NumberFormat::PercentChange), 5);
}

// The amount is divided by the highest fitting power of 1000 and shown with about three digits,
// trailing zeros dropped: 1234 is 1.234 thousands and gives "1.23K", 12345 gives "12.3K", 123456
// gives "123K". After T come letter pairs, so 2e15, two times 1000^5, is "2aa" and 1e93, or
// 1000^31, is "1ba". The sign is put in front of the shortened magnitude.
TEST(NumberFormatter, AmountShortensWithSuffixes) {
    expectAll(NumberFormat::Amount,
              {
                  {0, "0"},         {1, "1"},        {0.5, "0.5"},     {999, "999"},
                  {1000, "1K"},     {1234, "1.23K"}, {12345, "12.3K"}, {45670, "45.7K"},
                  {123456, "123K"}, {1e6, "1M"},     {1.5e6, "1.5M"},  {123456789, "123M"},
                  {1e9, "1B"},      {1e12, "1T"},    {2e15, "2aa"},    {1e18, "1ab"},
                  {1e24, "1ad"},    {1e90, "1az"},   {1e93, "1ba"},    {-1500, "-1.5K"},
                  {-2e15, "-2aa"},
              });
}

// The suffix is chosen from the unrounded number, so rounding can reach 1000 of the lower
// suffix; it never carries into the next one.
TEST(NumberFormatter, AmountRoundingAtSuffixBoundaries) {
    // For 999500 the thousands suffix is fixed first, then 999.5 rounds to 1000, giving "1000K"
    // and not "1M". The number of decimals is likewise chosen before rounding: 99950 is 99.95,
    // takes one decimal, becomes 100.0 and is shown as "100K".
    expectAll(NumberFormat::Amount, {
                                        {999.4, "999"},
                                        {999.5, "1000"},
                                        {999499, "999K"},
                                        {999500, "1000K"},
                                        {999700, "1000K"},
                                        {999999999, "1000M"},
                                        {-999.5, "-1000"},
                                        // Pattern thresholds: 100 and over no decimals, 10 and
                                        // over one.
                                        {99950, "100K"},
                                        {9995, "10K"},
                                    });
}

// The suffix is that of the highest power of 1000 not above the number's 15-digit form: one
// rounding error under a power (a price computed as 10^105 that lands a unit low) has the
// power's suffix, while 999 700 has not reached the next one.
TEST(NumberFormatter, AmountSuffixAtEachPowerOfAThousand) {
    // 9.999999999999998e104 has sixteen digits and becomes 1.00000000000000e105 at fifteen, so it
    // takes "be", the suffix of 1000^35. 9.99999999999999e104 has exactly fifteen, stays below the
    // power, and its 999.999999999999 then rounds to "1000bd".
    expectAll(NumberFormat::Amount, {
                                        {9.999999999999998e104, "1be"},
                                        {1e105, "1be"},
                                        {9.99999999999999e104, "1000bd"},
                                        {999999.9999999999, "1M"},
                                        {999999.999999, "1000K"},
                                        {999700, "1000K"},
                                        {-9.999999999999998e104, "-1be"},
                                        {0.9999999999999999, "1"},
                                    });
    // Stops at 102 because 10^306 is the last power of 1000 a double can hold; 10^309 would be
    // infinite.
    for (int k = 1; k <= 102; ++k) {
        SCOPED_TRACE(k);
        const double power = std::pow(10.0, 3 * k);
        const std::string suffix = NumberFormatter::GetSuffix(k);
        // Empty when k is 1, so the expected text just below 1000 is plain "1000".
        const std::string lower = NumberFormatter::GetSuffix(k - 1);
        EXPECT_EQ(NumberFormatter::Format(power, NumberFormat::Amount), "1" + suffix);
        // The neighbouring doubles on either side differ from the power only beyond the fifteenth
        // digit, so both must read as the power itself. Choosing the suffix from the raw double
        // would give the lower suffix here.
        EXPECT_EQ(NumberFormatter::Format(std::nextafter(power, 0.0), NumberFormat::Amount),
                  "1" + suffix);
        EXPECT_EQ(NumberFormatter::Format(std::nextafter(power, kInf), NumberFormat::Amount),
                  "1" + suffix);
        // Below the power in the 15th digit: the lower suffix, rounded up to 1000 of it.
        EXPECT_EQ(NumberFormatter::Format(power * (1 - 1e-14), NumberFormat::Amount),
                  "1000" + lower);
        // This is 999.7 of the lower suffix: clearly below the power at fifteen digits, yet
        // rounded to 1000 when shown without decimals.
        EXPECT_EQ(NumberFormatter::Format(power * 0.9997, NumberFormat::Amount), "1000" + lower);
        EXPECT_EQ(NumberFormatter::Format(-std::nextafter(power, 0.0), NumberFormat::Amount),
                  "-1" + suffix);
    }
}

// Rounding starts from the 15-digit decimal form, so numbers written as halves round up even
// when the nearest double lies just below the half.
TEST(NumberFormatter, HalvesRoundAwayFromZeroOnTheDecimalForm) {
    // 1005 becomes 1.005 thousands, whose nearest double is slightly under the half; rounding that
    // double directly to two decimals would give "1K" instead of "1.01K". Negative numbers mirror
    // this, so -1005 moves away from zero to "-1.01K".
    expectAll(NumberFormat::Amount, {
                                        {0.005, "0.01"},
                                        {0.004, "0"},
                                        {9.995, "10"},
                                        {1005, "1.01K"},
                                        {12350, "12.4K"},
                                        {-1005, "-1.01K"},
                                    });
    expectAll(NumberFormat::Frequency, {
                                           {2.675, "2.68/s"},
                                           {1.005, "1.01/s"},
                                           {-2.675, "-2.68/s"},
                                       });
    // The half appears only after scaling by 100: 0.00125 becomes 0.125 and then 0.13, so the
    // decimal form must be taken from the scaled number.
    expectAll(NumberFormat::Percentage, {{0.00125, "0.13%"}, {0.01005, "1.01%"}});
}

// A magnitude below 1 has no suffix; a negative amount keeps its minus sign when it rounds to
// zero (negative zero is not below zero).
TEST(NumberFormatter, AmountBelowOneAndExtremes) {
    // At the small end the sign test sees the unrounded value, so -0.004 gives "-0" although
    // nothing else is left of it. At the large end the greatest double is about 179.8 times
    // 10^306, which still fits the "dt" suffix and rounds to 180.
    expectAll(NumberFormat::Amount, {
                                        {-0.0, "0"},
                                        {-0.001, "-0"},
                                        {-0.004, "-0"},
                                        {-0.005, "-0.01"},
                                        {1e-300, "0"},
                                        {std::numeric_limits<double>::min(), "0"},
                                        {kSmallestDenormal, "0"},
                                        {-kSmallestDenormal, "-0"},
                                        {1e306, "1dt"},
                                        {1e308, "100dt"},
                                        {kMax, "180dt"},
                                        {-kMax, "-180dt"},
                                    });
}

// The player's other notations: only amounts of 1000 and more change.
TEST(NumberFormatter, ScientificAndEngineeringNotations) {
    // Local type that hides the outer Case, because these rows also need the notation to set
    // before formatting.
    struct Case {
        NumberNotation notation;
        double number;
        const char* shown;
    };
    // Scientific keeps one digit before the point, while Engineering keeps the exponent a multiple
    // of three, so 1.23e44 is written "123e42". Both carry when rounding overflows: 999700 in
    // Engineering becomes "1e6", whereas the suffix notation shows the same number as "1000K".
    const Case cases[] = {
        {NumberNotation::Scientific, 999, "999"},
        {NumberNotation::Scientific, 1234, "1.23e3"},
        {NumberNotation::Scientific, 2e15, "2e15"},
        {NumberNotation::Scientific, 9.999e5, "1e6"},  // the rounding carries into the power
        {NumberNotation::Scientific, -1234, "-1.23e3"},
        {NumberNotation::Scientific, 1.5e45, "1.5e45"},
        {NumberNotation::Engineering, 1234, "1.23e3"},
        {NumberNotation::Engineering, 12345, "12.3e3"},
        {NumberNotation::Engineering, 1.23e44, "123e42"},
        {NumberNotation::Engineering, 999700, "1e6"},
        {NumberNotation::Engineering, kMax, "180e306"},
        {NumberNotation::Suffixes, 1234, "1.23K"},
    };
    for (const Case& c : cases) {
        // Format takes no notation argument, so it has to be set on the static member before each
        // call.
        NumberFormatter::notation = c.notation;
        EXPECT_EQ(NumberFormatter::Format(c.number, NumberFormat::Amount), c.shown) << c.number;
    }
    // Must run before the test ends, since the setting outlives it and the tests that expect
    // "1.5K" would otherwise fail depending on run order. The EXPECT in the loop above does not
    // return early, so a failed row still reaches this reset.
    NumberFormatter::notation = NumberNotation::Suffixes;
    EXPECT_EQ(NumberFormatter::Format(1234, NumberFormat::Full), "1234") << "amounts only";
}

// The argument is the power of 1000. Ranges 5 to 680 count through two-letter pairs in base 26:
// 102 is 97 past "aa", and 97 = 3 * 26 + 19 gives "dt". From 681 on there are no pairs left and
// the text is the power of ten, 3 * 681 = 2043. For the largest int that product is 6442450941,
// which needs more than 32 bits. Negative ranges have no suffix.
TEST(NumberFormatter, SuffixTable) {
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, ""},
        {0, ""},
        {1, "K"},
        {2, "M"},
        {3, "B"},
        {4, "T"},
        {5, "aa"},
        {6, "ab"},
        {30, "az"},
        {31, "ba"},
        {102, "dt"},
        {680, "zz"},
        {681, "e2043"},
        {std::numeric_limits<int>::max(), "e6442450941"},
        {std::numeric_limits<int>::min(), ""},
    };
    for (const auto& [range, expected] : cases)
        EXPECT_EQ(NumberFormatter::GetSuffix(range), expected) << "range " << range;
    // Ranges 0 to 4 use this table, with the empty suffix counted as its first entry; another
    // entry would move "aa" away from range 5.
    EXPECT_EQ(NumberFormatter::BASE_SUFFIXES.size(), 5u);
}

// The ratio is multiplied by 100 and kept to at most two decimals. Unlike an amount, a negative
// that rounds to zero loses its minus sign: -0.00001 is -0.001 percent and gives "0%".
TEST(NumberFormatter, Percentage) {
    expectAll(NumberFormat::Percentage, {
                                            {0.25, "25%"},
                                            {0, "0%"},
                                            {1, "100%"},
                                            {1.5, "150%"},
                                            {0.123456, "12.35%"},
                                            {-0.25, "-25%"},
                                            {-0.00001, "0%"},
                                        });
}

// Plain decimal with at most two decimals and no shortening at any size, so 1e20 is written with
// all its digits rather than with a suffix or an exponent.
TEST(NumberFormatter, Frequency) {
    expectAll(NumberFormat::Frequency, {
                                           {2.5, "2.5/s"},
                                           {0, "0/s"},
                                           {1.0 / 3, "0.33/s"},
                                           {2.0 / 3, "0.67/s"},
                                           {1234.5678, "1234.57/s"},
                                           {-2.5, "-2.5/s"},
                                           {1e20, "100000000000000000000/s"},
                                       });
}

// Takes a multiplier and shows its distance from 1: 1.25 gives (1.25 - 1) * 100 = "+25%", and a
// multiplier of 0 gives "-100%". The sign is written even for no change, "+0%".
TEST(NumberFormatter, PercentChangeIsSigned) {
    expectAll(NumberFormat::PercentChange, {
                                               {1.25, "+25%"},
                                               {0.9, "-10%"},
                                               {1, "+0%"},
                                               {2, "+100%"},
                                               {0, "-100%"},
                                               {-1, "-200%"},
                                               {1.0001, "+0.01%"},
                                               {1.123456, "+12.35%"},
                                               // A decrease that rounds to zero takes the
                                               // positive section.
                                               {0.99999, "+0%"},
                                           });
}

// Fractions round up to the next whole second before the split, so 59.2 becomes 60 and then "1m",
// and time still left never reads as nothing. Units that are zero are skipped, as in "1h 1s".
// Exactly one day stays "24h"; days appear only beyond 86400 seconds, so 86400.2 rounds up to
// 86401 and gives "1d 1s". Zero and negative durations give an empty text.
TEST(NumberFormatter, TimeWritesDaysHoursMinutesSeconds) {
    expectAll(NumberFormat::Time, {
                                      {0, ""},
                                      {-5, ""},
                                      {-0.5, ""},
                                      {0.5, "1s"},
                                      {1, "1s"},
                                      {59, "59s"},
                                      {59.2, "1m"},
                                      {60, "1m"},
                                      {61, "1m 1s"},
                                      {1500, "25m"},
                                      {3599, "59m 59s"},
                                      {3600, "1h"},
                                      {3601, "1h 1s"},
                                      {3660, "1h 1m"},
                                      {86399, "23h 59m 59s"},
                                      {86399.5, "24h"},
                                      {86400, "24h"},
                                      {86400.2, "1d 1s"},
                                      {86401, "1d 1s"},
                                      {90000, "1d 1h"},
                                      {90061, "1d 1h 1m 1s"},
                                      {172800, "2d"},
                                      {1e6, "11d 13h 46m 40s"},
                                  });
    EXPECT_EQ(NumberFormatter::FormatTime(90061), "1d 1h 1m 1s");
}

// Converting a double beyond the 64-bit range to an integer is undefined in C++, so the count has
// to be limited first. The largest count, 9223372036854775807 seconds, splits into 106751991167300
// days, 15 hours, 30 minutes and 7 seconds.
TEST(NumberFormatter, TimeExtremes) {
    expectAll(NumberFormat::Time, {
                                      {1e-300, "1s"},
                                      {kSmallestDenormal, "1s"},
                                      {-kSmallestDenormal, ""},
                                      {-1e308, ""},
                                      // Past the 64-bit second count it stays at that count.
                                      {1e308, "106751991167300d 15h 30m 7s"},
                                      {kMax, "106751991167300d 15h 30m 7s"},
                                  });
}

// Writes up to fifteen significant digits, which hides binary noise such as 0.1 + 0.2. The
// exponent form starts at 1E+15 and below 0.0001, judged after rounding: 999999999999999.9 rounds
// up to 1E+15, while 999999999999999 keeps its digits. Exponents have a sign and at least two
// digits, as in "1E-05".
TEST(NumberFormatter, FullUsesTheGeneralForm) {
    expectAll(NumberFormat::Full, {
                                      {0, "0"},
                                      {-0.0, "0"},
                                      {1500, "1500"},
                                      {100, "100"},
                                      {-2.5, "-2.5"},
                                      {0.1, "0.1"},
                                      {0.1 + 0.2, "0.3"},
                                      {12345.678, "12345.678"},
                                      {1.0 / 3, "0.333333333333333"},
                                      {2.0 / 3, "0.666666666666667"},
                                      {123456789012345, "123456789012345"},
                                      {999999999999999, "999999999999999"},
                                      {999999999999999.9, "1E+15"},
                                      {1e15, "1E+15"},
                                      {1234567890123456, "1.23456789012346E+15"},
                                      {1e100, "1E+100"},
                                      {0.0001, "0.0001"},
                                      {0.00001, "1E-05"},
                                      {-0.000012345, "-1.2345E-05"},
                                      {kMax, "1.79769313486232E+308"},
                                      {-kMax, "-1.79769313486232E+308"},
                                      {kSmallestDenormal, "4.94065645841247E-324"},
                                  });
    // A value outside the enumeration is written in full.
    EXPECT_EQ(NumberFormatter::Format(1500, static_cast<NumberFormat>(42)), "1500");
    // A negative value takes the same fallback, so a lookup indexed by the format would need to
    // guard both ends.
    EXPECT_EQ(NumberFormatter::Format(1500, static_cast<NumberFormat>(-1)), "1500");
}

// Decimal patterns write every integer digit: the longest results must come out whole.
TEST(NumberFormatter, HugeNumbersInDecimalPatternsAreWrittenInFull) {
    // Scaling gives 1e308, a 1 followed by 308 zeros.
    EXPECT_EQ(NumberFormatter::Format(1e306, NumberFormat::Percentage),
              "1" + std::string(308, '0') + "%");
    // Fifteen significant digits are kept and the remaining 294 places filled with zeros, making
    // the 309 integer digits of the largest double.
    EXPECT_EQ(NumberFormatter::Format(kMax, NumberFormat::Frequency),
              "179769313486232" + std::string(294, '0') + "/s");
    EXPECT_EQ(NumberFormatter::Format(-kMax, NumberFormat::Frequency),
              "-179769313486232" + std::string(294, '0') + "/s");
    EXPECT_EQ(NumberFormatter::Format(-1e306, NumberFormat::PercentChange),
              "-1" + std::string(308, '0') + "%");
}

TEST(NumberFormatter, InfiniteAndUndefinedGiveFixedTexts) {
    for (NumberFormat format : kAllFormats) {
        SCOPED_TRACE(static_cast<int>(format));
        // Infinity and NaN are settled before a format's own rules apply: negative infinity as a
        // duration gives a text here, although finite negative durations give an empty one. No
        // unit or suffix is added.
        EXPECT_EQ(NumberFormatter::Format(kInf, format), "\u221E");
        EXPECT_EQ(NumberFormatter::Format(-kInf, format), "-\u221E");
        EXPECT_EQ(NumberFormatter::Format(kNaN, format), "NaN");
        EXPECT_EQ(NumberFormatter::Format(-kNaN, format), "NaN");
    }
    EXPECT_EQ(NumberFormatter::FormatBigAmount(kInf), NumberFormatter::INFINITY_TEXT);
    EXPECT_EQ(NumberFormatter::FormatTime(kNaN), NumberFormatter::NOT_A_NUMBER_TEXT);
    // Scaling can overflow a finite input.
    EXPECT_EQ(NumberFormatter::Format(kMax, NumberFormat::Percentage), "\u221E");
    // Here (-kMax - 1) * 100 overflows to negative infinity, so the check for infinity must also
    // cover the scaled number, not just the input.
    EXPECT_EQ(NumberFormatter::Format(-kMax, NumberFormat::PercentChange), "-\u221E");
}

// No input crashes or writes outside its buffer (the sanitizer build checks the latter), and
// only durations may come out empty.
TEST(NumberFormatter, ExtremeInputsInEveryFormat) {
    // The literal 9223372036854775807.0 is rounded to 2^63 as a double, one more than the largest
    // 64-bit integer, so it catches a limit check that compares with "greater than" only.
    const std::vector<double> inputs = {kInf,
                                        -kInf,
                                        kNaN,
                                        kMax,
                                        -kMax,
                                        1e308,
                                        -1e308,
                                        kSmallestDenormal,
                                        -kSmallestDenormal,
                                        std::numeric_limits<double>::min(),
                                        0.0,
                                        -0.0,
                                        9223372036854775807.0,
                                        -9223372036854775808.0};
    for (NumberFormat format : kAllFormats) {
        for (double input : inputs) {
            std::string text = NumberFormatter::Format(input, format);
            // The longest text expected in these tests has 312 characters: a minus sign, 309
            // digits and "/s". The bound leaves a small margin above that.
            EXPECT_LE(text.size(), 320u) << input;
            // A terminator counted into the length would be invisible when printed, so it is
            // searched for explicitly.
            EXPECT_EQ(text.find('\0'), std::string::npos) << input;
            if (format != NumberFormat::Time) {
                EXPECT_FALSE(text.empty()) << input;
            }
        }
    }
}

// Checks both directions of the mapping, so a name that can be read but is written differently
// fails.
TEST(NumberFormatter, NamesOfFormats) {
    const std::vector<std::pair<std::string, NumberFormat>> names = {
        {"Amount", NumberFormat::Amount}, {"Percentage", NumberFormat::Percentage},
        {"Time", NumberFormat::Time},     {"Frequency", NumberFormat::Frequency},
        {"Full", NumberFormat::Full},     {"PercentChange", NumberFormat::PercentChange},
    };
    for (const auto& [name, format] : names) {
        EXPECT_EQ(numberFormatFromName(name), format) << name;
        EXPECT_EQ(numberFormatName(format), name);
    }
    // Lookup is exact: other letter case, an empty name or a trailing space gives no format
    // instead of falling back to one.
    EXPECT_EQ(numberFormatFromName("amount"), std::nullopt);
    EXPECT_EQ(numberFormatFromName(""), std::nullopt);
    EXPECT_EQ(numberFormatFromName("Amount "), std::nullopt);
}

// One number through six formats shows that only the stored format decides the text: 1500 is 25
// minutes, 150000 percent as a ratio, and +149900 percent as a multiplier, from (1500 - 1) * 100.
TEST(ValueToString, WritesItsValueInTheChosenFormat) {
    auto value = std::make_shared<AbsoluteValue>(1500);
    const std::vector<std::pair<NumberFormat, std::string>> cases = {
        {NumberFormat::Amount, "1.5K"}, {NumberFormat::Percentage, "150000%"},
        {NumberFormat::Time, "25m"},    {NumberFormat::Frequency, "1500/s"},
        {NumberFormat::Full, "1500"},   {NumberFormat::PercentChange, "+149900%"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(ValueToString(value, format).Value(), expected);

    // It reads the value on every call.
    ValueToString text(value, NumberFormat::Amount);
    // Changes the object that the text already points to; a result cached at construction would
    // still read "1.5K".
    value->value = 2e15;
    EXPECT_EQ(text.Value(), "2aa");

    // Both the default object and one with a null value must give an empty text instead of
    // dereferencing the missing value.
    EXPECT_EQ(ValueToString().Value(), "");
    EXPECT_EQ(ValueToString(nullptr, NumberFormat::Full).Value(), "");
}

// GoogleTest builds a new fixture object for each test, so no registrations or loaded content
// carry over between tests.
class FormatKindsTest : public ::testing::Test {
protected:
    // Both sets of kinds are needed: the JSON used here names AbsoluteValue as well as
    // ValueToString.
    FormatKindsTest() {
        registerValueKinds(registry_);
        registerFormatKinds(registry_);
    }
    // Loads a single in-memory file. Loading problems are collected in the returned content, so
    // callers check ok() or errors() before using entries.
    std::unique_ptr<content::Content> load(const std::string& json) {
        return content::Content::loadTexts(registry_, {{"formats.json", json}});
    }
    content::ContentRegistry registry_;
};

TEST_F(FormatKindsTest, ReadsValueAndFormatName) {
    // The value field accepts a reference such as "@Money", a bare number or an explicit null.
    // Null is valid and gives an empty text, unlike leaving the field out, and an omitted format
    // means Amount.
    auto content = load(R"({
        "Money": {"type": "AbsoluteValue", "value": 1500},
        "MoneyText": {"type": "ValueToString", "value": "@Money", "format": "Amount"},
        "WaitText": {"type": "ValueToString", "value": 90061, "format": "Time"},
        "DefaultText": {"type": "ValueToString", "value": 1500},
        "EmptyText": {"type": "ValueToString", "value": null, "format": "Full"}
    })");
    // ASSERT stops the test on a failed load, before the lookups below are dereferenced.
    ASSERT_TRUE(content->ok()) << content->errorReport();
    EXPECT_EQ(content->get<ValueToString>("MoneyText")->Value(), "1.5K");
    EXPECT_EQ(content->get<ValueToString>("WaitText")->Value(), "1d 1h 1m 1s");
    EXPECT_EQ(content->get<ValueToString>("DefaultText")->format, NumberFormat::Amount);
    EXPECT_EQ(content->get<ValueToString>("EmptyText")->Value(), "");
    // Other readers reach it as a text accessor.
    EXPECT_NE(content->get<IAccessor<std::string>>("MoneyText"), nullptr);
}

TEST_F(FormatKindsTest, BadFormatIsAnErrorOnTheField) {
    // The first string is a JSON fragment spliced in unchanged, so its quotes decide between a
    // string and a number. The bare 3 equals the numeric value of Frequency, yet it is refused:
    // content may give a format by name only.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("Amout")", "Amout"},
        {R"("amount")", "amount"},
        {"3", "3"},
    };
    for (const auto& [format, shown] : cases) {
        auto content =
            load(R"({"Label": {"type": "ValueToString", "value": 1, "format": )" + format + "}}");
        // Exactly one error is required, so a bad format must not set off follow-up errors; the
        // assertion also protects the access to the first element.
        ASSERT_EQ(content->errors().size(), 1u) << format << "\n" << content->errorReport();
        const auto& error = content->errors()[0];
        EXPECT_NE(error.path.find("format"), std::string::npos) << error.toString();
        EXPECT_NE(error.message.find(shown), std::string::npos) << error.toString();
    }
}

// The value has no default, in contrast to the format. The error path must name the absent field
// so that the entry can be corrected.
TEST_F(FormatKindsTest, MissingValueIsAnError) {
    auto content = load(R"({"Label": {"type": "ValueToString", "format": "Full"}})");
    ASSERT_EQ(content->errors().size(), 1u) << content->errorReport();
    EXPECT_NE(content->errors()[0].path.find("value"), std::string::npos);
}
