// Entry points of the wavefront kernels, one per set of instructions. Each is
// defined in a file compiled for those instructions alone; call one only when
// the processor has them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sorting::kernels {

void WavefrontScalar(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontSse41(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontAvx2(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontAvx512(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);
void WavefrontWasm128(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes);

} // namespace sorting::kernels
