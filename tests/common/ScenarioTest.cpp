#include <gtest/gtest.h>

#include <cstdint>

#include "common/Scenario.h"
#include "population/ArrivalSchedule.h"

namespace elevator {
namespace {

Scenario Steady(double percent, std::int64_t employees) {
    Scenario scenario = DefaultScenario();
    scenario.rush = Scenario::Rush::Steady;
    scenario.steadyPercent = percent;
    scenario.employees = employees;
    return scenario;
}

// The minutes a steady rush needs are the first by whose end all its employees have come, found
// at once: the same as counting the minutes one by one.
TEST(ScenarioTest, ASteadyRushNeedsTheMinutesByWhichAllHaveCome) {
    for (const double percent : {0.01, 0.1, 0.5, 1.0, 3.7, 12.0, 12.5, 13.0, 33.3, 99.9, 100.0}) {
        for (const std::int64_t employees : {1, 2, 57, 400, 1001, 10000}) {
            const Scenario steady = Steady(percent, employees);
            std::int64_t counted = 0;
            while (steady.SteadyArrivedBy(counted) < employees) {
                ++counted;
            }
            EXPECT_EQ(steady.ArrivalMinutes(), counted) << percent << " % of " << employees;
        }
    }
    EXPECT_EQ(Steady(12.0, 0).ArrivalMinutes(), 0) << "nobody to wait for";
    EXPECT_EQ(Steady(0.0, 400).ArrivalMinutes(), 0) << "nobody comes";
}

// A share too small for any day took 500 / P minutes of counting before the day began: 1e-300
// never ended, and 1e-6 took seconds and drew a schedule of two gigabytes. Its minutes are worked
// out, and its schedule holds only the minutes that begin within the day, as they come.
TEST(ScenarioTest, ARushTooSlowForTheDayIsWorkedOutAndDrawnForTheDayOnly) {
    const Scenario day = DefaultScenario();
    const auto dayMinutes =
        static_cast<std::size_t>((day.dayEnd - day.rushStart) / Scenario::SecondsPerMinute) + 1;
    const struct {
        double percent;
        std::int64_t employees;
        std::size_t scheduled;
    } cases[] = {
        {1e-300, 10000, dayMinutes},
        {1e-6, 10000, dayMinutes},
        {0.0000414, 10000, dayMinutes},
        {0.5, 400, dayMinutes},
        // All come within the day: every minute of the rush is drawn.
        {12.0, 400, 42},
        {1.0, 400, 500},
    };
    for (const auto& c : cases) {
        const Scenario steady = Steady(c.percent, c.employees);
        EXPECT_GE(steady.ArrivalMinutes(), static_cast<std::int64_t>(c.scheduled)) << c.percent;
        const ArrivalSchedule schedule = ArrivalSchedule::Draw(steady, 1);
        ASSERT_EQ(schedule.employeesPerMinute.size(), c.scheduled) << c.percent;
        for (std::size_t minute = 0; minute < c.scheduled; ++minute) {
            const auto through = static_cast<std::int64_t>(minute);
            ASSERT_EQ(schedule.employeesPerMinute[minute],
                      steady.SteadyArrivedBy(through + 1) - steady.SteadyArrivedBy(through))
                << c.percent << " % in minute " << minute;
        }
    }
}

}  // namespace
}  // namespace elevator
