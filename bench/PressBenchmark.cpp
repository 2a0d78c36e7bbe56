// One press of the sort button without the window: fill, sort, verify, with
// the plain if-swap loop and with each kernel this processor runs, so that
// one run shows every figure side by side. The time column is nanoseconds per
// press; tsc/cmp is time-stamp-counter cycles per comparison. On a shared
// machine, compare the "min" rows of a run with --benchmark_repetitions.
#include "PlainSort.h"
#include "platform/Platform.h"
#include "sorting/SortKernels.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>
#include <x86intrin.h>

namespace {

constexpr double Comparisons = 499'500;

template <class Sort> void Press(benchmark::State& state, Sort sort) {
    sorting::TSoftArray values{};
    const std::uint64_t started = __rdtsc();
    for (auto _ : state) {
        sorting::FillArray(values, ui::Random);
        sort(values);
        benchmark::DoNotOptimize(sorting::IsNonDecreasing(values));
    }
    const std::uint64_t cycles = __rdtsc() - started;
    state.counters["tsc/cmp"] =
        static_cast<double>(cycles) / static_cast<double>(state.iterations()) / Comparisons;
}

double Fastest(const std::vector<double>& values) {
    return *std::ranges::min_element(values);
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kNanosecond)->ComputeStatistics("min", Fastest);
}

const bool Registered = [] {
    Configure(benchmark::RegisterBenchmark("press/plain_if_swap", Press<decltype(&PlainIfSwapSort)>,
                                           &PlainIfSwapSort));
    for (const sorting::TKernel kernel : sorting::BuiltKernels()) {
        if (sorting::KernelRuns(kernel)) {
            auto sort = [kernel](std::span<std::int32_t> values) {
                sorting::ExchangeSortPasses(values, sorting::FullPassCount(values.size()), kernel);
            };
            const std::string name = std::string("press/wavefront_") + sorting::KernelName(kernel);
            Configure(benchmark::RegisterBenchmark(name.c_str(), Press<decltype(sort)>, sort));
        }
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
