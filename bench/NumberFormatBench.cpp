/*
 * Times NumberFormatter::Format on amounts and on durations. Both benchmarks pass a fixed table to
 * one template loop, which formats a single number per iteration, so the reported time is a mean
 * over the table's mix of sizes and not the cost of one number.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "economy/NumberFormatter.h"

namespace {

using smokestack::NumberFormat;
using smokestack::NumberFormatter;

// Amounts as a game shows them: from coins to the far end of the two-letter suffixes.
constexpr std::array<double, 16> kAmounts = {
    0,      7,        42.5, 999,     1234,    56789,  999700,  1.5e6,
    9.87e9, 1.234e14, 2e15, 3.21e21, 4.56e40, 7.7e99, 1.7e308, -1500,
};

// Durations from half a second to years.
constexpr std::array<double, 16> kDurations = {
    0.5,   1,     59.2,   61,  3600,   3601,   86399, 86400,
    86401, 90061, 172800, 1e6, 3.15e7, 1.23e8, 4.5e5, 12345.6,
};

template <std::size_t N>
void formatSpread(benchmark::State& state, const std::array<double, N>& numbers,
                  NumberFormat format) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = NumberFormatter::Format(numbers[i], format);
        benchmark::DoNotOptimize(text);
        // Wraps at N: with sixteen numbers, index 15 is followed by 0, so the access stays in
        // bounds for whatever iteration count the library picks.
        i = (i + 1) % N;
    }
}

void BM_NumberFormatAmount(benchmark::State& state) {
    formatSpread(state, kAmounts, NumberFormat::Amount);
}
BENCHMARK(BM_NumberFormatAmount)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_NumberFormatTime(benchmark::State& state) {
    formatSpread(state, kDurations, NumberFormat::Time);
}
BENCHMARK(BM_NumberFormatTime)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
