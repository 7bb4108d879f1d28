// A headless day passes its quiet frames at once; every figure must stay what running each
// frame gives, to the bit.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "population/Actor.h"
#include "population/ActorRegistry.h"
#include "population/ActorSpawner.h"
#include "sim/ElevatorOutput.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "support/FreshDay.h"
#include "support/Scenarios.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

// A float as its exact bits.
std::string Exact(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

template <typename Actors>
void DescribeIds(std::ostringstream& out, const Actors& actors) {
    for (const Actor* actor : actors) {
        out << ' ' << actor->GetId();
    }
    out << '\n';
}

// Everything the day ends with: the clock, every car, every queue, the arrivals and every trip.
std::string DescribeTheWorld() {
    std::ostringstream out;
    out << "ended at " << Exact(Simulation::GetInstance().GetSimTime()) << '\n';
    const Building& building = Building::GetInstance();
    for (std::size_t position = 0; const ElevatorCar* car = building.GetCar(position); ++position) {
        out << "car " << car->GetId() << ' ' << static_cast<int>(car->GetState()) << ' '
            << static_cast<int>(car->GetDirection()) << ' ' << car->GetCurrentFloor() << ' '
            << Exact(car->GetTravelTimer()) << " stops";
        for (const FloorNumber stop : car->GetStops()) {
            out << ' ' << stop;
        }
        out << " riders";
        DescribeIds(out, car->GetPassengers());
    }
    for (FloorNumber number = 1; const Floor* floor = building.GetFloor(number); ++number) {
        out << "floor " << number << " up";
        DescribeIds(out, floor->GetUpQueue());
        out << "floor " << number << " down";
        DescribeIds(out, floor->GetDownQueue());
    }
    const ActorSpawner& spawner = ActorSpawner::GetInstance();
    out << "next id " << spawner.GetNextActorId() << " countdown "
        << Exact(spawner.GetCustomerCountdown()) << " people "
        << ActorRegistry::GetInstance().GetCount() << '\n';
    for (const TripRecord& trip : ElevatorOutput::GetInstance().GetTripRecords()) {
        out << Exact(trip.requestTime) << ' ' << Exact(trip.boardTime) << ' '
            << Exact(trip.arrivalTime) << ' ' << trip.originFloor << ' ' << trip.arrivalFloor
            << '\n';
    }
    return out.str();
}

// What the day gave, every time as its exact bits.
std::string DescribeTheResult(const DayResult& day) {
    std::ostringstream out;
    for (const DayResult::Person& person : day.people) {
        out << "person " << Exact(person.entered) << ' ' << person.destination << ' '
            << person.employee << '\n';
    }
    for (std::size_t trip = 0; trip < day.trips.size(); ++trip) {
        out << "trip of " << day.riders[trip] << ' ' << Exact(day.trips[trip].requestTime) << ' '
            << Exact(day.trips[trip].boardTime) << ' ' << Exact(day.trips[trip].arrivalTime)
            << '\n';
    }
    for (const std::uint32_t queue : day.longestGroundQueue) {
        out << queue << ' ';
    }
    out << "\nleft " << day.stillWaiting << ' ' << day.stillRiding << '\n';
    return out.str();
}

struct Ways {
    std::string world;
    std::string files;
    std::string result;
};

using Case = std::tuple<std::int64_t, int>;  // cars, frames per second

class QuietFramesTest : public FreshDay<::testing::TestWithParam<Case>> {
  protected:
    static Ways Run(const Scenario& scenario, std::uint32_t seed, int framesPerSecond,
                    bool frameByFrame) {
        TempFolder folder;
        Ways ways;
        auto options = HeadlessDay::Options()
                           .AtFramesPerSecond(framesPerSecond)
                           .WithFiles(folder.Path())
                           .Inspecting([&ways] { ways.world = DescribeTheWorld(); });
        if (frameByFrame) {
            options.FrameByFrame();
        }
        const DayResult result = HeadlessDay::Run(scenario, seed, options);
        EXPECT_EQ(result.status, 0);
        ways.files = folder.Read("EventLog.dat") + folder.Read("ElevatorOuput.dat");
        ways.result = DescribeTheResult(result);
        return ways;
    }
};

TEST_P(QuietFramesTest, PassingQuietFramesChangesNoFigure) {
    const auto& [cars, framesPerSecond] = GetParam();
    const auto seed = static_cast<std::uint32_t>(1000 + cars * 61 + framesPerSecond);
    const Ways everyFrame = Run(WithCars(cars), seed, framesPerSecond, true);
    const Ways passingQuietOnes = Run(WithCars(cars), seed, framesPerSecond, false);
    EXPECT_EQ(passingQuietOnes.world, everyFrame.world);
    EXPECT_EQ(passingQuietOnes.files, everyFrame.files);
    EXPECT_EQ(passingQuietOnes.result, everyFrame.result);
    EXPECT_GT(everyFrame.files.size(), 5000U);
}

INSTANTIATE_TEST_SUITE_P(CarsAndFrameRates, QuietFramesTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 5, 8, 13, 20),
                                            ::testing::Values(1, 7, 24, 60)),
                         [](const auto& testInfo) {
                             return std::to_string(std::get<0>(testInfo.param)) + "Cars" +
                                    std::to_string(std::get<1>(testInfo.param)) + "Fps";
                         });

}  // namespace
}  // namespace elevator
