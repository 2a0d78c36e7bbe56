#include "platform/Platform.h"
#include "platform/common/RandomGenerator.h"

namespace ui {

namespace {

// Constructed during static initialisation, so the run's seed is drawn once,
// before the program's own code and before any window exists.
detail::TRandomGenerator Generator{detail::SeedFromClocks()};

} // namespace

int Random(int bound) {
    return static_cast<int>(Generator.Below(static_cast<std::uint32_t>(bound)));
}

} // namespace ui
