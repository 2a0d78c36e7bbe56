// Every ARMv8-A processor has Advanced SIMD, so an AArch64 build always runs
// its NEON kernel.
#include "Kernels.h"

namespace sorting::kernels {

std::span<const TBuiltKernel> ArchitectureKernels() {
    static constexpr TBuiltKernel Built[] = {
        {TKernel::Scalar, WavefrontScalar, Always},
        {TKernel::Neon, WavefrontNeon, Always},
    };
    return Built;
}

} // namespace sorting::kernels
