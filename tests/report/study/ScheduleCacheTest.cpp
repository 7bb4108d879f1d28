#include <gtest/gtest.h>

#include <vector>

#include "report/study/ScheduleCache.h"
#include "sim/HeadlessDay.h"
#include "support/FreshDay.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

// Every car count of a seed, and every scenario that differs only in inputs that leave the
// arrivals alone, shares the schedule drawn for it; once each has asked, it is gone.
TEST(ScheduleCacheTest, TheDaysOfOneSeedShareOneScheduleDrawnOnce) {
    Scenario crowd = DefaultScenario();
    crowd.employees = 900;
    Scenario car = DefaultScenario();
    car.carCapacity = 13;
    car.doorTime = 2.0F;
    car.transferTime = 1.0F;
    Scenario steady = DefaultScenario();
    steady.rush = Scenario::Rush::Steady;
    const std::vector<Scenario> scenarios = {WithCars(1),      WithCars(2),
                                             WithCars(3),      WithCars(2, crowd),
                                             WithCars(4, car), WithCars(2, steady)};
    ScheduleCache cache(scenarios);
    const auto first = cache.Get(scenarios[0], 7);
    EXPECT_EQ(cache.Get(scenarios[1], 7), first);
    EXPECT_NE(cache.Get(scenarios[3], 7), first) << "another population draws its own";
    EXPECT_NE(cache.Get(scenarios[5], 7), first) << "another rush draws its own";
    EXPECT_NE(cache.Get(scenarios[0], 8), first) << "another seed draws its own";
    EXPECT_EQ(cache.Get(scenarios[2], 7), first);
    EXPECT_EQ(cache.Get(scenarios[4], 7), first) << "another car comes to the same rush";
    EXPECT_EQ(first->employeesPerMinute, ArrivalSchedule::Draw(scenarios[0], 7).employeesPerMinute);
    // All four of seed 7 with the program's rush have asked: a later ask draws it anew.
    EXPECT_NE(cache.Get(scenarios[0], 7), first);
}

// A schedule drawn ahead for a seed is one its days will ask for: once a day of that seed or
// of a later one has asked (the days run side by side and may ask before the draw ahead),
// nothing is drawn ahead for it, so nothing is held that nobody will ask for.
TEST(ScheduleCacheTest, NothingIsHeldForASeedWhoseDaysHaveAsked) {
    const std::vector<Scenario> scenarios = {WithCars(1), WithCars(2)};
    ScheduleCache cache(scenarios);
    cache.Prepare(scenarios, 4);
    EXPECT_EQ(cache.Held(), 1U) << "both ask for one schedule";
    for (const Scenario& scenario : scenarios) {
        cache.Get(scenario, 4);
    }
    EXPECT_EQ(cache.Held(), 0U);
    cache.Get(scenarios[0], 5);
    cache.Get(scenarios[1], 5);
    cache.Prepare(scenarios, 5);
    EXPECT_EQ(cache.Held(), 0U) << "seed 5 has asked already";
    cache.Get(scenarios[0], 7);
    cache.Prepare(scenarios, 6);
    EXPECT_EQ(cache.Held(), 1U) << "seed 7's other day is still to ask, seed 6's draw waits";
    cache.Get(scenarios[1], 7);
    EXPECT_EQ(cache.Held(), 0U);
    // The seeds run on past 2^32 - 1 to 0.
    ScheduleCache wrapping(scenarios);
    wrapping.Get(scenarios[0], 0xFFFFFFFFU);
    wrapping.Get(scenarios[1], 0xFFFFFFFFU);
    wrapping.Prepare(scenarios, 0);
    EXPECT_EQ(wrapping.Held(), 1U) << "0 comes after 2^32 - 1";
}

using ArrivalScheduleTest = FreshDay<>;

// A day given the schedule drawn for its seed runs as if it had drawn it itself, the rest of its
// random stream (each customer's floor and visit) included.
TEST_F(ArrivalScheduleTest, ADayGivenItsScheduleIsTheDayThatDrawsIt) {
    for (const std::int64_t employees : {0, 400, 3000}) {
        Scenario scenario = WithCars(2);
        scenario.employees = employees;
        const ArrivalSchedule schedule = ArrivalSchedule::Draw(scenario, 31);
        const DayResult given =
            HeadlessDay::Run(scenario, 31, HeadlessDay::Options().WithArrivals(schedule));
        const DayResult drawn = HeadlessDay::Run(scenario, 31);
        EXPECT_EQ(given.trips, drawn.trips) << employees;
        ASSERT_EQ(given.people.size(), drawn.people.size()) << employees;
        for (std::size_t person = 0; person < given.people.size(); ++person) {
            EXPECT_EQ(given.people[person].destination, drawn.people[person].destination);
            EXPECT_EQ(given.people[person].entered, drawn.people[person].entered);
        }
        EXPECT_GT(given.people.size(), 100U);
    }
}

}  // namespace
}  // namespace elevator
