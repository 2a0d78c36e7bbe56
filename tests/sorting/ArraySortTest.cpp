#include "sorting/SortKernels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sorting::SoftArrayLength;
using sorting::TSoftArray;

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

struct TInputCase {
    std::string Name;
    TSoftArray Values;

    friend void PrintTo(const TInputCase& input, std::ostream* out) { *out << input.Name; }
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
    std::sort(expected.begin(), expected.end());

    const sorting::TSortCounts counts =
        sorting::ExchangeSortReference(values, sorting::FullPassCount(values.size()));

    EXPECT_EQ(values, expected); // ordered and a permutation of the input
    EXPECT_EQ(counts.Exchanges, StrictInversions(GetParam().Values));
    // No early exit, whatever the input: 999 passes of 999, 998, ..., 1 comparisons.
    EXPECT_EQ(counts.Passes, 999U);
    EXPECT_EQ(counts.Comparisons, 499'500U);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ExchangeSortCases, testing::ValuesIn(InputCases()),
                         [](const auto& info) { return info.param.Name; });

} // namespace

namespace sorting {
void PrintTo(TKernel kernel, std::ostream* out) {
    *out << KernelName(kernel);
}
} // namespace sorting

namespace {

// A kernel may need instructions this processor lacks, and then its cases
// are skipped, saying so; the kernel the build fixes must run wherever the
// build's tests run, so that one fails instead.
void SkipUnlessItRuns(sorting::TKernel kernel) {
    if (sorting::KernelRuns(kernel)) {
        return;
    }
    const std::string_view name = sorting::KernelName(kernel);
    ASSERT_NE(name, std::string_view(PICKED_KERNEL)) << "the build's own kernel does not run here";
    GTEST_SKIP() << "this processor lacks the instructions of the " << name << " kernel";
}

// A sorted result proves little, since any sort gives it. The states part-way
// are particular to this sort, so every kernel must leave exactly the stated
// loop's array after any number of passes: each count up to well past the
// widest wavefront (96 passes) and its second, then every fiftieth, and the end.
class KernelCases : public testing::TestWithParam<std::tuple<sorting::TKernel, TInputCase>> {
protected:
    void SetUp() override { SkipUnlessItRuns(Kernel()); }
    sorting::TKernel Kernel() const { return std::get<0>(GetParam()); }
};

TEST_P(KernelCases, MatchesTheStatedLoopPartWay) {
    const TSoftArray& input = std::get<1>(GetParam()).Values;
    TSoftArray reference = input;
    for (std::size_t passes = 0; passes <= 999; ++passes) {
        if (passes > 0) { // pass p of the whole array is the first pass of its tail from p - 1
            sorting::ExchangeSortReference(std::span(reference).subspan(passes - 1), 1);
        }
        if (passes > 200 && passes % 50 != 0 && passes < 997) {
            continue;
        }
        TSoftArray fast = input;
        sorting::ExchangeSortPasses(fast, passes, Kernel());
        ASSERT_EQ(fast, reference) << "after " << passes << " passes";
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, KernelCases,
                         testing::Combine(testing::ValuesIn(sorting::BuiltKernels()),
                                          testing::ValuesIn(InputCases())),
                         [](const auto& info) {
                             return std::string(sorting::KernelName(std::get<0>(info.param))) +
                                    "_" + std::get<1>(info.param).Name;
                         });

class KernelRandomArrays : public testing::TestWithParam<sorting::TKernel> {
protected:
    void SetUp() override { SkipUnlessItRuns(GetParam()); }
};

// Lengths around the wavefront sizes exercise where a wavefront fits or must
// fall back to single passes, at every number of passes.
TEST_P(KernelRandomArrays, MatchTheStatedLoopForEveryLengthAndPassCount) {
    std::mt19937 engine(99);
    std::uniform_int_distribution<std::int32_t> values(-50, 50);
    for (const std::size_t length :
         {1, 2, 3, 8, 15, 16, 17, 31, 32, 33, 63, 64, 65, 66, 100, 129}) {
        for (std::size_t passes = 0; passes <= sorting::FullPassCount(length); ++passes) {
            std::vector<std::int32_t> reference(length);
            for (std::int32_t& value : reference) {
                value = values(engine);
            }
            std::vector<std::int32_t> fast = reference;
            sorting::ExchangeSortReference(reference, passes);
            sorting::ExchangeSortPasses(fast, passes, GetParam());
            ASSERT_EQ(fast, reference) << "length " << length << ", " << passes << " passes";
        }
    }
    for (int round = 0; round < 50; ++round) {
        TSoftArray reference = Generate([&](std::size_t) { return values(engine) * 40000000; });
        TSoftArray fast = reference;
        const std::size_t passes = std::uniform_int_distribution<std::size_t>(0, 999)(engine);
        sorting::ExchangeSortReference(reference, passes);
        sorting::ExchangeSortPasses(fast, passes, GetParam());
        ASSERT_EQ(fast, reference) << passes << " passes";
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, KernelRandomArrays, testing::ValuesIn(sorting::BuiltKernels()),
                         [](const auto& info) {
                             return std::string(sorting::KernelName(info.param));
                         });

// The sort the program calls uses the widest kernel this processor runs. Where
// the build or an emulated processor fixes which one that must be, the test
// is told.
TEST(Dispatch, PicksTheWidestKernelThatRuns) {
    const sorting::TKernel fastest = sorting::FastestKernel();
    EXPECT_TRUE(sorting::KernelRuns(fastest));
    for (const sorting::TKernel wider : sorting::BuiltKernels()) {
        if (wider > fastest) {
            EXPECT_FALSE(sorting::KernelRuns(wider)) << sorting::KernelName(wider);
        }
    }
    if (const char* expected = std::getenv("EXPECTED_FASTEST_KERNEL")) {
        EXPECT_STREQ(sorting::KernelName(fastest), expected);
    }
    const std::string_view pickedByTheBuild = PICKED_KERNEL; // empty where the processor picks
    if (!pickedByTheBuild.empty()) {
        EXPECT_EQ(std::string_view(sorting::KernelName(fastest)), pickedByTheBuild);
    }
}

TEST(Dispatch, ExchangeSortLeavesTheStatedLoopsArray) {
    for (const TInputCase& input : InputCases()) {
        TSoftArray fast = input.Values;
        TSoftArray reference = input.Values;
        sorting::ExchangeSort(fast);
        sorting::ExchangeSortReference(reference, sorting::FullPassCount(reference.size()));
        EXPECT_EQ(fast, reference) << input.Name;
    }
}

TEST(ExchangeSort, EachPassCarriesTheSmallestRemainingValueDown) {
    TSoftArray values = Generate([](std::size_t k) { return static_cast<std::int32_t>(999 - k); });
    sorting::ExchangeSortReference(values, 1);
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
    EXPECT_TRUE(
        std::all_of(bounds.begin(), bounds.end(), [](int bound) { return bound == 10000; }));
    for (std::size_t k = 0; k < values.size(); ++k) {
        EXPECT_EQ(values[k], static_cast<std::int32_t>(k));
    }
}

} // namespace
