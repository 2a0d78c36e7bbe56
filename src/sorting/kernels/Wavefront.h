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
// writes it. Lanes that have not started yet hold INT32_MAX, and below the
// positions the passes cover the first lane takes in INT32_MIN; this padding
// changes no value it meets, so every lane starts and stops by the same code,
// and nothing outside the passes' ranges is compared with a real value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace sorting::kernels {
namespace {

constexpr std::int32_t Padding = INT32_MAX; // above the array and in lanes not yet started
constexpr std::int32_t Floor = INT32_MIN;   // below the passes' first position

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
// Max, Lane<i> and ShiftIn(o, p) = {p[Width-1], o[0], ..., o[Width-2]}. Registers of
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
        : Values(values), Length(length), First(first) {}

    // What each lane carries down and what it put out at the last step.
    struct TLanes {
        TReg Carried[Registers];
        TReg Out[Registers];
    };

    // One step of every lane; lane 0 takes the top lane of `input`. Lane g
    // lives in register g % Registers at index g / Registers, so it takes
    // the same index of the register before; only the first register needs a
    // shift. Registers go from the last down, so each reads the one before it
    // as the previous step left it. The loop is unrolled so that the lanes
    // stay in registers.
    static void Step(TLanes& lanes, TReg input) {
        const TReg first = Lanes::ShiftIn(lanes.Out[Registers - 1], input);
#pragma GCC unroll 16
        for (std::size_t r = Registers - 1; r > 0; --r) {
            Exchange(lanes, r, lanes.Out[r - 1]);
        }
        Exchange(lanes, 0, first);
    }

    static void Exchange(TLanes& lanes, std::size_t r, TReg in) {
        lanes.Out[r] = Lanes::Max(lanes.Carried[r], in);
        lanes.Carried[r] = Lanes::Min(lanes.Carried[r], in);
    }

    // Lane 0's input at step t. Outside the positions these passes cover it
    // is padding, which leaves every value it meets where it is.
    std::int32_t Input(std::ptrdiff_t t) const {
        if (t >= Length) {
            return Padding;
        }
        return t >= First ? Values[t] : Floor;
    }

    void Sweep() {
        // At step t lane 0 is at position t and lane g at t + 2g; lane g puts
        // its larger value at t + 2g + 1. The last lane is the top of the last
        // register, which is stored whole so that its top lands at t + Lag;
        // the other lanes land on positions that a later step or the end
        // rewrites.
        constexpr std::ptrdiff_t Lag = 2 * PassCount - 1;
        const std::ptrdiff_t firstStore = Length - 1 - Lag;
        // Below the bottom of its pass a lane meets only what the lanes before
        // it put out there: their final values, then the padding lane 0 took
        // in. Those are no larger than what it carries, so it only passes
        // values on. So all lanes run on until the last has finished, and
        // none needs an ending of its own.
        const std::ptrdiff_t last = First - PassCount;
        TLanes lanes;
#pragma GCC unroll 16
        for (std::size_t r = 0; r < Registers; ++r) {
            lanes.Carried[r] = Lanes::Fill(Padding);
            lanes.Out[r] = Lanes::Fill(Padding);
        }
        for (std::ptrdiff_t t = Length; t >= last; --t) {
            // A load whose top lane is values[t] feeds lane 0 without a shuffle.
            const bool inside = t - Width + 1 >= First && t < Length;
            Step(lanes, inside ? Lanes::Load(Values + t - Width + 1) : Lanes::Fill(Input(t)));
            if (t <= firstStore) {
                Lanes::Store(Values + t + Lag - Width + 1, lanes.Out[Registers - 1]);
            }
        }
        Settle(lanes, std::make_index_sequence<Registers * Width>{});
    }

    // Now lane g holds the values of positions last + 2g (carried) and
    // last + 2g + 1 (put out). From lane PassCount / 2 on, these are the final
    // values of the bottom positions of these passes, First and up; they go
    // straight from the registers to the array.
    template <std::size_t... Slot>
    void Settle(const TLanes& lanes, std::index_sequence<Slot...> /*slots*/) {
        (SettleLane<Slot / Width, Slot % Width>(lanes), ...);
    }

    template <std::size_t Register, std::size_t Index> void SettleLane(const TLanes& lanes) {
        constexpr std::ptrdiff_t g = Register + Registers * Index;
        if constexpr (g >= PassCount / 2) {
            const std::ptrdiff_t position = First - PassCount + 2 * g;
            Values[position] = Lanes::template Lane<Index>(lanes.Carried[Register]);
            Values[position + 1] = Lanes::template Lane<Index>(lanes.Out[Register]);
        }
    }

    std::int32_t* Values;
    std::ptrdiff_t Length;
    std::ptrdiff_t First;
};

} // namespace
} // namespace sorting::kernels
