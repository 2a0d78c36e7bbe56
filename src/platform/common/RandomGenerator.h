// The platform's pseudo-random generator: PCG32 (a 64-bit linear congruential
// state with a permuted 32-bit output) and an unbiased draw below a bound.
// It is our own so that a fixed seed gives the same sequence with every
// compiler and standard library, which the tests rely on.
#pragma once

#include <cstdint>

namespace ui::detail {

class TRandomGenerator {
public:
    explicit TRandomGenerator(std::uint64_t seed);

    std::uint32_t Next();

    // Uniform over 0..bound-1 for 0 < bound <= 2^32, by multiplying and
    // rejecting the few products that would favour low values (no modulo bias).
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t State = 0;
    std::uint64_t Increment = 0;
};

// A seed from the wall clock and the monotonic clock at nanosecond resolution,
// so that two runs started within the same second still differ.
std::uint64_t SeedFromClocks();

// The generator behind ui::Random, seeded once per process; tests copy it to
// follow the sequence the program draws.
TRandomGenerator& ProcessGenerator();

} // namespace ui::detail
