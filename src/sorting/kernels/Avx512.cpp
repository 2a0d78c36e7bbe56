// Sixteen lanes in a 512-bit register; valignd shifts across the whole of it.
#include "Kernels.h"
#include "Wavefront.h"

// GCC 12's AVX-512 header starts some results from an undefined register
// and then warns about it (GCC bug 105593); the warning is about the header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

namespace sorting::kernels {
namespace {

struct TAvx512Lanes {
    using TReg = __m512i;
    static constexpr std::ptrdiff_t Width = 16;

    static TReg Load(const std::int32_t* p) { return _mm512_loadu_si512(p); }
    static void Store(std::int32_t* p, TReg v) { _mm512_storeu_si512(p, v); }
    static TReg Fill(std::int32_t x) { return _mm512_set1_epi32(x); }
    static TReg Min(TReg a, TReg b) { return _mm512_min_epi32(a, b); }
    static TReg Max(TReg a, TReg b) { return _mm512_max_epi32(a, b); }
    template <std::size_t I> static std::int32_t Lane(TReg v) {
        return _mm_cvtsi128_si32(_mm512_castsi512_si128(_mm512_alignr_epi32(v, v, I)));
    }
    static TReg ShiftIn(TReg o, TReg p) { return _mm512_alignr_epi32(o, p, 15); }
};

} // namespace

void WavefrontAvx512(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes) {
    TWavefront<TAvx512Lanes, 6>::Run(values, length, passes);
}

} // namespace sorting::kernels
