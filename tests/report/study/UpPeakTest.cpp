#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "common/FrameSchedule.h"
#include "report/study/CarCountStudy.h"
#include "report/study/UpPeak.h"
#include "support/FreshDay.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

// Worked by hand: RTT = 2 H t_v + (S + 1) t_s + 2 P t_p with H = 4 floors, t_v = 15 s, S = 1,
// t_s = 0, P = 8 and t_p = one frame of 20/fps s; interval = RTT / cars; HC5 = 300 P / interval.
TEST(UpPeakTest, TheRoundTripCalculationAsWorkedByHand) {
    const struct {
        std::int64_t cars;
        int framesPerSecond;
        std::int64_t employees;
        double roundTrip;
        double interval;
        double capacity;
        double percent;
    } cases[] = {
        // 120 + 16/3 = 125.33 s; 2400 / 125.33 = 19.15 people.
        {1, 60, 400, 376.0 / 3.0, 376.0 / 3.0, 7200.0 / 376.0, 7200.0 / 376.0 / 4.0},
        {4, 60, 400, 376.0 / 3.0, 94.0 / 3.0, 28800.0 / 376.0, 28800.0 / 376.0 / 4.0},
        {8, 60, 1000, 376.0 / 3.0, 47.0 / 3.0, 57600.0 / 376.0, 57600.0 / 376.0 / 10.0},
        // At one frame a second each passenger takes 20 s: 120 + 320 = 440 s.
        {2, 1, 400, 440.0, 220.0, 2400.0 / 220.0, 2400.0 / 220.0 / 4.0},
    };
    for (const auto& c : cases) {
        Scenario scenario = WithCars(c.cars);
        scenario.employees = c.employees;
        const auto upPeak = UpPeak::For(scenario, c.cars, c.framesPerSecond);
        ASSERT_TRUE(upPeak) << c.cars;
        EXPECT_NEAR(upPeak->roundTripSeconds, c.roundTrip, 1e-9) << c.cars;
        EXPECT_NEAR(upPeak->intervalSeconds, c.interval, 1e-9) << c.cars;
        EXPECT_NEAR(upPeak->fiveMinuteCapacity, c.capacity, 1e-9) << c.cars;
        ASSERT_TRUE(upPeak->fiveMinuteCapacityPercent);
        EXPECT_NEAR(*upPeak->fiveMinuteCapacityPercent, c.percent, 1e-9) << c.cars;
    }
    // The car's own doors and transfer time, whatever the frame rate: 13 passengers, 10 s a
    // floor, 4 s of doors at each of the two stops and 1.25 s a passenger give
    // 80 + 8 + 32.5 = 120.5 s.
    Scenario car = WithCars(2);
    car.carCapacity = 13;
    car.floorTravelTime = 10.0F;
    car.doorTime = 4.0F;
    car.transferTime = 1.25F;
    for (const int framesPerSecond : {1, 60}) {
        EXPECT_NEAR(UpPeak::For(car, 2, framesPerSecond)->roundTripSeconds, 120.5, 1e-9);
    }
    EXPECT_FALSE(UpPeak::For(WithCars(0), 0, 60)) << "no round trip without cars";
    Scenario nobody = WithCars(3);
    nobody.employees = 0;
    EXPECT_FALSE(UpPeak::For(nobody, 3, 60)->fiveMinuteCapacityPercent);
}

