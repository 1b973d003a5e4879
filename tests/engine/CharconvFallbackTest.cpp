// The web build's floating-point std::to_chars and std::from_chars (src/engine/web/compat/
// charconv, for a C++ library that has none) against the desktop's standard library: the texts
// stored in the preferences and shown to the player must be the same in both builds.
#define SMOKESTACK_CHARCONV_FALLBACK
#include "engine/web/compat/charconv"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fallback = smokestack_charconv;

// Hand-picked edge cases, then random values. The generator's seed is fixed, so each run tests the
// same numbers and a failure can be repeated.
std::vector<double> sampleDoubles() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  0.3,
                                  2.5,
                                  100.0,
                                  1234.5,
                                  123456.0,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e22,
                                  1e-4,
                                  1e-5,
                                  2e-6,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  12345678901234567.0};
    std::mt19937_64 rng(7);
    for (int i = 0; i < 3000; ++i) {
        // Random bits taken as a double reach exponents of every size, which a uniform range would
        // hardly do. Infinities and NaNs are left out.
        std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
    }
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(wide(rng));
        // Whole numbers scaled by a power of ten have few digits and many zeros, where the choice
        // between fixed and scientific form matters: 123457 with exponent -3 is about 123.457.
        values.push_back(std::round(wide(rng)) * std::pow(10.0, exponent(rng)));
    }
    return values;
}

// Runs both writers on buffers of their own and compares the error code before the text. A failed
// ASSERT leaves only this helper, so the caller's loop goes on to the next value.
template <class Ours, class Theirs>
void expectSameText(const char* form, double v, Ours ours, Theirs theirs) {
    char a[512], b[512];
    auto ra = ours(a, a + sizeof a);
    auto rb = theirs(b, b + sizeof b);
    ASSERT_EQ(ra.ec, rb.ec) << form << " " << v;
    // The end pointer bounds each text, because to_chars writes no terminating zero.
    ASSERT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr)) << form << " of " << v;
}

TEST(CharconvFallback, WritesEveryFormAsTheStandardLibrary) {
    for (double v : sampleDoubles()) {
        expectSameText(
            "shortest", v, [&](char* f, char* l) { return fallback::shortest(f, l, v, false); },
            [&](char* f, char* l) { return std::to_chars(f, l, v); });
        expectSameText(
            "scientific", v, [&](char* f, char* l) { return fallback::shortest(f, l, v, true); },
            [&](char* f, char* l) {
                return std::to_chars(f, l, v, std::chars_format::scientific);
            });
        expectSameText(
            "general 15", v,
            [&](char* f, char* l) {
                return fallback::withPrecision(f, l, v, std::chars_format::general, 15);
            },
            [&](char* f, char* l) {
                return std::to_chars(f, l, v, std::chars_format::general, 15);
            });
        expectSameText(
            "scientific 14", v,
            [&](char* f, char* l) {
                return fallback::withPrecision(f, l, v, std::chars_format::scientific, 14);
            },
            [&](char* f, char* l) {
                return std::to_chars(f, l, v, std::chars_format::scientific, 14);
            });
        // Floats need their own check, as the shortest text depends on the type: 0.1f is written
        // "0.1", but widened to double it needs 0.10000000149011612. Doubles too large for a float
        // become infinite here and are skipped.
        const float f = static_cast<float>(v);
        if (std::isfinite(f))
            expectSameText(
                "float", f, [&](char* a, char* l) { return fallback::shortest(a, l, f, false); },
                [&](char* a, char* l) { return std::to_chars(a, l, f); });
    }
}

TEST(CharconvFallback, ReadsAsTheStandardLibrary) {
    // Broken, partial and out-of-range texts. Reading may stop early: "1e+" gives 1 and ends after
    // one character, "1.5e3x" ends before the x, and "+1" is refused because from_chars takes no
    // plus sign.
    std::vector<std::string> texts = {
        "1e",    "1e+",    ".5",   "5.", "-",      "+1",  "inf", "-inf",   "nan",
        "1e400", "1e-400", "0x10", " 1", "1.5e3x", "1E5", "-0",  "5e-324", "-6.79461578853902e-309",
        "",      "e5"};
    for (double v : sampleDoubles()) {
        char buf[64];
        // The standard library's own shortest texts are added, so reading is also tested on what
        // is really stored.
        texts.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    for (const std::string& text : texts) {
        const char* first = text.data();
        const char* last = first + text.size();
        // Both start at the same 7, so a value left alone on failure compares equal, and one
        // changed by only one of the readers shows up.
        double ours = 7, theirs = 7;
        auto a = fallback::read(first, last, ours);
        auto b = std::from_chars(first, last, theirs);
        EXPECT_EQ(a.ptr - first, b.ptr - first) << "'" << text << "'";
        EXPECT_EQ(a.ec, b.ec) << "'" << text << "'";
        // NaN is not equal to itself, so it needs a test of its own.
        if (std::isnan(theirs))
            EXPECT_TRUE(std::isnan(ours)) << text;
        else
            EXPECT_EQ(ours, theirs) << "'" << text << "'";
    }
}

}  // namespace
