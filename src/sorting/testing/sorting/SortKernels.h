// The sort's kernels, for the tests and the benchmark: the stated loop as an
// oracle, each kernel by name, and the choice among them. The program itself
// only calls ExchangeSort.
#pragma once

#include "sorting/ArraySort.h"

#include <vector>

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
// code, or in vector registers of 4, 8 or 16 lanes on x86-64, of 4 lanes in
// WebAssembly or of 4 lanes on AArch64. Each leaves exactly the array the
// stated loop leaves after any number of passes.
enum class TKernel { Scalar, Sse41, Avx2, Avx512, Wasm128, Neon };

// "scalar", "sse41", "avx2", "avx512", "wasm128" or "neon", for reports.
const char* KernelName(TKernel kernel);

// The kernels this build has, narrowest first: the scalar one and those of
// its architecture.
std::vector<TKernel> BuiltKernels();

// Whether this build has the kernel and this processor (and its operating
// system) runs it.
bool KernelRuns(TKernel kernel);

// The widest kernel of this build that runs here; ExchangeSort uses it.
TKernel FastestKernel();

// The first `passes` passes (at most FullPassCount) with the given kernel,
// which must run here.
void ExchangeSortPasses(std::span<std::int32_t> values, std::size_t passes, TKernel kernel);

} // namespace sorting
