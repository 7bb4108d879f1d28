// The rush's Poisson draw, from the day's engine, must give what the standard library's
// distribution gives from std::mt19937 of the same seed, number for number, and leave the engine
// where it leaves the library's: a seed's rush, and every day drawn from the engine after it,
// stay as they were.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>

#include "population/MersenneTwister.h"
#include "population/PoissonDraw.h"

namespace elevator {
namespace {

TEST(PoissonDrawTest, GivesTheLibrarysDrawsAndLeavesItsEngineState) {
    // Both methods, either side of where they meet, the program's mean and far tails.
    for (const double mean : {0.3, 4.0, 11.99, 12.0, 12.5, 16.0, 40.0, 333.3}) {
        for (const std::uint32_t seed : {1U, 12U, 2026U}) {
            std::mt19937 libraryEngine(seed);
            MersenneTwister engine(seed);
            std::poisson_distribution<int> library(mean);
            PoissonDraw draw(mean);
            // Enough draws that each branch of the rejection method is taken many times, and
            // one object throughout, as the normal draws it keeps carry over between draws.
            for (int index = 0; index < 20000; ++index) {
                const int expected = library(libraryEngine);
                const int drawn = draw(engine);
                ASSERT_EQ(drawn, expected)
                    << "mean " << mean << ", seed " << seed << ", draw " << index;
            }
            // A whole state's worth of numbers alike: the engines are in the same state.
            for (std::size_t index = 0; index < MersenneTwister::StateSize; ++index) {
                ASSERT_EQ(engine(), libraryEngine())
                    << "mean " << mean << ", seed " << seed << ", number " << index;
            }
        }
    }
}

}  // namespace
}  // namespace elevator
