#include "common/RandomGenerator.h"
#include "platform/Platform.h"

namespace ui {

namespace detail {

namespace {

// Constructed during static initialisation, so the run's seed is drawn once,
// before the program's own code and before any window exists.
TRandomGenerator Generator{SeedFromClocks()};

} // namespace

TRandomGenerator& ProcessGenerator() {
    return Generator;
}

} // namespace detail

int Random(int bound) {
    return static_cast<int>(detail::Generator.Below(static_cast<std::uint32_t>(bound)));
}

} // namespace ui
