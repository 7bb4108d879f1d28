// The day's engine must give what std::mt19937 of the same seed gives, number for number, and
// so must every distribution the day draws through: a seed keeps the day it always had.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "population/MersenneTwister.h"

namespace elevator {
namespace {

// Seeds at the ends of their range and the kind the program uses.
constexpr std::uint32_t Seeds[] = {0U, 1U, 12U, 5489U, 2026U, 0xffffffffU};

// Many blocks of 624, so that every refill is crossed several times.
constexpr int Numbers = 5000;

TEST(MersenneTwisterTest, GivesTheLibrarysNumbersForEverySeed) {
    for (const std::uint32_t seed : Seeds) {
        std::mt19937 library(seed);
        MersenneTwister engine(seed);
        for (int index = 0; index < Numbers; ++index) {
            ASSERT_EQ(engine(), library()) << "seed " << seed << ", number " << index;
        }
    }
}

TEST(MersenneTwisterTest, GivesTheStandardsTenThousandthNumberOfTheDefaultSeed) {
    MersenneTwister engine;
    for (int index = 1; index < 10000; ++index) {
        engine();
    }
    EXPECT_EQ(engine(), 4123659995U);
}

TEST(MersenneTwisterTest, SeedsFromASeedSequenceAsTheLibraryDoes) {
    for (const std::uint32_t seed : Seeds) {
        std::seed_seq librarySequence{seed, 2166136261U};
        std::seed_seq sequence{seed, 2166136261U};
        std::mt19937 library(librarySequence);
        MersenneTwister engine(sequence);
        for (int index = 0; index < Numbers; ++index) {
            ASSERT_EQ(engine(), library()) << "seed " << seed << ", number " << index;
        }
    }
}

// A sequence that gives nothing but zeros: the standard makes such a state one that draws.
struct ZeroSequence {
    using result_type = std::uint32_t;
    template <typename Iterator>
    void generate(Iterator begin, Iterator end) {
        std::fill(begin, end, 0U);
    }
};

TEST(MersenneTwisterTest, SeedsAStateOfZerosAsTheLibraryDoes) {
    ZeroSequence librarySequence;
    ZeroSequence sequence;
    std::mt19937 library(librarySequence);
    MersenneTwister engine(sequence);
    for (int index = 0; index < Numbers; ++index) {
        ASSERT_EQ(engine(), library()) << "number " << index;
    }
}

// The distributions the day draws through, from both engines, value for value as bits: the
// library's distributions read an engine only through its numbers and its range.
TEST(MersenneTwisterTest, GivesTheLibrarysDrawsThroughEveryDistributionTheDayUses) {
    for (const std::uint32_t seed : Seeds) {
        std::mt19937 library(seed);
        MersenneTwister engine(seed);
        std::uniform_int_distribution<std::int64_t> floors(1, 5);
        std::uniform_int_distribution<std::int64_t> people(1, 123456789012LL);
        std::uniform_real_distribution<double> share(0.0, 1.0);
        std::exponential_distribution<double> gap(0.16);
        std::normal_distribution<double> normal;
        std::normal_distribution<double> libraryNormal;
        std::poisson_distribution<int> minutes(16.0);
        std::poisson_distribution<int> libraryMinutes(16.0);
        for (int index = 0; index < Numbers; ++index) {
            ASSERT_EQ(floors(engine), floors(library)) << "seed " << seed << ", draw " << index;
            ASSERT_EQ(people(engine), people(library)) << "seed " << seed << ", draw " << index;
            ASSERT_EQ(share(engine), share(library)) << "seed " << seed << ", draw " << index;
            ASSERT_EQ(gap(engine), gap(library)) << "seed " << seed << ", draw " << index;
            ASSERT_EQ((std::generate_canonical<double, 53>(engine)),
                      (std::generate_canonical<double, 53>(library)))
                << "seed " << seed << ", draw " << index;
            ASSERT_EQ(normal(engine), libraryNormal(library))
                << "seed " << seed << ", draw " << index;
            ASSERT_EQ(minutes(engine), libraryMinutes(library))
                << "seed " << seed << ", draw " << index;
        }
        // And both are left where they give the same numbers on.
        for (int index = 0; index < Numbers; ++index) {
            ASSERT_EQ(engine(), library()) << "seed " << seed << ", number " << index;
        }
    }
}

// Two at a time, across the ends of the blocks of 624 too, as two calls give them.
TEST(MersenneTwisterTest, GivesTwoNumbersAsTwoCallsGiveThem) {
    for (const int before : {0, 1, 622, 623}) {
        MersenneTwister engine(9U);
        MersenneTwister twice(9U);
        for (int index = 0; index < before; ++index) {
            engine();
            twice();
        }
        for (int pair = 0; pair < Numbers; ++pair) {
            const auto [first, second] = engine.NextTwo();
            ASSERT_EQ(first, twice()) << "after " << before << ", pair " << pair;
            ASSERT_EQ(second, twice()) << "after " << before << ", pair " << pair;
        }
        EXPECT_EQ(engine, twice) << "after " << before;
    }
}

TEST(MersenneTwisterTest, ACopyGoesOnAsTheEngineItWasCopiedFrom) {
    MersenneTwister engine(7U);
    for (int index = 0; index < 1000; ++index) {
        engine();
    }
    MersenneTwister copy = engine;
    EXPECT_EQ(copy, engine);
    for (int index = 0; index < Numbers; ++index) {
        ASSERT_EQ(copy(), engine()) << "number " << index;
    }
    copy();
    EXPECT_NE(copy, engine);
}

}  // namespace
}  // namespace elevator
