// The exchange sort exactly as one would first write it: the loop the
// benchmarks measure the kernels against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

inline void PlainIfSwapSort(std::span<std::int32_t> values) {
    const std::size_t length = values.size();
    for (std::size_t p = 1; p < length; ++p) {
        for (std::size_t k = length - 1; k-- > p - 1;) {
            if (values[k + 1] < values[k]) {
                std::swap(values[k], values[k + 1]);
            }
        }
    }
}
