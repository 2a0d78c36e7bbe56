// One press of the sort button without the window: fill, sort, verify. The
// plain if-swap loop runs beside it so that one run shows both figures.
#include "platform/common/RandomGenerator.h"
#include "sorting/ArraySort.h"

#include <benchmark/benchmark.h>
#include <utility>

namespace {

// The sort exactly as one would first write it.
void PlainIfSwapSort(std::span<std::int32_t> values) {
    const std::size_t length = values.size();
    for (std::size_t p = 1; p < length; ++p) {
        for (std::size_t k = length - 1; k-- > p - 1;) {
            if (values[k + 1] < values[k]) {
                std::swap(values[k], values[k + 1]);
            }
        }
    }
}

template <void (*Sort)(std::span<std::int32_t>)> void Press(benchmark::State& state) {
    ui::detail::TRandomGenerator generator(1);
    sorting::TSoftArray values{};
    for (auto _ : state) {
        sorting::FillArray(values, [&](int bound) {
            return static_cast<std::int32_t>(generator.Below(static_cast<std::uint32_t>(bound)));
        });
        Sort(values);
        benchmark::DoNotOptimize(sorting::IsNonDecreasing(values));
    }
    state.counters["comparisons/s"] =
        benchmark::Counter(499'500.0, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(Press<PlainIfSwapSort>)->Name("press/plain_if_swap")->Unit(benchmark::kMicrosecond);
BENCHMARK(Press<sorting::ExchangeSort>)
    ->Name("press/carried_minimum")
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
