#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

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
// out, and its schedule, the stream's times in order, holds only those that come within the day:
// the stream is drawn no further than the day's end.
TEST(ScenarioTest, ARushTooSlowForTheDayIsWorkedOutAndDrawnForTheDayOnly) {
    const Scenario day = DefaultScenario();
    const auto dayMinutes =
        static_cast<std::int64_t>((day.dayEnd - day.rushStart) / Scenario::SecondsPerMinute) + 1;
    const struct {
        double percent;
        std::int64_t employees;
        bool allCome;
    } cases[] = {
        {1e-300, 10000, false},
        {1e-6, 10000, false},
        {0.0000414, 10000, false},
        // 0.5 % of 400 every five minutes brings some 240 within the day.
        {0.5, 400, false},
        // All come within the day.
        {12.0, 400, true},
        {1.0, 400, true},
    };
    for (const auto& c : cases) {
        const Scenario steady = Steady(c.percent, c.employees);
        if (!c.allCome) {
            EXPECT_GE(steady.ArrivalMinutes(), dayMinutes) << c.percent;
        }
        const ArrivalSchedule schedule = ArrivalSchedule::Draw(steady, 1);
        EXPECT_TRUE(schedule.employeesPerMinute.empty()) << c.percent;
        std::vector<SimTime> times;
        for (const ArrivalSchedule::Appearance& employee : schedule.appearances) {
            times.push_back(employee.time);
        }
        if (c.allCome) {
            EXPECT_EQ(times.size(), static_cast<std::size_t>(c.employees)) << c.percent;
        } else {
            EXPECT_LT(times.size(), static_cast<std::size_t>(c.employees)) << c.percent;
        }
        for (std::size_t employee = 0; employee < times.size(); ++employee) {
            ASSERT_GE(times[employee], employee == 0 ? steady.rushStart : times[employee - 1])
                << c.percent << " % employee " << employee;
            ASSERT_LE(times[employee], steady.dayEnd) << c.percent << " % employee " << employee;
        }
    }
}

}  // namespace
}  // namespace elevator
