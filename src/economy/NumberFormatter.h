#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/NumberFormat.h"

namespace smokestack {

// How amounts of 1000 and more are shortened: with the suffixes (1.23K, 4.5aa), in scientific
// notation (1.23e45) or in engineering notation (123e42). The player chooses.
enum class NumberNotation : int { Suffixes = 0, Scientific = 1, Engineering = 2 };

// The one formatter for every number the player sees. Its one setting is the notation of
// amounts; every operation allocates only the text it returns (short results fit in the string's
// own storage and allocate nothing).
//
// Shared rules:
// - Decimal patterns ("0", "0.#", "0.##") start from the number's 15-significant-digit decimal
//   form, then round it to the pattern's decimals, halves away from zero; trailing zeros after
//   the point are dropped, and so is the point when no decimals remain. The separator is always
//   a point. A number that rounds to zero is written without a minus sign (an amount keeps
//   it: -0.001 is "-0").
// - Infinite and undefined numbers are written as INFINITY_TEXT, NEGATIVE_INFINITY_TEXT or
//   NOT_A_NUMBER_TEXT in every format, without a unit or suffix.
class NumberFormatter {
public:
    // Suffixes for 1000 to the power 0..4; higher powers use two letters (aa, ab, ...).
    static constexpr std::array<std::string_view, 5> BASE_SUFFIXES = {"", "K", "M", "B", "T"};

    static constexpr std::string_view INFINITY_TEXT = "\u221E";
    static constexpr std::string_view NEGATIVE_INFINITY_TEXT = "-\u221E";
    static constexpr std::string_view NOT_A_NUMBER_TEXT = "NaN";

    // The notation of every amount shown (the player's setting; the suffixes unless chosen).
    static inline NumberNotation notation = NumberNotation::Suffixes;
    // Raised by every SetNotation that changes it: views that keep a formatted text write it
    // again (views that refresh on a schedule compare notationVersion instead).
    static inline std::uint64_t notationVersion = 0;

    // Changes the notation of every amount from now on.
    static void SetNotation(NumberNotation chosen);

    // `number` written in `numberFormat`; a value outside the enumeration writes it in full.
    static std::string Format(double number, NumberFormat numberFormat);

    // A big amount shortened with a thousands suffix: 1234 -> 1.23K, 2e15 -> 2aa. The suffix is
    // the highest power of 1000 not above the number's 15-significant-digit form, chosen before
    // the pattern rounds: 999 700 is 1000K, while a number one rounding error under 10^105 is
    // 1be. Magnitudes below 1 use no suffix. A negative amount is "-" and its magnitude's text.
    // The largest double is 180dt, so the two-letter suffixes never run out.
    static std::string FormatBigAmount(double number);

    // The suffix for 1000 to the power `range`: "", K, M, B, T, then aa..az, ba..zz. A negative
    // range has no suffix; a range past zz is written as a power of ten (range 681 is "e2043").
    static std::string GetSuffix(int range);

    // A duration in seconds, rounded up to whole seconds: 90061 -> 1d 1h 1m 1s. Days start only
    // above one day (86400 is 24h); zero parts are skipped; zero and negative durations give the
    // empty text. Durations past the 64-bit second count are written at that count.
    static std::string FormatTime(double number);
};

}  // namespace smokestack
