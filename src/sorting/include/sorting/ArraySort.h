// Fills, sorts and verifies the demonstration array. This is pure computation:
// it knows nothing of windows or message boxes, and it takes its random numbers
// from whatever draw function the caller passes, so tests can count and fix them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sorting {

inline constexpr std::size_t SoftArrayLength = 1000;
inline constexpr int SoftArrayValueBound = 10000; // values lie in 0..9999

using TSoftArray = std::array<std::int32_t, SoftArrayLength>;

// One draw below SoftArrayValueBound per element, in ascending index order.
template <class DrawBelow> void FillArray(std::span<std::int32_t> values, DrawBelow&& drawBelow) {
    for (std::int32_t& value : values) {
        value = drawBelow(SoftArrayValueBound);
    }
}

// The exchange sort: pass p (1-based) walks k from length-2 down to p-1 and
// exchanges neighbours when the later one is strictly smaller, so each pass
// carries the smallest remaining value down to position p-1. Every pass runs
// in full, with the fastest kernel this processor runs.
void ExchangeSort(std::span<std::int32_t> values);

// True when every element is less than or equal to its successor; stops at the
// first descent.
bool IsNonDecreasing(std::span<const std::int32_t> values);

} // namespace sorting
