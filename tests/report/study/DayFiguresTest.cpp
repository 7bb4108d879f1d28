#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "report/study/CarCountStudy.h"
#include "sim/HeadlessDay.h"
#include "support/FreshDay.h"
#include "support/Plans.h"
#include "support/Scenarios.h"
#include "support/TempFolder.h"
#include "support/Text.h"

namespace elevator {
namespace {

using DayFiguresTest = FreshDay<>;

// The trip records of the day's file, read back as the single-precision times they are.
std::vector<TripRecord> TripsOfTheFile(const std::string& file) {
    std::vector<TripRecord> trips;
    for (const std::string& line : Lines(file)) {
        const auto fields = Fields(line, ',');
        if (fields.size() == 5 && fields[0].find('.') != std::string::npos) {
            trips.push_back({std::stof(fields[0]), std::stof(fields[1]), std::stof(fields[2]),
                             std::stoll(fields[3]), std::stoll(fields[4])});
        }
    }
    return trips;
}

// A window's figures are those of the day's own trip file, computed anew from its records.
TEST_F(DayFiguresTest, AWindowsFiguresAgreeWithTheTripRecordsOfTheSameDay) {
    constexpr std::uint32_t Seed = 41;
    TempFolder folder;
    ASSERT_EQ(
        HeadlessDay::Run(WithCars(3), Seed, HeadlessDay::Options().WithFiles(folder.Path())).status,
        0);
    const auto trips = TripsOfTheFile(folder.Read("ElevatorOuput.dat"));
    ASSERT_GT(trips.size(), 400U);

    std::array<int, DefaultDayWindows> requested{};
    std::array<int, DefaultDayWindows> delivered{};
    std::array<double, DefaultDayWindows> waits{};
    std::array<double, DefaultDayWindows> toDestination{};
    for (const TripRecord& trip : trips) {
        const auto window = static_cast<std::size_t>(trip.requestTime / 300.0F) - 89;
        ++requested[window];
        waits[window] += static_cast<double>(trip.boardTime) - trip.requestTime;
        toDestination[window] += static_cast<double>(trip.arrivalTime) - trip.requestTime;
        ++delivered[static_cast<std::size_t>(trip.arrivalTime / 300.0F) - 89];
    }
    const auto rows = CarCountStudy::Run(StudyPlan({3}, 1, Seed, 60), 1);
    ASSERT_EQ(rows.size(), 1U);
    const auto& windows = rows[0].windows;
    ASSERT_EQ(windows.size(), DefaultDayWindows);
    double arrivals = 0.0;
    for (std::size_t window = 0; window < windows.size(); ++window) {
        // Three cars deliver everyone of the rush; after it a customer bound for the ground
        // floor comes without a ride.
        arrivals += *windows[window][WindowFigure::Arrivals];
        if (windows[window].start < 28800.0) {
            EXPECT_EQ(*windows[window][WindowFigure::Arrivals], requested[window]) << window;
        } else {
            EXPECT_GE(*windows[window][WindowFigure::Arrivals], requested[window]) << window;
        }
        EXPECT_EQ(*windows[window][WindowFigure::Delivered], delivered[window]) << window;
        if (requested[window] == 0) {
            EXPECT_FALSE(windows[window][WindowFigure::AverageWait]) << window;
        } else {
            EXPECT_DOUBLE_EQ(*windows[window][WindowFigure::AverageWait],
                             waits[window] / requested[window]);
            EXPECT_DOUBLE_EQ(*windows[window][WindowFigure::AverageTimeToDestination],
                             toDestination[window] / requested[window]);
        }
    }
    const auto events = Lines(folder.Read("EventLog.dat"));
    EXPECT_EQ(arrivals, static_cast<double>(events.size() - 3)) << "one event per person";
}

// A day made by hand: who came when and where to, and which of them rode how.
struct MadeDay {
    DayResult result;

