#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "building/Building.h"
#include "locations/Floor.h"
#include "population/ActorRegistry.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "sim/DayObserver.h"
#include "sim/DayRecorder.h"
#include "sim/DayScope.h"
#include "sim/ElevatorOutput.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "sim/VirtualClock.h"
#include "statistics/DayWindows.h"
#include "support/FreshDay.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

using DayRecorderTest = FreshDay<>;

// Watches the ground floor after every frame of a day that runs every frame.
class EveryFrameQueue final : public DayObserver {
  public:
    std::array<std::uint32_t, DefaultDayWindows> longest{};

    void FrameEnded(SimTime time) override {
        const Floor& ground = *Building::GetInstance().GetFloor(1);
        auto& inWindow = longest[windows.Of(time)];
        inWindow = std::max(inWindow, static_cast<std::uint32_t>(ground.GetUpQueue().size()));
    }
    void QuietFramesPassed(SimTime /*first*/, SimTime /*last*/) override {
        ADD_FAILURE() << "a frame-by-frame day passes no frame at once";
    }

  private:
    DayWindows windows{DefaultScenario().dayStart, DefaultScenario().dayEnd};
};

TEST_F(DayRecorderTest, TheLongestQueueOfAWindowIsTheOneEveryFrameSees) {
    for (const int framesPerSecond : {1, 60}) {
        EveryFrameQueue everyFrame;
        {
            VirtualClock clock = HeadlessDay::ClockAt(framesPerSecond);
            Environment environment;
            environment.clock = &clock;
            environment.seed = 9;
            environment.skipQuietFrames = false;
            environment.observer = &everyFrame;
            const DayScope everyFrameDay(environment, WithCars(2));
            ASSERT_EQ(Simulation::GetInstance().RunScenario(), 0);
        }
        const DayResult passingQuietFrames = HeadlessDay::Run(
            WithCars(2), 9, HeadlessDay::Options().AtFramesPerSecond(framesPerSecond));
        EXPECT_TRUE(std::equal(passingQuietFrames.longestGroundQueue.begin(),
                               passingQuietFrames.longestGroundQueue.end(),
                               everyFrame.longest.begin(), everyFrame.longest.end()))
            << framesPerSecond << " fps";
        EXPECT_GT(*std::max_element(everyFrame.longest.begin(), everyFrame.longest.end()), 100U);
    }
}

// Frames passed at once stand for every frame from the first to the last: the queue they held
// is the longest of every window they span, the last one included where no frame ran after them
// in it, and a queue empty through them was last empty at the last of them.
TEST_F(DayRecorderTest, FramesPassedAtOnceCountInEveryWindowUpToTheLast) {
    Building::GetInstance().Init(5, 1);
    DayRecorder recorder(DefaultScenario());
    DayWindows windows(DefaultScenario().dayStart, DefaultScenario().dayEnd);
    const auto at = [](int hours, int minutes, int seconds) {
        return static_cast<SimTime>(3600 * hours + 60 * minutes + seconds);
    };
    recorder.FrameEnded(at(7, 34, 40));
    recorder.QuietFramesPassed(at(7, 35, 0), at(7, 44, 40));
    recorder.CarLeftGroundFloor(0, 8, at(7, 45, 0));
    const Employee first(1, 5);
    const Employee second(2, 5);
    recorder.FrameEnded(at(7, 45, 0));
    recorder.QuietFramesPassed(at(7, 45, 20), at(7, 59, 40));
    recorder.FrameEnded(at(8, 0, 0));
    const DayResult result = recorder.Finish(0);
    ASSERT_EQ(result.groundDepartures.size(), 1U);
    EXPECT_EQ(result.groundDepartures.front().groundFloorLastEmpty, at(7, 44, 40));
    for (const int minutes : {35, 40}) {
        EXPECT_EQ(result.longestGroundQueue[windows.Of(at(7, minutes, 0))], 0U) << minutes;
    }
    for (const int minutes : {45, 50, 55}) {
        EXPECT_EQ(result.longestGroundQueue[windows.Of(at(7, minutes, 0))], 2U) << minutes;
    }
}

