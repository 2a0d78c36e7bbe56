// WebAssembly's 128-bit SIMD: four lanes, with the 32-bit signed min/max of
// i32x4; seven registers keep 28 passes in flight, as with SSE4.1.
#include "Kernels.h"
#include "Wavefront.h"

#include <wasm_simd128.h>

namespace sorting::kernels {
namespace {

struct TWasm128Lanes {
    using TReg = v128_t;
    static constexpr std::ptrdiff_t Width = 4;

    static TReg Load(const std::int32_t* p) { return wasm_v128_load(p); }
    static void Store(std::int32_t* p, TReg v) { wasm_v128_store(p, v); }
    static TReg Fill(std::int32_t x) { return wasm_i32x4_splat(x); }
    static TReg Min(TReg a, TReg b) { return wasm_i32x4_min(a, b); }
    static TReg Max(TReg a, TReg b) { return wasm_i32x4_max(a, b); }
    template <std::size_t I> static std::int32_t Lane(TReg v) {
        return wasm_i32x4_extract_lane(v, I);
    }
    // The last lane of p, then the first three of o.
    static TReg ShiftIn(TReg o, TReg p) { return wasm_i32x4_shuffle(p, o, 3, 4, 5, 6); }
};

} // namespace

void WavefrontWasm128(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes) {
    TWavefront<TWasm128Lanes, 7>::Run(values, length, passes);
}

} // namespace sorting::kernels