    MadeDay& Came(SimTime time, bool employee, FloorNumber destination = 5) {
        result.people.push_back({time, destination, employee});
        return *this;
    }
    // The last to come rides: waits `wait`, rides 60 s.
    MadeDay& Rode(SimTime wait) {
        const SimTime requested = result.people.back().entered;
        result.trips.push_back({requested, requested + wait, requested + wait + 60.0F, 1,
                                result.people.back().destination});
        result.riders.push_back(static_cast<ActorId>(result.people.size()));
        return *this;
    }
};

// The rush is the employees' rides alone; the served share counts everyone who needed a ride;
// a rush of nobody has no figure at all.
TEST(DayFiguresOfTest, TheRushIsTheEmployeesAndTheServedShareEveryoneWhoNeededARide) {
    MadeDay day;
    day.Came(27000.0F, true).Rode(10.0F);
    day.Came(27060.0F, true).Rode(30.0F);
    day.Came(27120.0F, true);  // never rode
    day.Came(29000.0F, false).Rode(200.0F);
    day.Came(29300.0F, false, 1);  // bound for the ground floor: needs no ride
    const DayFigures figures = DayFigures::Of(day.result, DefaultScenario());
    EXPECT_EQ(figures[DayFigure::RushAverageWait], 20.0);
    EXPECT_EQ(figures[DayFigure::RushAverageTimeToDestination], 80.0);
    EXPECT_EQ(figures[DayFigure::AverageWait], 80.0);
    EXPECT_EQ(figures[DayFigure::ServedPercent], 75.0);
    EXPECT_EQ(figures[DayFigure::EmployeesCame], 3.0);
    EXPECT_FALSE(figures[DayFigure::RushCleared]) << "one employee never arrived";
    EXPECT_EQ(figures[DayFigure::RushClearedInTime], 0.0);

    MadeDay customersOnly;
    customersOnly.Came(29000.0F, false).Rode(5.0F);
    const DayFigures noRush = DayFigures::Of(customersOnly.result, DefaultScenario());
    EXPECT_FALSE(noRush[DayFigure::RushCleared]);
    EXPECT_FALSE(noRush[DayFigure::RushClearedInTime]);
    EXPECT_FALSE(noRush[DayFigure::RushAverageWait]);
}

// The rush clears in time when the last employee arrives by five minutes after the last minute
// of arrivals (08:05 in the program's day), to the second.
// Five minutes after the rush's last minute of arrivals (08:05 for the program's), or after the
// last employee came where one came later (a steady rush's random stream may run past the
// minutes its rate takes).
TEST(DayFiguresOfTest, TheRushClearsInTimeUpToItsDeadline) {
    const struct {
        SimTime came;
        SimTime wait;
        double inTime;
    } cases[] = {
        {28700.0F, 340.0F, 1.0},
        {28700.0F, 341.0F, 0.0},
        {29000.0F, 240.0F, 1.0},
        {29000.0F, 241.0F, 0.0},
    };
    for (const auto& c : cases) {
        MadeDay day;
        day.Came(c.came, true).Rode(c.wait);  // arrives at came + wait + 60
        const DayFigures figures = DayFigures::Of(day.result, DefaultScenario());
        EXPECT_EQ(figures[DayFigure::RushCleared], c.came + c.wait + 60.0);
        EXPECT_EQ(figures[DayFigure::RushClearedInTime], c.inTime) << c.came << " " << c.wait;
    }
}

// The demand is the most who came in five minutes running from the start of a whole minute.
TEST(DayFiguresOfTest, TheBusiestFiveMinutesRunFromWholeMinutes) {
    const struct {
        std::vector<SimTime> arrivals;
        double busiest;
    } cases[] = {
        {{}, 0.0},
        {{27000.0F}, 1.0},
        // 07:30:00 to 07:34:59 holds the first three; 07:35:00 is the next five minutes'.
        {{27000.0F, 27100.0F, 27299.9F, 27300.0F}, 3.0},
        // From 07:31 the five minutes hold the last four.
        {{27000.0F, 27060.0F, 27100.0F, 27299.9F, 27300.0F, 27350.0F}, 5.0},
    };
    for (const auto& c : cases) {
        MadeDay day;
        for (const SimTime time : c.arrivals) {
            day.Came(time, true);
        }
        EXPECT_EQ(
            DayFigures::Of(day.result, DefaultScenario())[DayFigure::BusiestFiveMinutesArrivals],
            c.busiest)
            << c.arrivals.size();
    }
}

// The five-minute capacity the cars keep up comes from the round trips of a car that left the
// ground floor full and came back to leave full again while a queue stood there the whole time
// (empty at no frame since it left), as what one car carries in five minutes times the cars.
TEST(DayFiguresOfTest, TheSustainedCapacityIsOfWholeRoundTripsWithAQueueTimesTheCars) {
    using Departure = DayResult::Departure;
    const struct {
        const char* what;
        std::vector<Departure> departures;
        std::optional<double> sustained;
    } cases[] = {
        {"a round trip of 300 s with a queue",
         {{100.0F, 0, 8, 50.0F}, {400.0F, 0, 8, 50.0F}},
         24.0},
        {"two cars' round trips of 300 and 600 s",
         {{100.0F, 0, 8, 50.0F},
          {150.0F, 1, 8, 50.0F},
          {400.0F, 0, 8, 50.0F},
          {750.0F, 1, 8, 50.0F}},
         3.0 * 300.0 * 16.0 / 900.0},
        {"the queue emptied during the round trip",
         {{100.0F, 0, 8, 50.0F}, {400.0F, 0, 8, 200.0F}},
         std::nullopt},
        {"the queue empty as the car left",
         {{100.0F, 0, 8, 50.0F}, {400.0F, 0, 8, 100.0F}},
         std::nullopt},
        {"back, but not full", {{100.0F, 0, 8, 50.0F}, {400.0F, 0, 7, 50.0F}}, std::nullopt},
        {"left not full first", {{100.0F, 0, 7, 50.0F}, {400.0F, 0, 8, 50.0F}}, std::nullopt},
        {"not full in between",
         {{100.0F, 0, 8, 50.0F}, {250.0F, 0, 7, 50.0F}, {400.0F, 0, 8, 50.0F}},
         std::nullopt},
    };
    Scenario scenario = DefaultScenario();
    scenario.cars = 3;
    for (const auto& each : cases) {
        DayResult day;
        day.groundDepartures = each.departures;
        const auto sustained = DayFigures::Of(day, scenario)[DayFigure::SustainedFiveMinutes];
        ASSERT_EQ(sustained.has_value(), each.sustained.has_value()) << each.what;
        if (sustained) {
            EXPECT_NEAR(*sustained, *each.sustained, 1e-9) << each.what;
        }
    }
}

}  // namespace
}  // namespace elevator