// The trace of a day is the same whether its quiet frames are passed at once or run one by one:
// a car's floor and the queue change only in frames that run. It ends where it was asked to,
// each car's floors within the building and stepping a floor at a time.
TEST_F(DayRecorderTest, TheTraceIsTheDayAsEveryFrameSawIt) {
    constexpr SimTime Until = 30600.0F;
    const auto traced = [](bool frameByFrame) {
        auto options = HeadlessDay::Options().AtFramesPerSecond(24).Tracing(Until);
        if (frameByFrame) {
            options.FrameByFrame();
        }
        return *HeadlessDay::Run(WithCars(3), 4, options).trace;
    };
    const DayResult::Trace everyFrame = traced(true);
    const DayResult::Trace passing = traced(false);
    const auto same = [](const std::vector<DayResult::TracePoint>& a,
                         const std::vector<DayResult::TracePoint>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.time == y.time && x.value == y.value;
        });
    };
    ASSERT_EQ(passing.carFloors.size(), 3U);
    for (std::size_t car = 0; car < 3; ++car) {
        EXPECT_TRUE(same(passing.carFloors[car], everyFrame.carFloors[car])) << car;
        const auto& floors = passing.carFloors[car];
        ASSERT_GT(floors.size(), 20U);
        EXPECT_EQ(floors.back().time, Until);
        for (std::size_t point = 1; point < floors.size(); ++point) {
            EXPECT_LE(std::abs(floors[point].value - floors[point - 1].value), 1.0);
            EXPECT_GE(floors[point].value, 1.0);
            EXPECT_LE(floors[point].value, 5.0);
        }
    }
    EXPECT_TRUE(same(passing.groundQueue, everyFrame.groundQueue));
    EXPECT_GT(std::max_element(passing.groundQueue.begin(), passing.groundQueue.end(),
                               [](const auto& a, const auto& b) { return a.value < b.value; })
                  ->value,
              50.0);
    EXPECT_FALSE(HeadlessDay::Run(WithCars(3), 4).trace) << "traced only when asked";
}

// The result names everyone the day made, in the order it made them, and every ride with its
// rider, as the world that ran the day holds them.
TEST_F(DayRecorderTest, TheResultIsWhoCameAndWhoRodeAsTheWorldHasThem) {
    std::vector<DayResult::Person> registered;
    std::vector<TripRecord> handedIn;
    std::size_t waiting = 0;
    // More than one car can carry in a day.
    Scenario crowded = WithCars(1);
    crowded.employees = 3000;
    const DayResult result = HeadlessDay::Run(crowded, 12, HeadlessDay::Options().Inspecting([&] {
        const ActorRegistry& registry = ActorRegistry::GetInstance();
        registered.resize(registry.GetCount());
        for (const Employee* employee : registry.Employees()) {
            registered[static_cast<std::size_t>(employee->GetId() - 1)] = {
                employee->GetTrip().requestTime, employee->GetDestination(), true};
        }
        for (const Customer* customer : registry.Customers()) {
            registered[static_cast<std::size_t>(customer->GetId() - 1)] = {
                customer->GetTrip().requestTime, customer->GetDestination(), false};
        }
        handedIn = ElevatorOutput::GetInstance().GetTripRecords();
        waiting = Building::GetInstance().GetFloor(1)->GetUpQueue().size();
    }));
    ASSERT_EQ(result.people.size(), registered.size());
    for (std::size_t person = 0; person < registered.size(); ++person) {
        EXPECT_EQ(result.people[person].entered, registered[person].entered) << person;
        EXPECT_EQ(result.people[person].destination, registered[person].destination) << person;
        EXPECT_EQ(result.people[person].employee, registered[person].employee) << person;
    }
    EXPECT_EQ(result.trips, handedIn);
    ASSERT_EQ(result.riders.size(), result.trips.size());
    for (std::size_t trip = 0; trip < result.trips.size(); ++trip) {
        const DayResult::Person& rider =
            result.people.at(static_cast<std::size_t>(result.riders[trip] - 1));
        EXPECT_EQ(result.trips[trip].arrivalFloor, rider.destination) << trip;
    }
    // One car cannot carry the whole rush in a result.
    EXPECT_GT(waiting, 0U);
    EXPECT_EQ(result.stillWaiting, waiting);
    EXPECT_LE(result.stillRiding, 8U);
    EXPECT_EQ(result.trips.size() + result.stillWaiting + result.stillRiding,
              static_cast<std::size_t>(std::count_if(
                  result.people.begin(), result.people.end(),
                  [](const DayResult::Person& person) { return person.destination != 1; })));
}

}  // namespace
}  // namespace elevator
