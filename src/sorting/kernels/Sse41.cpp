// Four lanes in a 128-bit register (SSE4.1 brings the 32-bit signed min/max);
// seven registers keep 28 passes in flight and fit the 16 XMM registers.
#include "Kernels.h"
#include "Wavefront.h"

#include <smmintrin.h>

namespace sorting::kernels {
namespace {

struct TSse41Lanes {
    using TReg = __m128i;
    static constexpr std::ptrdiff_t Width = 4;

    static TReg Load(const std::int32_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const TReg*>(p));
    }
    static void Store(std::int32_t* p, TReg v) { _mm_storeu_si128(reinterpret_cast<TReg*>(p), v); }
    static TReg Fill(std::int32_t x) { return _mm_set1_epi32(x); }
    static TReg Min(TReg a, TReg b) { return _mm_min_epi32(a, b); }
    static TReg Max(TReg a, TReg b) { return _mm_max_epi32(a, b); }
    template <std::size_t I> static std::int32_t Lane(TReg v) { return _mm_extract_epi32(v, I); }
    static TReg ShiftIn(TReg o, TReg p) { return _mm_alignr_epi8(o, p, 12); }
};

} // namespace

void WavefrontSse41(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes) {
    TWavefront<TSse41Lanes, 7>::Run(values, length, passes);
}

} // namespace sorting::kernels
