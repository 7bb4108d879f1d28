/*
 * Checks the five-minute window series of a day by working the same figures out a second way. One
 * test pins the mapping between clock times and window numbers. Another runs a seeded day that
 * writes its files, sorts the trip records into windows itself and compares them with the row the
 * study gives for the same cars and seed. The last runs one seeded day twice, frame by frame and
 * then without that setting, and expects the same longest ground-floor queue in each window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "building/Building.h"
#include "locations/Floor.h"
#include "report/study/CarCountStudy.h"
#include "report/study/DaySeries.h"
#include "report/study/GroundQueueWatch.h"
#include "report/study/SeededDay.h"
#include "sim/ElevatorOutput.h"
#include "sim/FrameObserver.h"
#include "support/FreshDay.h"
#include "support/TempFolder.h"
#include "support/Text.h"

namespace elevator {
namespace {

using DaySeriesTest = FreshDay<>;

// The trip records of the day's file, read back as the single-precision times they are.
std::vector<TripRecord> TripsOfTheFile(const std::string& file) {
    std::vector<TripRecord> trips;
    for (const std::string& line : Lines(file)) {
        const auto fields = Fields(line, ',');
        // Lines with another number of fields, or with no decimal point in the first, are not trip
        // records and are passed over. What gets through must be numeric, as std::stof and
        // std::stoll throw otherwise.
        if (fields.size() == 5 && fields[0].find('.') != std::string::npos) {
            trips.push_back({std::stof(fields[0]), std::stof(fields[1]), std::stof(fields[2]),
                             std::stoll(fields[3]), std::stoll(fields[4])});
        }
    }
    return trips;
}

TEST_F(DaySeriesTest, TheWindowsFollowTheClockFrom0725) {
    // 122 windows of 300 s from 26700 s end at 63300 s, which is 17:35.
    EXPECT_EQ(DaySeries::WindowCount, 122U);
    EXPECT_EQ(DaySeries::WindowOf(26700.0F), 0U);
    EXPECT_EQ(DaySeries::WindowOf(26999.99F), 0U);
    EXPECT_EQ(DaySeries::WindowOf(27000.0F), 1U);
    EXPECT_EQ(DaySeries::WindowOf(63299.9F), 121U);
    EXPECT_EQ(DaySeries::WindowOf(0.0F), 0U) << "before the day counts in its first window";
    EXPECT_EQ(DaySeries::WindowStart(1), 27000.0);
}

// A window's figures are those of the day's own trip file, computed anew from its records.
TEST_F(DaySeriesTest, AWindowsFiguresAgreeWithTheTripRecordsOfTheSameDay) {
    constexpr std::uint32_t Seed = 41;
    TempFolder folder;
    ASSERT_EQ(SeededDay(3, Seed).WithFiles(folder.Path()).Run(), 0);
    const auto trips = TripsOfTheFile(folder.Read("ElevatorOuput.dat"));
    ASSERT_GT(trips.size(), 400U);

    std::array<int, DaySeries::WindowCount> requested{};
    std::array<int, DaySeries::WindowCount> delivered{};
    std::array<double, DaySeries::WindowCount> waits{};
    std::array<double, DaySeries::WindowCount> toDestination{};
    for (const TripRecord& trip : trips) {
        // Windows are numbered from 07:25, and 26700 / 300 is 89: a request at 27150 s gives 90 -
        // 89, window 1. The subtraction is unsigned, so it relies on no trip being earlier than
        // 26700 s.
        const auto window = static_cast<std::size_t>(trip.requestTime / 300.0F) - 89;
        ++requested[window];
        waits[window] += static_cast<double>(trip.boardTime) - trip.requestTime;
        toDestination[window] += static_cast<double>(trip.arrivalTime) - trip.requestTime;
        // A delivery counts where the trip ends, which may be a later window than its request:
        // asked for at 26990 s and over at 27010 s, it adds to requested[0] and delivered[1].
        ++delivered[static_cast<std::size_t>(trip.arrivalTime / 300.0F) - 89];
    }
    const auto rows = CarCountStudy::Run({{3}, 1, Seed, 60}, 1);
    ASSERT_EQ(rows.size(), 1U);
    const auto& windows = rows[0].windows;
    ASSERT_EQ(windows.size(), DaySeries::WindowCount);
    double arrivals = 0.0;
    for (std::size_t window = 0; window < windows.size(); ++window) {
        // Three cars deliver everyone of the rush; after it a customer bound for the ground
        // floor comes without a ride.
        arrivals += windows[window].arrivals;
        if (DaySeries::WindowStart(window) < 28800.0) {
            EXPECT_EQ(windows[window].arrivals, requested[window]) << window;
        } else {
            EXPECT_GE(windows[window].arrivals, requested[window]) << window;
        }
        EXPECT_EQ(windows[window].delivered, delivered[window]) << window;
        // A window without requests has no average at all, rather than one of zero; this branch
        // also keeps the division below from a zero divisor.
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

// Watches the ground floor after every frame, as the frame-by-frame day has it.
class EveryFrameQueue final : public FrameObserver {
  public:
    std::array<std::uint32_t, DaySeries::WindowCount> longest{};

    void FrameEnded(SimTime time) override {
        const Floor& ground = *Building::GetInstance().GetFloor(1);
        auto& inWindow = longest[DaySeries::WindowOf(time)];
        // Keeps the greatest length seen in the window; one whose queue was empty at every frame
        // stays at zero.
        inWindow = std::max(inWindow, static_cast<std::uint32_t>(ground.GetUpQueue().size()));
    }
    void QuietFramesPassed(SimTime /*first*/, SimTime /*last*/) override {
        ADD_FAILURE() << "a frame-by-frame day passes no frame at once";
    }
};

TEST_F(DaySeriesTest, TheLongestQueueOfAWindowIsTheOneEveryFrameSees) {
    for (const int framesPerSecond : {1, 60}) {
        EveryFrameQueue everyFrame;
        ASSERT_EQ(SeededDay(2, 9, framesPerSecond).FrameByFrame().WithObserver(everyFrame).Run(),
                  0);
        GroundQueueWatch::Longest passingQuietFrames{};
        GroundQueueWatch watch(passingQuietFrames);
        ASSERT_EQ(SeededDay(2, 9, framesPerSecond).WithObserver(watch).Run(), 0);
        EXPECT_EQ(passingQuietFrames, everyFrame.longest) << framesPerSecond << " fps";
        // Two runs that saw no queue would agree as well, so the day must have one long enough to
        // make the comparison tell.
        EXPECT_GT(*std::max_element(everyFrame.longest.begin(), everyFrame.longest.end()), 100U);
    }
}

}  // namespace
}  // namespace elevator
