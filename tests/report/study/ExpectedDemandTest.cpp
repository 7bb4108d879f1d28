#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "population/ArrivalSchedule.h"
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

// What the days' schedules bring on average is the expectation: the arrivals of the profile's
// busiest five minutes, over many seeds, for both profiles.
TEST(ExpectedDemandTest, TheDaysBringItOnAverage) {
    Scenario steady = DefaultScenario();
    steady.rush = Scenario::Rush::Steady;
    steady.steadyPercent = 12.0;
    for (const Scenario& scenario : {DefaultScenario(), steady}) {
        constexpr int Seeds = 400;
        double brought = 0.0;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            const ArrivalSchedule schedule = ArrivalSchedule::Draw(scenario, seed);
            if (scenario.rush == Scenario::Rush::Steady) {
                // The first five minutes from the start of the rush.
                brought += static_cast<double>(
                    std::count_if(schedule.appearances.begin(), schedule.appearances.end(),
                                  [&](const ArrivalSchedule::Appearance& employee) {
                                      return employee.time < scenario.rushStart + 300.0F;
                                  }));
            } else {
                // Minutes 14 to 18, the profile's busiest.
                for (std::size_t minute = 14; minute <= 18; ++minute) {
                    brought += schedule.employeesPerMinute[minute];
                }
            }
        }
        // About three standard errors: sqrt(48 / 400) and 10 / sqrt(400).
        EXPECT_NEAR(brought / Seeds, ExpectedDemand::BusiestFiveMinutes(scenario), 1.5)
            << (scenario.rush == Scenario::Rush::Steady ? "steady" : "peaked");
    }
}

}  // namespace
}  // namespace elevator
