// Advanced SIMD (NEON): four lanes in a 128-bit register with the 32-bit
// signed min/max. AArch64 has 32 vector registers, so twelve registers keep
// 48 passes in flight.
#include "Kernels.h"
#include "Wavefront.h"

#include <arm_neon.h>

namespace sorting::kernels {
namespace {

struct TNeonLanes {
    using TReg = int32x4_t;
    static constexpr std::ptrdiff_t Width = 4;

    static TReg Load(const std::int32_t* p) { return vld1q_s32(p); }
    static void Store(std::int32_t* p, TReg v) { vst1q_s32(p, v); }
    static TReg Fill(std::int32_t x) { return vdupq_n_s32(x); }
    static TReg Min(TReg a, TReg b) { return vminq_s32(a, b); }
    static TReg Max(TReg a, TReg b) { return vmaxq_s32(a, b); }
    template <std::size_t I> static std::int32_t Lane(TReg v) { return vgetq_lane_s32(v, I); }
    // The last lane of p, then the first three of o.
    static TReg ShiftIn(TReg o, TReg p) { return vextq_s32(p, o, 3); }
};

} // namespace

void WavefrontNeon(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes) {
    TWavefront<TNeonLanes, 12>::Run(values, length, passes);
}

} // namespace sorting::kernels
