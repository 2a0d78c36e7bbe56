// Fills, sorts and verifies the demonstration array. This is pure computation:
// it knows nothing of windows or message boxes, and it takes its random numbers
// from whatever draw function the caller passes, so tests can count and fix them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sorting {

inline constexpr std::size_t SoftArrayLength = 1000;
inline constexpr int SoftArrayValueBound = 10000; // values lie in 0..9999

using TSoftArray = std::array<std::int32_t, SoftArrayLength>;

// One draw below SoftArrayValueBound per element, in ascending index order.
template <class DrawBelow> void FillArray(std::span<std::int32_t> values, DrawBelow&& drawBelow) {
    for (std::int32_t& value : values) {
        value = drawBelow(SoftArrayValueBound);
    }
}

struct TSortCounts {
    std::uint64_t Passes = 0;
    std::uint64_t Comparisons = 0;
    std::uint64_t Exchanges = 0;
};

// How many passes the exchange sort makes over an array of this length.
constexpr std::size_t FullPassCount(std::size_t length) {
    return length < 2 ? 0 : length - 1;
}

// The exchange sort as stated: pass p (1-based) walks k from length-2 down to
// p-1 and exchanges neighbours when the later one is strictly smaller, so each
// pass carries the smallest remaining value down to position p-1. Every pass
// runs in full. Only the first `passes` passes are made, so that tests can
// compare the states part-way; it is the oracle for the fast kernel.
TSortCounts ExchangeSortReference(std::span<std::int32_t> values, std::size_t passes);

// The ways to run the same exchanges: a wavefront of passes in plain integer
// code, or in vector registers of 4, 8 or 16 lanes. Each leaves exactly the
// array the stated loop leaves after any number of passes.
enum class TKernel { Scalar, Sse41, Avx2, Avx512 };

inline constexpr TKernel AllKernels[] = {TKernel::Scalar, TKernel::Sse41, TKernel::Avx2,
                                         TKernel::Avx512};

// "scalar", "sse41", "avx2" or "avx512", for reports.
const char* KernelName(TKernel kernel);

// Whether this processor (and its operating system) runs the kernel.
bool KernelRuns(TKernel kernel);
TKernel FastestKernel();

// The first `passes` passes (at most FullPassCount) with the given kernel,
// which must run here.
void ExchangeSortPasses(std::span<std::int32_t> values, std::size_t passes, TKernel kernel);

inline void ExchangeSort(std::span<std::int32_t> values) {
    ExchangeSortPasses(values, FullPassCount(values.size()), FastestKernel());
}

// True when every element is less than or equal to its successor; stops at the
// first descent.
bool IsNonDecreasing(std::span<const std::int32_t> values);

} // namespace sorting
