// One press of the sort button without the window (fill, sort, verify), for
// the builds Google Benchmark is not built for (WebAssembly under Node, AArch64
// under qemu-aarch64): the plain
// if-swap loop and each kernel this build runs, taken in turns so that all
// see the same moments of a shared machine. Prints each one's median and
// fastest press in microseconds, and its median against the plain loop's.
// Usage: node press_times.js [ROUNDS]   (100 by default), or press_times [ROUNDS]
#include "../PlainSort.h"
#include "platform/Platform.h"
#include "sorting/SortKernels.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TWay {
    std::string Name;
    std::function<void(std::span<std::int32_t>)> Sort;
    std::vector<double> Micros;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    std::vector<TWay> ways{{"plain_if_swap", PlainIfSwapSort, {}}};
    for (const sorting::TKernel kernel : sorting::BuiltKernels()) {
        if (sorting::KernelRuns(kernel)) {
            ways.push_back({std::string("wavefront_") + sorting::KernelName(kernel),
                            [kernel](std::span<std::int32_t> values) {
                                sorting::ExchangeSortPasses(
                                    values, sorting::FullPassCount(values.size()), kernel);
                            },
                            {}});
        }
    }
    sorting::TSoftArray values{};
    bool sorted = true;
    for (int round = 0; round < rounds; ++round) {
        for (TWay& way : ways) {
            const auto start = std::chrono::steady_clock::now();
            sorting::FillArray(values, ui::Random);
            way.Sort(values);
            sorted = sorting::IsNonDecreasing(values) && sorted;
            way.Micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    const double plain = Median(ways.front().Micros);
    for (const TWay& way : ways) {
        std::printf("press/%-20s median %9.1f us   fastest %9.1f us   %.2fx the plain loop\n",
                    way.Name.c_str(), Median(way.Micros),
                    *std::min_element(way.Micros.begin(), way.Micros.end()),
                    Median(way.Micros) / plain);
    }
    return sorted ? 0 : 1;
}
