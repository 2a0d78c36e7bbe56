// The web build is compiled for SIMD128, which every current browser runs.
#include "Kernels.h"

namespace sorting::kernels {

std::span<const TBuiltKernel> ArchitectureKernels() {
    static constexpr TBuiltKernel Built[] = {
        {TKernel::Scalar, WavefrontScalar, Always},
        {TKernel::Wasm128, WavefrontWasm128, Always},
    };
    return Built;
}

} // namespace sorting::kernels
