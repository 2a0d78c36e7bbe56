// Eight lanes in a 256-bit register.
#include "Kernels.h"
#include "Wavefront.h"

#include <immintrin.h>

namespace sorting::kernels {
namespace {

struct TAvx2Lanes {
    using TReg = __m256i;
    static constexpr std::ptrdiff_t Width = 8;

    static TReg Load(const std::int32_t* p) {
        return _mm256_loadu_si256(reinterpret_cast<const TReg*>(p));
    }
    static void Store(std::int32_t* p, TReg v) {
        _mm256_storeu_si256(reinterpret_cast<TReg*>(p), v);
    }
    static TReg Fill(std::int32_t x) { return _mm256_set1_epi32(x); }
    static TReg Min(TReg a, TReg b) { return _mm256_min_epi32(a, b); }
    static TReg Max(TReg a, TReg b) { return _mm256_max_epi32(a, b); }
    // alignr works within 128-bit halves, so the halves are first lined up
    // as {p's high half, o's low half}.
    template <std::size_t I> static std::int32_t Lane(TReg v) { return _mm256_extract_epi32(v, I); }
    static TReg ShiftIn(TReg o, TReg p) {
        return _mm256_alignr_epi8(o, _mm256_permute2x128_si256(p, o, 0x21), 12);
    }
};

} // namespace

void WavefrontAvx2(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes) {
    TWavefront<TAvx2Lanes, 5>::Run(values, length, passes);
}

} // namespace sorting::kernels
