// An x86-64 build has a kernel for each width of vector register; which of
// them runs is asked of the processor, so one binary runs on every x86-64.
#include "Kernels.h"

namespace sorting::kernels {

std::span<const TBuiltKernel> ArchitectureKernels() {
    static constexpr TBuiltKernel Built[] = {
        {TKernel::Scalar, WavefrontScalar, Always},
        {TKernel::Sse41, WavefrontSse41, [] { return __builtin_cpu_supports("sse4.1") != 0; }},
        {TKernel::Avx2, WavefrontAvx2, [] { return __builtin_cpu_supports("avx2") != 0; }},
        {TKernel::Avx512, WavefrontAvx512, [] { return __builtin_cpu_supports("avx512f") != 0; }},
    };
    return Built;
}

} // namespace sorting::kernels
