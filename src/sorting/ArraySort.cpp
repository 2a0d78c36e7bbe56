#include "sorting/ArraySort.h"

#include <algorithm>
#include <utility>

namespace sorting {

TSortCounts ExchangeSortReference(std::span<std::int32_t> values, std::size_t passes) {
    TSortCounts counts;
    const std::size_t length = values.size();
    for (std::size_t p = 1; p <= passes; ++p) {
        ++counts.Passes;
        for (std::size_t k = length - 1; k-- > p - 1;) {
            ++counts.Comparisons;
            if (values[k + 1] < values[k]) {
                std::swap(values[k], values[k + 1]);
                ++counts.Exchanges;
            }
        }
    }
    return counts;
}

// Within a pass the value moving down is always the smaller of the pair just
// compared, so instead of swapping in memory the pass carries it: each step
// stores the larger of (carried, element) one place up and keeps the smaller.
// Equal values are interchangeable, so this leaves exactly the array the
// swapping loop leaves, with one load and one store per comparison.
void ExchangeSortPasses(std::span<std::int32_t> values, std::size_t passes) {
    const std::size_t length = values.size();
    for (std::size_t first = 0; first < passes; ++first) {
        std::int32_t carried = values[length - 1];
        for (std::size_t k = length - 1; k-- > first;) {
            const std::int32_t current = values[k];
            values[k + 1] = std::max(carried, current);
            carried = std::min(carried, current);
        }
        values[first] = carried;
    }
}

bool IsNonDecreasing(std::span<const std::int32_t> values) {
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        if (values[k] > values[k + 1]) {
            return false;
        }
    }
    return true;
}

} // namespace sorting
