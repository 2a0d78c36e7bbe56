// One plain integer per lane, for processors without the vector instructions
// of the other kernels. Four passes in flight overlap their steps in the
// processor's integer units.
#include "Kernels.h"
#include "Wavefront.h"

namespace sorting::kernels {
namespace {

struct TScalarLanes {
    using TReg = std::int32_t;
    static constexpr std::ptrdiff_t Width = 1;

    static TReg Load(const std::int32_t* p) { return *p; }
    static void Store(std::int32_t* p, TReg v) { *p = v; }
    static TReg Fill(std::int32_t x) { return x; }
    static TReg Min(TReg a, TReg b) { return Smaller(a, b); }
    static TReg Max(TReg a, TReg b) { return Larger(a, b); }
    template <std::size_t I> static std::int32_t Lane(TReg v) { return v; }
    static TReg ShiftIn(TReg /*o*/, TReg p) { return p; }
};

} // namespace

void WavefrontScalar(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes) {
    TWavefront<TScalarLanes, 4>::Run(values, length, passes);
}

} // namespace sorting::kernels
