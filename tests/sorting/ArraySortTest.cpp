#include "sorting/ArraySort.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using sorting::SoftArrayLength;
using sorting::TSoftArray;

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

struct TInputCase {
    std::string Name;
    TSoftArray Values;
};

TSoftArray Generate(auto&& valueAt) {
    TSoftArray values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = valueAt(k);
    }
    return values;
}

std::vector<TInputCase> InputCases() {
    std::mt19937 engine(12345);
    std::uniform_int_distribution<std::int32_t> demoRange(0, 9999);
    std::uniform_int_distribution<std::int32_t> fewValues(0, 3);
    std::uniform_int_distribution<std::int32_t> wholeRange(Min32, Max32);
    return {
        {"Random", Generate([&](std::size_t) { return demoRange(engine); })},
        {"Sorted", Generate([](std::size_t k) { return static_cast<std::int32_t>(k); })},
        {"Reversed", Generate([](std::size_t k) { return static_cast<std::int32_t>(999 - k); })},
        {"AllEqual", Generate([](std::size_t) { return 7; })},
        {"ManyDuplicates", Generate([&](std::size_t) { return fewValues(engine); })},
        {"Int32Extremes", Generate([&](std::size_t k) {
             const std::int32_t pick[] = {Max32, Min32, 0, -1, Max32 - 1, Min32 + 1, 1};
             return k % 3 == 0 ? wholeRange(engine) : pick[k % 7];
         })},
    };
}

std::uint64_t StrictInversions(const TSoftArray& values) {
    std::uint64_t inversions = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            inversions += values[i] > values[j] ? 1 : 0;
        }
    }
    return inversions;
}

class ExchangeSortCases : public testing::TestWithParam<TInputCase> {};

TEST_P(ExchangeSortCases, SortsByExchangingExactlyTheInversions) {
    TSoftArray values = GetParam().Values;
    TSoftArray expected = values;
    std::ranges::sort(expected);

    const sorting::TSortCounts counts =
        sorting::ExchangeSortReference(values, sorting::FullPassCount(values.size()));

    EXPECT_EQ(values, expected); // ordered and a permutation of the input
    EXPECT_EQ(counts.Exchanges, StrictInversions(GetParam().Values));
    // No early exit, whatever the input: 999 passes of 999, 998, ..., 1 comparisons.
    EXPECT_EQ(counts.Passes, 999U);
    EXPECT_EQ(counts.Comparisons, 499'500U);
}

// A sorted result proves little, since any sort gives it; the states after a
// given number of passes are particular to this sort, so the fast kernel must
// match the stated loop there too.
TEST_P(ExchangeSortCases, FastKernelMatchesTheStatedLoopPartWay) {
    for (const std::size_t passes :
         {0U, 1U, 2U, 3U, 4U, 7U, 8U, 9U, 15U, 16U, 17U, 500U, 998U, 999U}) {
        TSoftArray reference = GetParam().Values;
        TSoftArray fast = GetParam().Values;
        sorting::ExchangeSortReference(reference, passes);
        sorting::ExchangeSortPasses(fast, passes);
        EXPECT_EQ(fast, reference) << "after " << passes << " passes";
    }
    TSoftArray whole = GetParam().Values;
    sorting::ExchangeSort(whole);
    EXPECT_TRUE(sorting::IsNonDecreasing(whole));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ExchangeSortCases, testing::ValuesIn(InputCases()),
                         [](const auto& info) { return info.param.Name; });

TEST(ExchangeSort, EachPassCarriesTheSmallestRemainingValueDown) {
    TSoftArray values = Generate([](std::size_t k) { return static_cast<std::int32_t>(999 - k); });
    sorting::ExchangeSortPasses(values, 1);
    EXPECT_EQ(values[0], 0);
    // The rest moved up one place, unchanged in order.
    for (std::size_t k = 1; k < values.size(); ++k) {
        EXPECT_EQ(values[k], static_cast<std::int32_t>(1000 - k));
    }
}

TEST(IsNonDecreasing, AcceptsOrderedAndRejectsAnyDescent) {
    const TSoftArray zeroFilled{};
    EXPECT_TRUE(sorting::IsNonDecreasing(zeroFilled));

    TSoftArray ascending = Generate([](std::size_t k) { return static_cast<std::int32_t>(k / 2); });
    EXPECT_TRUE(sorting::IsNonDecreasing(ascending)); // equal neighbours are in order

    TSoftArray descentAtStart = ascending;
    descentAtStart[0] = 1;
    descentAtStart[1] = 0;
    EXPECT_FALSE(sorting::IsNonDecreasing(descentAtStart));

    TSoftArray descentAtEnd = ascending;
    descentAtEnd[999] = descentAtEnd[998] - 1;
    EXPECT_FALSE(sorting::IsNonDecreasing(descentAtEnd));

    TSoftArray extremes = zeroFilled;
    extremes[0] = Max32;
    extremes[1] = Min32;
    EXPECT_FALSE(sorting::IsNonDecreasing(extremes)); // a signed comparison
}

TEST(FillArray, DrawsOncePerElementInIndexOrderBelowTheBound) {
    std::vector<int> bounds;
    TSoftArray values{};
    sorting::FillArray(values, [&](int bound) {
        bounds.push_back(bound);
        return static_cast<std::int32_t>(bounds.size() - 1);
    });
    ASSERT_EQ(bounds.size(), SoftArrayLength);
    EXPECT_TRUE(std::ranges::all_of(bounds, [](int bound) { return bound == 10000; }));
    for (std::size_t k = 0; k < values.size(); ++k) {
        EXPECT_EQ(values[k], static_cast<std::int32_t>(k));
    }
}

} // namespace
