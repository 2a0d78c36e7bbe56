// The exchange sort's passes scheduled as a wavefront, for one set of vector
// instructions at a time. Each instruction-set file includes this header with
// its own lane type and is compiled for its own instructions, so everything
// here has internal linkage (an anonymous namespace) and calls nothing from
// the standard library: no copy compiled for wider instructions can then be
// picked by the linker for a machine that lacks them.
//
// Why this is the same sort. Pass p compares positions (k, k+1) for k from the
// top down; pass p+1 may compare (k, k+1) as soon as pass p has compared
// (k-1, k), because from then on pass p never touches k or k+1 again. So L
// consecutive passes can walk the array together, each two places behind the
// one before it: every comparison sees exactly the values it would see if the
// passes ran one after another, and makes the same exchange. The array after
// any number of passes is the one the plain loop leaves.
//
// How the values flow. A pass carries the smaller value of each pair down in a
// register and puts the larger one place up: equal values are interchangeable,
// so min and max leave what exchanging only a strictly smaller later value
// leaves. The value pass p puts at k+1 is the one pass p+1 reads at its next
// step, so it is handed over in a register too: lane g takes what lane g-1
// put out the step before. Only the first lane reads memory and only the last
// writes it. Lanes that have not started yet hold INT32_MAX and lanes past the
// bottom of the array read INT32_MIN; neither changes a value it meets, so
// every lane starts and stops by the same code.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sorting::kernels {
namespace {

constexpr std::int32_t Padding = INT32_MAX; // above the array and in lanes not yet started
constexpr std::int32_t Floor = INT32_MIN;   // below the array

inline std::int32_t Smaller(std::int32_t a, std::int32_t b) {
    return b < a ? b : a;
}
inline std::int32_t Larger(std::int32_t a, std::int32_t b) {
    return b < a ? a : b;
}

// Passes `first` to `last` - 1 (counted from 0), one after another, each
// carrying the smaller value of every pair down in a register.
inline void SequentialPasses(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t first,
                             std::ptrdiff_t last) {
    for (std::ptrdiff_t pass = first; pass < last; ++pass) {
        std::int32_t carried = values[length - 1];
        for (std::ptrdiff_t k = length - 2; k >= pass; --k) {
            const std::int32_t current = values[k];
            values[k + 1] = Larger(carried, current);
            carried = Smaller(carried, current);
        }
        values[pass] = carried;
    }
}

// Lanes provides, for a register of Width int32 lanes: Load, Store, Fill, Min,
// Max and ShiftIn(o, p) = {p[Width-1], o[0], ..., o[Width-2]}. Registers of
// them make one row of lanes, whose steps overlap in the processor.
template <class Lanes, std::size_t Registers> class TWavefront {
    using TReg = typename Lanes::TReg;
    static constexpr std::ptrdiff_t Width = Lanes::Width;
    static constexpr std::ptrdiff_t PassCount = Width * Registers; // passes per wavefront

public:
    // Runs the first `passes` passes of the sort on `values`.
    static void Run(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t passes) {
        std::ptrdiff_t first = 0;
        // Every lane needs a pass of at least one comparison.
        while (first + PassCount <= passes && first + PassCount < length) {
            TWavefront(values, length, first).Sweep();
            first += PassCount;
        }
        SequentialPasses(values, length, first, passes);
    }

private:
    TWavefront(std::int32_t* values, std::ptrdiff_t length, std::ptrdiff_t first)
        : Values(values), Length(length), First(first) {
        for (std::size_t r = 0; r < Registers; ++r) {
            Carried[r] = Lanes::Fill(Padding);
            Out[r] = Lanes::Fill(Padding);
        }
    }

    // One step of every lane; lane 0 takes the top lane of `input`. Lane g
    // lives in register g % Registers at index g / Registers, so it takes
    // the same index of the register before; only the first register needs a
    // shift. Registers go from the last down, so each reads the one before it
    // as the previous step left it. The loop is unrolled so that the lanes
    // stay in registers.
    void Step(TReg input) {
        const TReg first = Lanes::ShiftIn(Out[Registers - 1], input);
#pragma GCC unroll 16
        for (std::size_t r = Registers - 1; r > 0; --r) {
            Exchange(r, Out[r - 1]);
        }
        Exchange(0, first);
    }

    void Exchange(std::size_t r, TReg in) {
        Out[r] = Lanes::Max(Carried[r], in);
        Carried[r] = Lanes::Min(Carried[r], in);
    }

    // Lane 0's input at step t: padding that changes no value it meets
    // where t is above or below the array.
    std::int32_t Input(std::ptrdiff_t t) const {
        if (t >= Length) {
            return Padding;
        }
        return t >= 0 ? Values[t] : Floor;
    }

    void Sweep() {
        // At step t lane 0 is at position t and lane g at t + 2g; lane g puts
        // its larger value at t + 2g + 1. The last lane is the top of the last
        // register, which is stored whole so that its top lands at t + Lag;
        // the other lanes land on positions that a later step or the end
        // rewrites.
        constexpr std::ptrdiff_t Lag = 2 * PassCount - 1;
        const std::ptrdiff_t firstStore = Length - 1 - Lag;
        // A lane below the bottom of its pass meets only the sorted values
        // the earlier passes left there, which are no larger than its own:
        // its exchanges change nothing. So all lanes run on until the last
        // has finished, and none needs an ending of its own.
        const std::ptrdiff_t last = First - PassCount;
        for (std::ptrdiff_t t = Length; t >= last; --t) {
            // A load whose top lane is values[t] feeds lane 0 without a shuffle.
            const bool inside = t - Width + 1 >= 0 && t < Length;
            Step(inside ? Lanes::Load(Values + t - Width + 1) : Lanes::Fill(Input(t)));
            if (t <= firstStore) {
                Lanes::Store(Values + t + Lag - Width + 1, Out[Registers - 1]);
            }
        }
        // Now lane g holds the final values of positions last + 2g (carried)
        // and last + 2g + 1 (put out): together the bottom 2 * PassCount
        // positions of these passes, the lower half of them already in place.
        std::int32_t out[PassCount];
        std::int32_t carried[PassCount];
        for (std::size_t r = 0; r < Registers; ++r) {
            Lanes::Store(out + r * Width, Out[r]);
            Lanes::Store(carried + r * Width, Carried[r]);
        }
        for (std::ptrdiff_t g = PassCount / 2; g < PassCount; ++g) {
            const std::ptrdiff_t slot = (g % Registers) * Width + g / Registers;
            Values[last + 2 * g] = carried[slot];
            Values[last + 2 * g + 1] = out[slot];
        }
    }

    std::int32_t* Values;
    std::ptrdiff_t Length;
    std::ptrdiff_t First;
    TReg Carried[Registers];
    TReg Out[Registers];
};

} // namespace
} // namespace sorting::kernels
