/*
 * Turns one seed into a state and an odd increment, then steps that state once per draw. Next
 * scrambles the value the state had before the step, and Below scales the result to a range.
 */
#include "common/RandomGenerator.h"

#include <chrono>

namespace ui::detail {

namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005ULL;

// SplitMix64's finaliser: spreads nearby clock readings over the whole state.
constexpr std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

// The increment must be odd, or the state would not run through all 2^64 values before repeating.
TRandomGenerator::TRandomGenerator(std::uint64_t seed)
    : State(Mix(seed)), Increment(Mix(seed ^ Multiplier) | 1U) {}

std::uint32_t TRandomGenerator::Next() {
    const std::uint64_t old = State;
    State = old * Multiplier + Increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // The mask turns a shift by 32, undefined for a 32-bit value, into 0 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

std::uint32_t TRandomGenerator::Below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{Next()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // Equals 2^32 mod bound: for 6 it is 4, so low halves 0 to 3 are redrawn. A bound of 0
        // never reaches this division.
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{Next()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32U);
}

std::uint64_t SeedFromClocks() {
    using namespace std::chrono;
    const auto wall = static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
    const auto monotonic = static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    // Mixing one reading keeps two clocks that advance together from cancelling out in the XOR.
    return wall ^ Mix(monotonic);
}

} // namespace ui::detail
