// The sort's kernels, for the tests and the benchmark: the stated loop as an
// oracle, each kernel by name, and the choice among them. The program itself
// only calls ExchangeSort.
#pragma once

#include "sorting/ArraySort.h"

namespace sorting {

struct TSortCounts {
    std::uint64_t Passes = 0;
    std::uint64_t Comparisons = 0;
    std::uint64_t Exchanges = 0;
};

// How many passes the exchange sort makes over an array of this length.
constexpr std::size_t FullPassCount(std::size_t length) {
    return length < 2 ? 0 : length - 1;
}

// The exchange sort exactly as stated, one comparison at a time. Only the
// first `passes` passes are made, so that tests can compare the states
// part-way; it is the oracle for the fast kernels.
TSortCounts ExchangeSortReference(std::span<std::int32_t> values, std::size_t passes);

// The ways to run the same exchanges: a wavefront of passes in plain integer
// code, or in vector registers of 4, 8 or 16 lanes on x86-64, or of 4 lanes
// in WebAssembly. Each leaves exactly the array the stated loop leaves after
// any number of passes.
enum class TKernel { Scalar, Sse41, Avx2, Avx512, Wasm128 };

inline constexpr TKernel AllKernels[] = {TKernel::Scalar, TKernel::Sse41, TKernel::Avx2,
                                         TKernel::Avx512, TKernel::Wasm128};

// "scalar", "sse41", "avx2", "avx512" or "wasm128", for reports.
const char* KernelName(TKernel kernel);

// Whether this processor (and its operating system) runs the kernel; only
// the kernels of the build's own architecture ever do.
bool KernelRuns(TKernel kernel);

// The widest kernel that runs here; ExchangeSort uses it.
TKernel FastestKernel();

// The first `passes` passes (at most FullPassCount) with the given kernel,
// which must run here.
void ExchangeSortPasses(std::span<std::int32_t> values, std::size_t passes, TKernel kernel);

} // namespace sorting
