#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "game/core/Decimal.h"

namespace {

using armory::Decimal;

// Gold amounts as the idle board produces them: from early game to late game, with a place or two.
const std::array<Decimal, 8>& Amounts() {
    static const std::array<Decimal, 8> amounts = {Decimal::Parse("123456789012345.6"),
                                                   Decimal::Parse("987.5"),
                                                   Decimal::Parse("4400000000000000"),
                                                   Decimal::Parse("31415926535.89"),
                                                   Decimal::Parse("250"),
                                                   Decimal::Parse("77777777777777777777.7"),
                                                   Decimal::Parse("1000000.01"),
                                                   Decimal::Parse("5500000000000000000000000")};
    return amounts;
}

const std::array<std::string, 8>& AmountTexts() {
    static const std::array<std::string, 8> texts = [] {
        std::array<std::string, 8> result;
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = Amounts()[i].ToString();
        return result;
    }();
    return texts;
}

// The machine is shared, so besides mean and median report the fastest repetition, the one least
// disturbed by other work (run with --benchmark_repetitions=N).
double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// A price growth factor as the shop uses it (a float power converted with 7 digits).
const Decimal kGrowth = Decimal::FromFloat(1.15f);

void BM_DecimalAdd(benchmark::State& state) {
    const auto& amounts = Amounts();
    const Decimal income = Decimal::Parse("1234.56");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amounts[i++ & 7] + income);
    }
}
BENCHMARK(BM_DecimalAdd)->ComputeStatistics("min", Fastest);

void BM_DecimalMultiplyAdd(benchmark::State& state) {
    const auto& amounts = Amounts();
    const Decimal gold = Decimal::Parse("123456789012345.6");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold + amounts[i++ & 7] * kGrowth);
    }
}
BENCHMARK(BM_DecimalMultiplyAdd)->ComputeStatistics("min", Fastest);

void BM_DecimalDivideAdd(benchmark::State& state) {
    const auto& amounts = Amounts();
    const Decimal gold = Decimal::Parse("123456789012345.6");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold + amounts[i++ & 7] / kGrowth);  // never exact: the long path
    }
}
BENCHMARK(BM_DecimalDivideAdd)->ComputeStatistics("min", Fastest);

// The board's shown payout, payout + payout / 2: the division the game does most.
void BM_DecimalDivideAddHalf(benchmark::State& state) {
    const auto& amounts = Amounts();
    const Decimal two = 2;
    std::size_t i = 0;
    for (auto _ : state) {
        const Decimal& payout = amounts[i++ & 7];
        benchmark::DoNotOptimize(payout + payout / two);
    }
}
BENCHMARK(BM_DecimalDivideAddHalf)->ComputeStatistics("min", Fastest);

void BM_DecimalToString(benchmark::State& state) {
    const auto& amounts = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amounts[i++ & 7].ToString());
    }
}
BENCHMARK(BM_DecimalToString)->ComputeStatistics("min", Fastest);

void BM_DecimalParse(benchmark::State& state) {
    const auto& texts = AmountTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decimal::Parse(texts[i++ & 7]));
    }
}
BENCHMARK(BM_DecimalParse)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
