/*
 * Runs the exchange sort either as a plain counted loop or through a kernel looked up in the list
 * ArchitectureKernels gives. ExchangeSort picks a kernel and hands it to ExchangeSortPasses, which
 * finds its entry and sorts the caller's array in place. No choice is kept between calls, so each
 * sort walks the list again.
 */
#include "kernels/Kernels.h"
#include "sorting/SortKernels.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sorting {

TSortCounts ExchangeSortReference(std::span<std::int32_t> values, std::size_t passes) {
    TSortCounts counts;
    const std::size_t length = values.size();
    for (std::size_t p = 1; p <= passes; ++p) {
        ++counts.Passes;
        // The test reads k before the decrement, so the body sees length - 2 down to p - 1: for
        // length 4 and p = 2, k is 2, then 1. An empty array must come with passes 0, since length
        // - 1 would wrap.
        for (std::size_t k = length - 1; k-- > p - 1;) {
            ++counts.Comparisons;
            if (values[k + 1] < values[k]) {
                std::swap(values[k], values[k + 1]);
                ++counts.Exchanges;
            }
        }
    }
    return counts;
}

const char* KernelName(TKernel kernel) {
    switch (kernel) {
    case TKernel::Scalar:
        return "scalar";
    case TKernel::Sse41:
        return "sse41";
    case TKernel::Avx2:
        return "avx2";
    case TKernel::Avx512:
        return "avx512";
    case TKernel::Wasm128:
        return "wasm128";
    case TKernel::Neon:
        return "neon";
    }
    return "unknown";
}

namespace {

const kernels::TBuiltKernel* Built(TKernel kernel) {
    for (const kernels::TBuiltKernel& built : kernels::ArchitectureKernels()) {
        if (built.Kernel == kernel) {
            return &built;
        }
    }
    return nullptr;
}

} // namespace

std::vector<TKernel> BuiltKernels() {
    std::vector<TKernel> kernels;
    for (const kernels::TBuiltKernel& built : kernels::ArchitectureKernels()) {
        kernels.push_back(built.Kernel);
    }
    return kernels;
}

bool KernelRuns(TKernel kernel) {
    const kernels::TBuiltKernel* built = Built(kernel);
    return built != nullptr && built->Runs();
}

TKernel FastestKernel() {
    TKernel fastest = TKernel::Scalar;
    for (const kernels::TBuiltKernel& built : kernels::ArchitectureKernels()) {
        if (built.Runs()) {
            // The list runs narrowest first, so the last kernel that runs here wins.
            fastest = built.Kernel;
        }
    }
    return fastest;
}

void ExchangeSortPasses(std::span<std::int32_t> values, std::size_t passes, TKernel kernel) {
    const kernels::TBuiltKernel* built = Built(kernel);
    // Throws only for a kernel the build lacks; the caller answers for the processor having its
    // instructions.
    if (built == nullptr) {
        throw std::invalid_argument(std::string("this build has no kernel ") + KernelName(kernel));
    }
    built->Run(values.data(), static_cast<std::ptrdiff_t>(values.size()),
               static_cast<std::ptrdiff_t>(passes));
}

void ExchangeSort(std::span<std::int32_t> values) {
    ExchangeSortPasses(values, FullPassCount(values.size()), FastestKernel());
}

bool IsNonDecreasing(std::span<const std::int32_t> values) {
    // Adding to k, not subtracting from the size, avoids a wrap on an empty array, which counts as
    // sorted.
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        if (values[k] > values[k + 1]) {
            return false;
        }
    }
    return true;
}

} // namespace sorting