// The expected stops S and highest reversal floor H of the unequal-demand form, worked by hand
// for P passengers: S = N - sum (1 - U_i/U)^P, H = N - sum over j < N of (U_1/U + ... +
// U_j/U)^P, and the round trip they give at 10 s a floor, 2 s of doors and 1 s a transfer.
TEST(UpPeakTest, StopsAndReversalFloorFromThePopulations) {
    const struct {
        const char* building;
        std::vector<std::int64_t> population;
        double passengers;
        double stops;
        double reversal;
    } cases[] = {
        // Four equal floors: S = 4 - 4 (3/4)^8, H = 4 - (1/4)^8 - (2/4)^8 - (3/4)^8.
        {"four equal floors",
         {100, 100, 100, 100},
         8.0,
         4.0 - 4.0 * std::pow(0.75, 8.0),
         4.0 - std::pow(0.25, 8.0) - std::pow(0.5, 8.0) - std::pow(0.75, 8.0)},
        // One floor above the ground floor: one stop, one floor up, whatever the load.
        {"one floor only", {60}, 8.0, 1.0, 1.0},
        {"one floor only, 6.4 passengers", {60}, 6.4, 1.0, 1.0},
        // Nobody on floor 3: S = 3 - 2 (1/2)^8 - 1, H = 3 - 2 (1/2)^8.
        {"a floor in the middle with no one",
         {50, 0, 50},
         8.0,
         2.0 - 2.0 / 256.0,
         3.0 - 2.0 / 256.0},
        // Nobody on the top floor: the car never goes there. S as above, H = 3 - (1/2)^8 - 1.
        {"no one on the top floor", {50, 50, 0}, 8.0, 2.0 - 2.0 / 256.0, 2.0 - 1.0 / 256.0},
        // One passenger stops once, at the average floor: 1 x 0.5 + 3 x 0.5.
        {"one passenger", {50, 0, 50}, 1.0, 1.0, 2.0},
        // Without populations everyone works on the top floor.
        {"the program's building", {}, 8.0, 1.0, 4.0},
    };
    for (const auto& c : cases) {
        Scenario building = WithCars(2);
        if (!c.population.empty()) {
            building.floors = static_cast<std::int64_t>(c.population.size()) + 1;
            building.population = c.population;
        }
        building.floorTravelTime = 10.0F;
        building.doorTime = 2.0F;
        building.transferTime = 1.0F;
        const auto upPeak = UpPeak::For(building, 2, 60, c.passengers);
        ASSERT_TRUE(upPeak) << c.building;
        EXPECT_EQ(upPeak->passengers, c.passengers) << c.building;
        EXPECT_NEAR(upPeak->expectedStops, c.stops, 1e-12) << c.building;
        EXPECT_NEAR(upPeak->highestReversal, c.reversal, 1e-12) << c.building;
        EXPECT_NEAR(upPeak->roundTripSeconds,
                    20.0 * c.reversal + 2.0 * (c.stops + 1.0) + 2.0 * c.passengers, 1e-9)
            << c.building;
        EXPECT_NEAR(upPeak->fiveMinuteCapacity,
                    300.0 * c.passengers * 2.0 / upPeak->roundTripSeconds, 1e-9)
            << c.building;
    }
    // Full cars carry the car's capacity.
    Scenario full = WithCars(1);
    full.carCapacity = 13;
    EXPECT_EQ(UpPeak::For(full, 1, 60)->passengers, 13.0);
}

