/*
 * Checks that a double written as preference text comes back as the number that text names, and
 * that the typed wrappers over the preference store convert and cache as expected. Format cuts a
 * number to 15 significant digits and Parse reads the text back; SetDouble and GetDouble take the
 * same path through the store, with a default for a missing or unreadable entry. The reference
 * form is C's %.15G, and a table covers the largest doubles, where the two differ. Tests that
 * touch the store make a TestEngine first, then use eng::prefs() to inspect or plant raw entries
 * behind the wrappers.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/Random.h"

#include <nlohmann/json.hpp>

#include "engine/PrefsStore.h"
#include "persistence/PersistentListMultipliers.h"
#include "persistence/PersistentType.h"
#include "persistence/PrefKey.h"
#include "persistence/PreferencesUtils.h"
#include "support/TestEngine.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

// The exponent form starts at 1E+15 and below 0.0001, judged after rounding to 15 digits. So
// 99999999999999.9, which has exactly 15 digits, stays plain, while 999999999999999.9 has 16,
// rounds up to 1000000000000000 and becomes "1E+15".
TEST(PreferencesUtils, DoubleTextFormTable) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {-2.5, "-2.5"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {2e-6, "2E-06"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 3.0, "0.333333333333333"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {2.2e13, "22000000000000"},
        {0.1, "0.1"},
        {-0.000123, "-0.000123"},
        {1.5e-7, "1.5E-07"},
        {123.456, "123.456"},
        {9.87654321e20, "9.87654321E+20"},
        {1e100, "1E+100"},
        {1.234e-300, "1.234E-300"},
        {0.1 + 0.2, "0.3"},
        {99999999999999.9, "99999999999999.9"},
        {999999999999999.9, "1E+15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreferencesUtils::Format(c.value), c.text) << c.value;
        auto back = PreferencesUtils::Parse(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // The texts are compared, not the doubles, because 15 digits can lose the tail: 1.0 / 3.0
        // comes back as 0.333333333333333, a different double that still prints the same.
        EXPECT_EQ(PreferencesUtils::Format(*back), c.text);
    }
    // 0.0 and -0.0 compare equal, so this line shows only that "-0" parses to zero; signs of zero
    // are compared with signbit in EveryFiniteDoubleRoundTrips.
    EXPECT_EQ(PreferencesUtils::Parse("-0"), -0.0);
    EXPECT_EQ(PreferencesUtils::Parse("-12"), -12.0);
    // Parse is not held to the 15 digits of Format: this 16-digit whole number is below 2^53 and
    // so comes back exactly.
    EXPECT_EQ(PreferencesUtils::Parse("1234567890123456"), 1234567890123456.0);
    EXPECT_FALSE(PreferencesUtils::Parse("-").has_value());
    // The whole text has to be a number: a comma must neither act as the decimal point nor end the
    // reading early at 12.
    EXPECT_FALSE(PreferencesUtils::Parse("12,5").has_value());
    EXPECT_FALSE(PreferencesUtils::Parse("").has_value());
    EXPECT_FALSE(PreferencesUtils::Parse("abc").has_value());
}

TEST(PreferencesUtils, TextMatchesThePrintfGeneralFormOverManyNumbers) {
    eng::Random r(5);
    char expected[64];
    for (int i = 0; i < 20000; ++i) {
        double mantissa = r.value() * 10 - 5;
        // Powers near 1e-320 reach the subnormal doubles, below about 2.2e-308, while 300 leaves
        // room for the mantissa without overflow.
        int exponent = r.range(-320, 300);
        double v = mantissa * std::pow(10.0, exponent);
        // A tiny negative v rounds to -0.0 here, so the "-0" text is covered too. The next line
        // overrides this one when both match: i = 21 ends as 0.1 * 21 + 0.37 * 8 = 5.06.
        if (i % 3 == 0) v = std::round(v * 1000) / 1000;  // short decimals too
        if (i % 7 == 0) v = 0.1 * i + 0.37 * (i % 13);    // sums with long binary tails
        std::snprintf(expected, sizeof expected, "%.15G", v);
        ASSERT_EQ(PreferencesUtils::Format(v), expected) << v;
        // The text reads back as the number the store hands out.
        auto back = PreferencesUtils::Parse(expected);
        ASSERT_TRUE(back.has_value());
    }
    // The everyday range, densely: balances, timers and their sums, numbers right at a
    // 15-digit tie or a power of ten, and the range's ends.
    std::vector<double> values = {1e-4,
                                  0.99999999999999995,
                                  9.999999999999995e14,
                                  1e15 - 0.5,
                                  0.1234567890123455,
                                  12345678901234.5,
                                  99999999999999.95,
                                  0.000999999999999999};
    for (int i = 0; i < 200000; ++i) {
        double v = (r.value() + 0.01) * std::pow(10.0, r.range(-4, 14));
        // Just past a half: from 100000000000000 the next double is 1/64 higher, so v is
        // 100000000000000.515625. Fifteen digits leave no decimals there, and the text must round
        // up to 100000000000001.
        if (i % 5 == 0) v = std::nextafter(std::round(v), 1e300) + 0.5;  // near a tie
        // A few parts in 10^15 below a power of ten, where rounding to 15 digits decides whether
        // the text carries into the next power or stays a row of nines.
        if (i % 11 == 0) v = std::pow(10.0, r.range(-4, 14)) * (1 - 1e-15 * r.range(0, 9));
        values.push_back(i % 2 ? v : -v);
    }
    // Timers counted down by a frame's single-precision step, read back after each write.
    for (double timer : {1800.0, 90.95, 2149.1333201879243, 0.5}) {
        // The cap ends the two long timers after about 333 seconds of steps, and the short ones
        // run out first. The sign is tested before the step, so a timer's last value can lie below
        // zero: 0.5 ends near -2.6e-8 after 30 steps, which also exercises the exponent form.
        for (int i = 0; i < 20000 && timer > 0; ++i) {
            timer -= 0.01666666753590107;
            values.push_back(timer);
            // The next step starts from the 15-digit value, so the rounding of earlier writes
            // carries on into later ones.
            timer = *PreferencesUtils::Parse(PreferencesUtils::Format(timer));
        }
    }
    for (double v : values) {
        std::snprintf(expected, sizeof expected, "%.15G", v);
        // Hexfloat shows the exact bits of a failing value, which a decimal print could round
        // away.
        ASSERT_EQ(PreferencesUtils::Format(v), expected) << std::hexfloat << v;
    }
}

// GetDouble must return what the stored text says, not the double that was passed to SetDouble.
// Any cache behind the key therefore has to hold the rounded number, or a value would change after
// a restart. Reading by PrefKey and by plain name must agree.
TEST(PreferencesUtils, StoredNumbersReadBackAsTheirText) {
    TestEngine t;
    PrefKey key("n");
    eng::Random r(9);
    for (int i = 0; i < 5000; ++i) {
        double v = (r.value() - 0.5) * std::pow(10.0, r.range(-12, 40)) + 0.1 * (i % 11);
        PreferencesUtils::SetDouble(key, v);
        double parsed = *PreferencesUtils::Parse(eng::prefs().getString("n"));
        ASSERT_EQ(PreferencesUtils::GetDouble(key, 0), parsed) << v;
        ASSERT_EQ(PreferencesUtils::GetDouble("n", 0), parsed) << v;
    }
}

TEST(PreferencesUtils, PointSeparatorWhateverTheLocale) {
    TestEngine t;
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that the pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    // A comma locale when the machine has one; the point must stay either way.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Both the write and the read run after the switch, so a comma from the locale would show in
    // the stored text or break the parsing.
    PreferencesUtils::SetDouble("k", 2.5);
    EXPECT_EQ(eng::prefs().getString("k"), "2.5");
    EXPECT_DOUBLE_EQ(PreferencesUtils::GetDouble("k", 0), 2.5);
    // The locale belongs to the whole process; left switched, it would also change the decimal
    // point of the snprintf texts that other tests compare with.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// A default goes through the same 15-digit rounding as a stored number, so a value reads the same
// before and after its first write. In the stored case 1234567890.123456789 has ten digits before
// the point, which leaves five after it: .12346.
TEST(PreferencesUtils, MissingKeyGivesDefaultAt15DigitsAndBadTextGivesDefault) {
    TestEngine t;
    EXPECT_EQ(PreferencesUtils::GetDouble("missing", 1.0 / 3.0), 0.333333333333333);
    PreferencesUtils::SetDouble("long", 1234567890.123456789);
    EXPECT_EQ(eng::prefs().getString("long"), "1234567890.12346");
    // Created only now, so the single error counted below belongs to the unreadable entry and not
    // to the missing key above.
    LogCapture log;
    eng::prefs().setString("bad", "not a number");
    EXPECT_EQ(PreferencesUtils::GetDouble("bad", 7), 7);
    EXPECT_EQ(eng::prefs().getString("bad"), "not a number") << "the player's entry is left alone";
    EXPECT_EQ(log.errors().size(), 1u);
}

// Near the largest double, plain rounding would give 1.79769313486232E+308, which is too big to
// read back, so the expected text ends in 231 instead. At the low end, 1e-320 is not itself a
// double: the nearest is 2024 times the smallest subnormal, hence 9.99988867182683E-321. Trailing
// zeros are dropped, as in 2.2250738585072E-308.
TEST(PreferencesUtils, EveryFiniteDoubleRoundTrips) {
    TestEngine t;
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {largest, "1.79769313486231E+308"},
        {-largest, "-1.79769313486231E+308"},
        {std::nextafter(largest, 0), "1.79769313486231E+308"},
        {1.797693134862315e308, "1.79769313486231E+308"},  // would round up past the largest
        {1.79769313486231e308, "1.79769313486231E+308"},
        {1.7976931348623e308, "1.7976931348623E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {std::nextafter(std::numeric_limits<double>::min(), 0), "2.2250738585072E-308"},
        {smallest, "4.94065645841247E-324"},
        {-smallest, "-4.94065645841247E-324"},
        {1e-320, "9.99988867182683E-321"},
        {-0.0, "-0"},
    };
    PrefKey key("n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PreferencesUtils::Format(c.value), c.text);
        auto back = PreferencesUtils::Parse(c.text);
        ASSERT_TRUE(back.has_value());
        ASSERT_TRUE(std::isfinite(*back));
        EXPECT_EQ(PreferencesUtils::Format(*back), c.text);
        // Written, read back (cached and not), and as the default of a missing key: all the same.
        PreferencesUtils::SetDouble(key, c.value);
        EXPECT_EQ(PreferencesUtils::GetDouble(key, 0), *back);
        EXPECT_EQ(PreferencesUtils::GetDouble("n", 0), *back);
        EXPECT_EQ(PreferencesUtils::GetDouble("missing", c.value), *back);
        // An equality check cannot tell -0.0 from 0.0, so the sign is compared separately.
        EXPECT_EQ(std::signbit(PreferencesUtils::GetDouble("missing", c.value)),
                  std::signbit(c.value));
    }
}

// Numbers out of range count as unreadable in both directions: "1E+309" must not become infinity,
// nor "1E-400" zero. Leading blanks, trailing letters and hexadecimal are refused as well.
TEST(PreferencesUtils, TextsThatAreNotFiniteNumbersGiveTheDefaultAndAreSaidOnce) {
    TestEngine t;
    const char* texts[] = {"NaN",    "Infinity", "-Infinity", "inf",  "-nan",
                           "1E+309", "-1e999",   "1E-400",    "",     "garbage",
                           "12,5",   "1.5x",     " 2",        "0x10", "--1"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Each text gets a key of its own, because the error is reported once per key and a shared
        // key would stay silent after the first text.
        const std::string k = std::string("bad ") + text;
        eng::prefs().setString(k, text);
        LogCapture log;
        EXPECT_EQ(PreferencesUtils::GetDouble(k, 7), 7);
        // The second read takes the other overload; the two share one report, so the count below
        // stays at 1.
        EXPECT_EQ(PreferencesUtils::GetDouble(PrefKey(k), 7), 7);
        EXPECT_EQ(log.errors().size(), 1u) << "said once per key";
        EXPECT_EQ(eng::prefs().getString(k), text) << "the player's entry is left alone";
    }
    // Writing a number that is not finite reads back the same way, at once as after a restart.
    PrefKey money("ResourceValue_Money");
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        PreferencesUtils::SetDouble(money, v);
        EXPECT_EQ(PreferencesUtils::GetDouble(money, 3), 3);
    }
}

TEST(PersistentType, BoolIntStringFloatRoundTripAndCache) {
    TestEngine t;
    PersistentBool flag("Flag", true);
    EXPECT_TRUE(flag.value());
    flag.SetValue(false);
    // The fallback of -1 tells a stored 0 apart from an entry that was not written.
    EXPECT_EQ(eng::prefs().getInt("Flag", -1), 0);
    PersistentBool other("Flag", true);
    // Written past the wrappers: other has not been read yet and takes the 2 from the store, while
    // flag still holds the false from its own SetValue.
    eng::prefs().setInt("Flag", 2);
    EXPECT_TRUE(other.value()) << "any integer above 0 reads true";
    EXPECT_FALSE(flag.value()) << "two wrappers keep their own cache";
    flag.Reset();
    EXPECT_TRUE(flag.value()) << "after a reset the initial value comes back";

    PersistentFloat f("F", 3);
    EXPECT_FLOAT_EQ(f.value(), 3.0f);
    PersistentString s("S", "Player");
    EXPECT_EQ(s.value(), "Player");
    s.SetValue("Zed");
    EXPECT_EQ(eng::prefs().getString("S"), "Zed");
}

// deleteAll goes past the wrapper, as the setInt in the test above does, but here the cached false
// has to be dropped. Without that, a wrapper living through a wipe would keep showing the old
// setting.
TEST(PersistentType, CacheLapsesWhenTheStoreIsErased) {
    TestEngine t;
    PersistentBool slowMotion("SlowMotionEnabled", true);
    slowMotion.SetValue(false);
    eng::prefs().deleteAll();
    EXPECT_TRUE(slowMotion.value())
        << "a wrapper that survives a reset must not serve its old cache";
}

// Items are joined with semicolons and not escaped, so the list does not survive unchanged: "b;c"
// comes back as two items and the empty one disappears.
TEST(PersistentListString, SplitsAtSemicolonsAndDropsEmptyItems) {
    TestEngine t;
    PersistentListString list("L");
    list.SetValue(
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "", "b;c"}));
    EXPECT_EQ(eng::prefs().getString("L"), "a;;b;c");
    // A fresh wrapper has nothing cached, so its value comes from splitting the stored text.
    PersistentListString reread("L");
    EXPECT_EQ(*reread.value(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PersistentListMultipliers, MissingListIsTheInitialObjectAndAddWritesOneElement) {
    TestEngine t;
    auto initial = std::make_shared<MultiplierList>();
    PersistentListMultipliers list("GlobalSpeed_Multipliers", initial);
    // The pointers are compared: with nothing stored, the caller gets the very object passed as
    // initial, not a copy, so changes to it are shared.
    EXPECT_EQ(list.value().get(), initial.get());
    list.Add(std::make_shared<Multiplier>(2, "ceo"));
    auto parsed = nlohmann::json::parse(eng::prefs().getString("GlobalSpeed_Multipliers"));
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0]["value"], 2);
    EXPECT_EQ(parsed[0]["id"], "ceo");
}

// The same text has two readers. FromJson makes plain multipliers and drops the duration, so the
// dynamic_cast gives null, while TemporaryFromJson keeps it. Code that needs the remaining time
// must use the second.
TEST(PersistentListMultipliers, TemporaryWrittenWithDurationAndReadBackPermanent) {
    MultiplierList list{std::make_shared<Multiplier>(1.5, "a"),
                        std::make_shared<TemporaryMultiplier>(2, "ProfitBoost", 60)};
    std::string text = PersistentListMultipliers::ToJson(list);
    auto json = nlohmann::json::parse(text);
    EXPECT_FALSE(json[0].contains("duration"));
    EXPECT_EQ(json[1]["duration"], 60);
    EXPECT_EQ(json[1]["IsFinished"], false);
    auto back = PersistentListMultipliers::FromJson(text);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ(dynamic_cast<TemporaryMultiplier*>((*back)[1].get()), nullptr);
    EXPECT_EQ((*back)[1]->id, "ProfitBoost");
    auto temps = PersistentListMultipliers::TemporaryFromJson(text);
    EXPECT_EQ(temps[1]->duration, 60);
    EXPECT_THROW(PersistentListMultipliers::FromJson("{not json"), std::exception);
    // Valid JSON, but an object where the list needs an array; that throws just as malformed text
    // does.
    EXPECT_THROW(PersistentListMultipliers::FromJson("{\"value\":1}"), std::exception);
}
