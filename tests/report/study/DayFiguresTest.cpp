#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "report/study/CarCountStudy.h"
#include "sim/HeadlessDay.h"
#include "support/FreshDay.h"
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
    const auto rows = CarCountStudy::Run({{3}, 1, Seed, 60}, 1);
    ASSERT_EQ(rows.size(), 1U);
    const auto& windows = rows[0].windows;
    ASSERT_EQ(windows.size(), DefaultDayWindows);
    double arrivals = 0.0;
    for (std::size_t window = 0; window < windows.size(); ++window) {
        // Three cars deliver everyone of the rush; after it a customer bound for the ground
        // floor comes without a ride.
        arrivals += windows[window].arrivals;
        if (windows[window].start < 28800.0) {
            EXPECT_EQ(windows[window].arrivals, requested[window]) << window;
        } else {
            EXPECT_GE(windows[window].arrivals, requested[window]) << window;
        }
        EXPECT_EQ(windows[window].delivered, delivered[window]) << window;
        if (requested[window] == 0) {
            EXPECT_FALSE(windows[window].averageWait) << window;
        } else {
            EXPECT_DOUBLE_EQ(*windows[window].averageWait, waits[window] / requested[window]);
            EXPECT_DOUBLE_EQ(*windows[window].averageTimeToDestination,
                             toDestination[window] / requested[window]);
        }
    }
    const auto events = Lines(folder.Read("EventLog.dat"));
    EXPECT_EQ(arrivals, static_cast<double>(events.size() - 3)) << "one event per person";
}

}  // namespace
}  // namespace elevator
