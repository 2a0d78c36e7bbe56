#include "kernels/Kernels.h"
#include "sorting/SortKernels.h"

#include <utility>

namespace sorting {

TSortCounts ExchangeSortReference(std::span<std::int32_t> values, std::size_t passes) {
    TSortCounts counts;
    const std::size_t length = values.size();
    for (std::size_t p = 1; p <= passes; ++p) {
        ++counts.Passes;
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
    }
    return "unknown";
}

#if defined(__wasm__)
// The web build is compiled for SIMD128, which every current browser runs.
bool KernelRuns(TKernel kernel) {
    return kernel == TKernel::Scalar || kernel == TKernel::Wasm128;
}
#else
bool KernelRuns(TKernel kernel) {
    switch (kernel) {
    case TKernel::Scalar:
        return true;
    case TKernel::Sse41:
        return __builtin_cpu_supports("sse4.1");
    case TKernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case TKernel::Avx512:
        return __builtin_cpu_supports("avx512f");
    case TKernel::Wasm128:
        return false;
    }
    return false;
}
#endif

TKernel FastestKernel() {
    for (const TKernel kernel :
         {TKernel::Wasm128, TKernel::Avx512, TKernel::Avx2, TKernel::Sse41}) {
        if (KernelRuns(kernel)) {
            return kernel;
        }
    }
    return TKernel::Scalar;
}

void ExchangeSortPasses(std::span<std::int32_t> values, std::size_t passes, TKernel kernel) {
    const auto length = static_cast<std::ptrdiff_t>(values.size());
    const auto count = static_cast<std::ptrdiff_t>(passes);
    switch (kernel) {
    case TKernel::Scalar:
        return kernels::WavefrontScalar(values.data(), length, count);
#if defined(__wasm__)
    case TKernel::Wasm128:
        return kernels::WavefrontWasm128(values.data(), length, count);
    default: // not built for this architecture, so never asked for
        return;
#else
    case TKernel::Sse41:
        return kernels::WavefrontSse41(values.data(), length, count);
    case TKernel::Avx2:
        return kernels::WavefrontAvx2(values.data(), length, count);
    case TKernel::Avx512:
        return kernels::WavefrontAvx512(values.data(), length, count);
    case TKernel::Wasm128: // not built for this architecture, so never asked for
        return;
#endif
    }
}

void ExchangeSort(std::span<std::int32_t> values) {
    ExchangeSortPasses(values, FullPassCount(values.size()), FastestKernel());
}

bool IsNonDecreasing(std::span<const std::int32_t> values) {
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        if (values[k] > values[k + 1]) {
            return false;
        }
    }
    return true;
}

} // namespace sorting
