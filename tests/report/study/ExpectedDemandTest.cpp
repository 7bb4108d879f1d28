#include <gtest/gtest.h>

#include <cmath>

#include "report/study/ExpectedDemand.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

// The expected busiest five minutes, computed from the profile by hand.
TEST(ExpectedDemandTest, TheBusiestFiveMinutesOfEachProfile) {
    // Peaked: 401 draws of Poisson(16), those of 30 or more dropped, at most 400 coming;
    // minutes 14 to 18 hold 46.78 % of the draws that stay, 187.31 of the 399.91 expected.
    EXPECT_NEAR(ExpectedDemand::BusiestFiveMinutes(DefaultScenario()), 187.31, 0.01);
    Scenario steady = DefaultScenario();
    steady.rush = Scenario::Rush::Steady;
    steady.steadyPercent = 12.0;
    // 12 % of 400 a five minutes: 48, far from running out.
    EXPECT_NEAR(ExpectedDemand::BusiestFiveMinutes(steady), 48.0, 1e-9);
    // Two employees at one an expected five minutes: E[min(2, X)], X Poisson(1), is 2 - 3 / e.
    steady.employees = 2;
    steady.steadyPercent = 50.0;
    EXPECT_NEAR(ExpectedDemand::BusiestFiveMinutes(steady), 2.0 - 3.0 / std::exp(1.0), 1e-12);
    // All of them expected in the first five minutes: at most all of them come.
    steady.employees = 10000;
    steady.steadyPercent = 100.0;
    const double all = ExpectedDemand::BusiestFiveMinutes(steady);
    EXPECT_LT(all, 10000.0);
    EXPECT_GT(all, 9950.0);
    Scenario nobody = DefaultScenario();
    nobody.employees = 0;
    EXPECT_EQ(ExpectedDemand::BusiestFiveMinutes(nobody), 0.0);
}

}  // namespace
}  // namespace elevator
