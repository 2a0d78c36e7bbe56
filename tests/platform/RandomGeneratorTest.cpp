#include "common/RandomGenerator.h"

#include "sorting/ArraySort.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ui::detail::TRandomGenerator;

TEST(RandomGenerator, DrawsBelowTenThousandUniformly) {
    TRandomGenerator generator(42);
    std::vector<int> histogram(10000);
    constexpr int Draws = 1'000'000;
    for (int i = 0; i < Draws; ++i) {
        const std::uint32_t value = generator.Below(10000);
        ASSERT_LT(value, 10000U);
        ++histogram[value];
    }
    // Chi-square over 10000 cells has mean 9999 and deviation about 141; a
    // fixed seed makes this deterministic, and a skew shows as thousands.
    double chiSquare = 0;
    for (const int count : histogram) {
        const double difference = count - Draws / 10000.0;
        chiSquare += difference * difference / (Draws / 10000.0);
    }
    EXPECT_LT(chiSquare, 9999 + 5 * 141);
    EXPECT_GT(chiSquare, 9999 - 5 * 141);
}

TEST(RandomGenerator, HasNoModuloBias) {
    // With a bound of 3 * 2^30, taking a 32-bit draw modulo the bound would
    // put half of all values in the lowest third.
    TRandomGenerator generator(7);
    constexpr std::uint32_t Bound = 3U << 30U;
    int lowThird = 0;
    constexpr int Draws = 300'000;
    for (int i = 0; i < Draws; ++i) {
        lowThird += generator.Below(Bound) < (1U << 30U) ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(lowThird) / Draws, 1.0 / 3.0, 0.01);
}

TEST(RandomGenerator, SecondFillContinuesTheSequence) {
    TRandomGenerator generator(2024);
    TRandomGenerator twin(2024);
    auto draw = [&](int bound) { return static_cast<std::int32_t>(generator.Below(bound)); };

    sorting::TSoftArray first{};
    sorting::TSoftArray second{};
    sorting::FillArray(first, draw);
    sorting::FillArray(second, draw);

    EXPECT_NE(first, second);
    for (const std::int32_t value : first) {
        ASSERT_EQ(value, static_cast<std::int32_t>(twin.Below(10000)));
    }
    for (const std::int32_t value : second) {
        ASSERT_EQ(value, static_cast<std::int32_t>(twin.Below(10000)));
    }
}

TEST(RandomGenerator, NearbySeedsGiveUnrelatedSequences) {
    TRandomGenerator a(1000);
    TRandomGenerator b(1001);
    int same = 0;
    for (int i = 0; i < 1000; ++i) {
        same += a.Below(10000) == b.Below(10000) ? 1 : 0;
    }
    EXPECT_LT(same, 10);
}

} // namespace