// Design practice loads the car to 80 % of its capacity: P = 6.4 of 8, RTT = 120 + 12.8 / 3 =
// 124.27 s, HC5 = 1920 / 124.27 = 15.45 people a car. The average wait is estimated from the
// interval by the load, (0.4 + (1.8 load - 0.77)^2) interval from 50 to 80 %, 0.4 interval
// below, and not at all above.
TEST(UpPeakTest, TheDesignLoadAndTheWaitItEstimates) {
    const struct {
        double load;
        double passengers;
        double roundTrip;
        std::optional<double> waitPerInterval;
    } cases[] = {
        {0.8, 6.4, 120.0 + 12.8 / 3.0, 0.4 + 0.67 * 0.67},
        {0.5, 4.0, 120.0 + 8.0 / 3.0, 0.4 + 0.13 * 0.13},
        {0.4, 3.2, 120.0 + 6.4 / 3.0, 0.4},
        {1.0, 8.0, 120.0 + 16.0 / 3.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto upPeak = UpPeak::For(WithCars(4), 4, 60, c.passengers);
        ASSERT_TRUE(upPeak);
        EXPECT_NEAR(upPeak->load, c.load, 1e-12);
        EXPECT_NEAR(upPeak->roundTripSeconds, c.roundTrip, 1e-9) << c.load;
        EXPECT_NEAR(upPeak->fiveMinuteCapacity, 4.0 * 300.0 * c.passengers / c.roundTrip, 1e-9);
        const auto estimate = upPeak->AverageWaitEstimate();
        ASSERT_EQ(estimate.has_value(), c.waitPerInterval.has_value()) << c.load;
        if (estimate) {
            EXPECT_NEAR(*estimate, *c.waitPerInterval * c.roundTrip / 4.0, 1e-9) << c.load;
        }
    }
}

using SustainedCapacityTest = FreshDay<>;

// One car in the program's rush has a queue standing from the first minutes to past nine: every
// round trip leaves full. With no customers to stop it elsewhere, what it sustains is its
// capacity over the round trip the frames give: eight floors of the frames the timer takes to
// run out plus the one that moves the car, the eight boardings and eight alightings, and the
// five frames of state changes. On a clock of frames, whose step is the float nearest 20 / rate,
// a floor whose time is a whole number of steps takes exactly those frames and one more.
TEST_F(SustainedCapacityTest, OneCarSustainsItsLoadOverTheRoundTripTheFramesGive) {
    const struct {
        int framesPerSecond;
        float floorTime;
        float step;
        std::int64_t framesPerFloor;
        // The times of day are single-precision: a frame's time at 60 frames/s is a few
        // thousandths of a second off its count of steps, on a clock of frames exact.
        double tolerance;
    } cases[] = {
        {60, 15.0F, CountScale{1.0F / 1e9F}.ToSimSeconds(CountsPerFrame(1'000'000'000, 60)), 47,
         2e-4},
        {20, 15.0F, 1.0F, 16, 1e-4},
        {20, 10.0F, 1.0F, 11, 1e-4},
        {40, 10.0F, 0.5F, 21, 1e-4},
        {10, 15.0F, 2.0F, 9, 1e-4},
        {5, 12.0F, 4.0F, 4, 1e-4},
    };
    for (const auto& c : cases) {
        std::int64_t framesPerFloor = 1;
        for (float timer = c.floorTime; timer > 0.0F; timer -= c.step) {
            ++framesPerFloor;
        }
        EXPECT_EQ(framesPerFloor, c.framesPerFloor) << c.framesPerSecond << " fps";
        const auto roundTripFrames = 8 * c.framesPerFloor + 16 + 5;
        const double roundTrip = static_cast<double>(roundTripFrames) * c.step;
        Scenario onlyTheRush = WithCars(1);
        onlyTheRush.customerWindowEnd = onlyTheRush.customerWindowStart;
        onlyTheRush.floorTravelTime = c.floorTime;
        const DayFigures figures = CarCountStudy::RunDay(onlyTheRush, 5, c.framesPerSecond);
        ASSERT_TRUE(figures[DayFigure::SustainedFiveMinutes]);
        EXPECT_NEAR(*figures[DayFigure::SustainedFiveMinutes], 300.0 * 8.0 / roundTrip, c.tolerance)
            << c.framesPerSecond << " fps, " << c.floorTime << " s a floor";
    }
    // 47 frames of 0.33333331 s a floor: 8 * 47 + 21 frames.
    EXPECT_NEAR(397 * CountScale{1.0F / 1e9F}.ToSimSeconds(CountsPerFrame(1'000'000'000, 60)),
                132.33, 0.01);
    // The calculation leaves the state changes and the frames' share of each floor out.
    Scenario onlyTheRush = WithCars(1);
    onlyTheRush.customerWindowEnd = onlyTheRush.customerWindowStart;
    const auto sustained =
        CarCountStudy::RunDay(onlyTheRush, 5, 60)[DayFigure::SustainedFiveMinutes];
    const auto upPeak = UpPeak::For(WithCars(1), 1, 60);
    EXPECT_GT(upPeak->fiveMinuteCapacity, *sustained);
    EXPECT_LT(upPeak->fiveMinuteCapacity, 1.07 * *sustained);
}

// For cars that leave full, the calculation and what the simulation sustains differ by the
// frames' share of each floor and a round trip's few frames of state changes: within 10 % for
// the cars of office practice, with doors and a transfer time of their own or without.
TEST_F(SustainedCapacityTest, TheCalculationHoldsForFullCarsOfEverySizeAndSpeed) {
    for (const std::int64_t capacity : {4, 8, 13, 20}) {
        for (const float floorTime : {10.0F, 15.0F, 30.0F}) {
            Scenario full = WithCars(1);
            full.customerWindowEnd = full.customerWindowStart;
            full.carCapacity = capacity;
            full.floorTravelTime = floorTime;
            if (capacity == 13) {
                full.doorTime = 4.0F;
                full.transferTime = 1.25F;
            }
            const auto sustained =
                CarCountStudy::RunDay(full, 3, 60)[DayFigure::SustainedFiveMinutes];
            ASSERT_TRUE(sustained) << capacity << " at " << floorTime;
            const double calculated = UpPeak::For(full, 1, 60)->fiveMinuteCapacity;
            EXPECT_GT(calculated, *sustained) << capacity << " at " << floorTime;
            EXPECT_LT(calculated, 1.1 * *sustained) << capacity << " at " << floorTime;
        }
    }
}

// Among floors of unequal populations too: a full car's round trip of S stops and H floors up
// and back, as the populations give them, is what the simulation's car keeps up, within the
// frames' share of each floor and of each stop.
TEST_F(SustainedCapacityTest, TheCalculationHoldsForTheFloorsOfTheirPopulations) {
    const struct {
        const char* building;
        std::vector<std::int64_t> population;
    } cases[] = {
        {"ten floors, the top one empty", {50, 50, 50, 50, 50, 50, 50, 50, 0}},
        {"twenty equal floors", std::vector<std::int64_t>(19, 30)},
        {"most people low down", {200, 100, 50, 25, 25}},
        {"two floors", {400}},
    };
    for (const auto& c : cases) {
        Scenario building = WithCars(1);
        building.customerWindowEnd = building.customerWindowStart;
        building.floors = static_cast<std::int64_t>(c.population.size()) + 1;
        building.population = c.population;
        building.employees =
            std::accumulate(c.population.begin(), c.population.end(), std::int64_t{0});
        const auto sustained =
            CarCountStudy::RunDay(building, 3, 60)[DayFigure::SustainedFiveMinutes];
        ASSERT_TRUE(sustained) << c.building;
        const double calculated = UpPeak::For(building, 1, 60)->fiveMinuteCapacity;
        EXPECT_GT(calculated, *sustained) << c.building;
        EXPECT_LT(calculated, 1.1 * *sustained) << c.building;
    }
}

// Where no queue stands long enough for a car to leave full twice, nothing is measured.
TEST_F(SustainedCapacityTest, NothingIsMeasuredWithoutAStandingQueue) {
    Scenario few = WithCars(8);
    few.employees = 20;
    EXPECT_FALSE(CarCountStudy::RunDay(few, 5, 60)[DayFigure::SustainedFiveMinutes]);
}

}  // namespace
}  // namespace elevator
