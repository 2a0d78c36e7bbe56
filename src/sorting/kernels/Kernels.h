// Entry points of the wavefront kernels, one per set of instructions. Each is
// defined in a file compiled for those instructions alone; call one only when
// the processor has them. Which of them a build has is the build's choice:
// it compiles one architecture file that lists them.
#pragma once

#include "sorting/SortKernels.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace sorting::kernels {

void WavefrontScalar(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontSse41(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontAvx2(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontAvx512(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontWasm128(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontNeon(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);

struct TBuiltKernel {
    TKernel Kernel;
    void (*Run)(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
    bool (*Runs)(); // whether this processor has the kernel's instructions
};

// The kernels of this build, narrowest first; the first is the scalar one.
// Defined by the architecture's file.
std::span<const TBuiltKernel> ArchitectureKernels();

inline bool Always() {
    return true;
}

} // namespace sorting::kernels
