// A headless day passes the frames it can foresee at once: those in which nothing happens but
// the timers counting down, and those that only let people on and off. Every figure must stay
// what running each frame gives, to the bit.

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "building/Building.h"
#include "common/Clock.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "population/Actor.h"
#include "population/ActorRegistry.h"
#include "population/ActorSpawner.h"
#include "sim/DayObserver.h"
#include "sim/DayScope.h"
#include "sim/ElevatorOutput.h"
#include "sim/Environment.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "sim/VirtualClock.h"
#include "support/FreshDay.h"
#include "support/Periods.h"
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
        out << "person " << Exact(person.entered) << ' ' << person.origin << ' '
            << person.destination << ' ' << person.employee << person.passenger << '\n';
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

// One day to run both ways: its scenario and pace.
struct Case {
    std::string name;
    Scenario scenario;
    int framesPerSecond;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// People on each floor above the ground floor drawn at random, some floors empty, at least one
// person on floor 2.
void PeopleAtRandom(Scenario& building, std::mt19937& draw) {
    std::uniform_int_distribution<std::int64_t> people(0, 150);
    building.population.clear();
    for (std::int64_t floor = 2; floor <= building.floors; ++floor) {
        building.population.push_back(draw() % 4 == 0 ? 0 : people(draw));
    }
    building.population.front() += 1;
    building.employees =
        std::accumulate(building.population.begin(), building.population.end(), std::int64_t{0});
}

std::vector<Case> Days() {
    std::vector<Case> days;
    // Every kind of car count at every kind of pace.
    for (const std::int64_t cars : {0, 1, 2, 3, 5, 8, 13, 20}) {
        for (const int framesPerSecond : {1, 7, 24, 60}) {
            days.push_back({std::to_string(cars) + "Cars" + std::to_string(framesPerSecond) + "Fps",
                            WithCars(cars), framesPerSecond});
        }
    }
    // Populations from none to the largest the report takes, where the ground floor's queue
    // never clears and the cars load from it side by side all day.
    for (const auto& [cars, employees, framesPerSecond] :
         std::vector<std::tuple<std::int64_t, std::int64_t, int>>{
             {3, 0, 60}, {3, 1, 24}, {2, 1000, 7}, {8, 2500, 24}, {3, 10000, 7}, {12, 10000, 1}}) {
        Scenario crowd = WithCars(cars);
        crowd.employees = employees;
        days.push_back({std::to_string(cars) + "Cars" + std::to_string(employees) + "Employees" +
                            std::to_string(framesPerSecond) + "Fps",
                        crowd, framesPerSecond});
    }
    // Buildings of other heights, down to a single floor, where a car's floor is both ends and
    // turns it every frame, and two, where it turns at every stop; cars waiting without stops
    // are passed over by the frame loop, which must leave them exactly as their frames would.
    for (const auto& [floors, cars, framesPerSecond] :
         std::vector<std::tuple<std::int64_t, std::int64_t, int>>{
             {1, 2, 60}, {2, 3, 24}, {10, 4, 60}, {20, 13, 7}, {30, 3, 24}}) {
        Scenario building = WithCars(cars);
        building.floors = floors;
        days.push_back({std::to_string(floors) + "Floors" + std::to_string(cars) + "Cars" +
                            std::to_string(framesPerSecond) + "Fps",
                        building, framesPerSecond});
    }
    // Other cars and crowds: their size and speed, doors, a transfer time shorter and longer
    // than a frame, cars that hold at the ground floor for more, and the steady rush, whose
    // employees come one by one at random times (several of them in one frame of a second).
    struct What {
        const char* name;
        std::int64_t capacity;
        float floorTime;
        float doorTime;
        std::optional<float> transferTime;
        Scenario::Rush rush;
        int framesPerSecond;
        float dwellTime = 0.0F;
    };
    for (const What& what : {
             What{"Capacity1", 1, 15.0F, 0.0F, std::nullopt, Scenario::Rush::Peaked, 24},
             What{"Capacity20Floor7_5", 20, 7.5F, 0.0F, std::nullopt, Scenario::Rush::Peaked, 60},
             What{"Floor1Doors3", 8, 1.0F, 3.0F, std::nullopt, Scenario::Rush::Peaked, 7},
             What{"Doors4Transfer1_2", 13, 10.0F, 4.0F, 1.2F, Scenario::Rush::Peaked, 60},
             What{"Doors4Transfer1", 13, 15.0F, 4.0F, 1.0F, Scenario::Rush::Peaked, 60},
             What{"Transfer0_25", 16, 15.0F, 0.0F, 0.25F, Scenario::Rush::Peaked, 24},
             What{"Doors5Steady", 8, 15.0F, 5.0F, std::nullopt, Scenario::Rush::Steady, 60},
             What{"Transfer2Steady", 13, 120.0F, 2.0F, 2.0F, Scenario::Rush::Steady, 1},
             What{"Dwell3Steady", 8, 15.0F, 0.0F, std::nullopt, Scenario::Rush::Steady, 60, 3.0F},
             What{"Dwell6Doors2Transfer1Steady", 8, 15.0F, 2.0F, 1.0F, Scenario::Rush::Steady, 24,
                  6.0F},
             What{"Dwell4", 8, 10.0F, 0.0F, std::nullopt, Scenario::Rush::Peaked, 7, 4.0F},
             What{"Dwell2Steady", 13, 15.0F, 0.0F, std::nullopt, Scenario::Rush::Steady, 1, 2.0F},
             What{"Dwell30Doors1Steady", 4, 5.0F, 1.0F, std::nullopt, Scenario::Rush::Steady, 20,
                  30.0F},
         }) {
        for (const std::int64_t cars : {1, 4}) {
            Scenario scenario = WithCars(cars);
            scenario.carCapacity = what.capacity;
            scenario.floorTravelTime = what.floorTime;
            scenario.doorTime = what.doorTime;
            scenario.transferTime = what.transferTime;
            scenario.rush = what.rush;
            scenario.steadyPercent = 13.0;
            scenario.dwellTime = what.dwellTime;
            days.push_back({std::string(what.name) + "With" + std::to_string(cars) + "Cars",
                            scenario, what.framesPerSecond});
        }
    }
    // Buildings of 2 to 30 floors with people on each floor drawn at random, some floors
    // empty, the rush bound for them in proportion, peaked and steady.
    std::mt19937 draw(23);
    for (const auto& [floors, cars, framesPerSecond] :
         std::vector<std::tuple<std::int64_t, std::int64_t, int>>{{2, 1, 60},
                                                                  {3, 2, 24},
                                                                  {7, 3, 7},
                                                                  {12, 4, 60},
                                                                  {20, 8, 24},
                                                                  {30, 12, 1},
                                                                  {30, 3, 60}}) {
        Scenario building = WithCars(cars);
        building.floors = floors;
        PeopleAtRandom(building, draw);
        days.push_back({std::to_string(floors) + "FloorsOfPeople" + std::to_string(cars) + "Cars" +
                            std::to_string(framesPerSecond) + "Fps",
                        building, framesPerSecond});
        // The same building with a steady rush, a Poisson stream bound for its floors, and cars
        // that hold at the ground floor.
        if (floors >= 7) {
            building.rush = Scenario::Rush::Steady;
            building.steadyPercent = 12.0 + static_cast<double>(floors);
            building.dwellTime = static_cast<float>(cars % 4) + 1.5F;
            days.push_back({std::to_string(floors) + "FloorsOfPeopleSteadyDwell" +
                                std::to_string(cars) + "Cars" + std::to_string(framesPerSecond) +
                                "Fps",
                            building, framesPerSecond});
        }
    }
    // Periods of traffic, whose passengers start on any floor and leave when they arrive, and
    // whose day ends in the frame the last of them steps out: lunch both ways, the evening down,
    // and between floors, in buildings of 2 to 30 floors of people drawn at random (two have no
    // floors to go between).
    for (const auto& [floors, cars, framesPerSecond, period] :
         std::vector<std::tuple<std::int64_t, std::int64_t, int, TrafficPeriod>>{
             {2, 1, 60, LunchPeriod()},
             {3, 2, 24, TrafficPeriod::Of("interfloor", 36000.0F, 60, 15.0, 0.0, 0.0, 1.0)},
             {5, 1, 60, LunchPeriod()},
             {5, 3, 7, LunchPeriod()},
             {5, 8, 60, TrafficPeriod::Of("downPeak", 61200.0F, 30, 25.0, 0.05, 0.9, 0.05)},
             {10, 4, 24, LunchPeriod()},
             {16, 6, 1, TrafficPeriod::Of("downPeak", 61200.0F, 30, 12.0, 0.05, 0.9, 0.05)},
             {20, 6, 60, TrafficPeriod::Of("interfloor", 36000.0F, 60, 4.0, 0.0, 0.0, 1.0)},
             {30, 3, 24, LunchPeriod()}}) {
        Scenario building = PeriodDay(period, cars);
        building.floors = floors;
        PeopleAtRandom(building, draw);
        days.push_back({period.name + std::to_string(floors) + "Floors" + std::to_string(cars) +
                            "Cars" + std::to_string(framesPerSecond) + "Fps",
                        building, framesPerSecond});
        // The same period with cars that hold at the ground floor for more after the last
        // passenger boards there, and with doors and a transfer time longer than a frame, whose
        // last passenger may step out in a frame of transfers.
        if (period.incoming > 0.0 && floors >= 5) {
            building.dwellTime = static_cast<float>(cars % 4) + 1.5F;
            days.push_back({period.name + std::to_string(floors) + "FloorsDwell" +
                                std::to_string(cars) + "Cars" + std::to_string(framesPerSecond) +
                                "Fps",
                            building, framesPerSecond});
            building.dwellTime = 0.0F;
            building.doorTime = 4.0F;
            building.transferTime = 1.0F;
            days.push_back({period.name + std::to_string(floors) + "FloorsDoorsTransfer" +
                                std::to_string(cars) + "Cars" + std::to_string(framesPerSecond) +
                                "Fps",
                            building, framesPerSecond});
        }
    }
    return days;
}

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

TEST_P(QuietFramesTest, PassingForeseenFramesChangesNoFigure) {
    const Case& c = GetParam();
    const auto seed = static_cast<std::uint32_t>(1000 + c.scenario.cars * 61 + c.framesPerSecond +
                                                 c.scenario.employees);
    const Ways everyFrame = Run(c.scenario, seed, c.framesPerSecond, true);
    const Ways passingForeseenOnes = Run(c.scenario, seed, c.framesPerSecond, false);
    EXPECT_EQ(passingForeseenOnes.world, everyFrame.world);
    EXPECT_EQ(passingForeseenOnes.files, everyFrame.files);
    EXPECT_EQ(passingForeseenOnes.result, everyFrame.result);
    EXPECT_GT(everyFrame.files.size(), 5000U);
}

// Each frame's end as the day's observer sees it: a frame that ran, or frames passed at once.
class FrameEnds final : public DayObserver {
  public:
    struct End {
        SimTime first;
        SimTime last;
        bool passed;
    };
    std::vector<End> ends;

    void FrameEnded(SimTime time) override { ends.push_back({time, time, false}); }
    void QuietFramesPassed(SimTime first, SimTime last) override {
        ends.push_back({first, last, true});
    }
};

// The frames passed at once are told to the observer as the frames they stand for, from the
// first to the last, each with the time it would have read; with the frames that ran they are
// every frame of the day once.
TEST_P(QuietFramesTest, FramesPassedAtOnceStandForEachFrameOnceWithItsTime) {
    const Case& c = GetParam();
    const auto seed = static_cast<std::uint32_t>(2000 + c.scenario.cars);
    const auto ends = [&](bool skipQuietFrames) {
        VirtualClock clock(VirtualClock::NanosecondsPerSecond,
                           CountsPerFrame(VirtualClock::NanosecondsPerSecond, c.framesPerSecond));
        FrameEnds observer;
        Environment environment;
        environment.clock = &clock;
        environment.seed = seed;
        environment.skipQuietFrames = skipQuietFrames;
        environment.observer = &observer;
        const DayScope observedDay(environment, c.scenario);
        EXPECT_EQ(Simulation::GetInstance().RunScenario(), 0);
        return observer.ends;
    };
    const std::vector<FrameEnds::End> everyFrame = ends(false);
    const std::vector<FrameEnds::End> passing = ends(true);
    std::size_t frame = 0;
    std::size_t passed = 0;
    for (const FrameEnds::End& end : passing) {
        ASSERT_LT(frame, everyFrame.size());
        ASSERT_EQ(Exact(end.first), Exact(everyFrame[frame].first)) << "frame " << frame;
        if (end.passed) {
            ++passed;
            while (frame < everyFrame.size() && everyFrame[frame].first < end.last) {
                ++frame;
            }
            ASSERT_LT(frame, everyFrame.size());
            ASSERT_EQ(Exact(end.last), Exact(everyFrame[frame].first)) << "frame " << frame;
        }
        ++frame;
    }
    EXPECT_EQ(frame, everyFrame.size());
    // At one frame a second (20 simulated seconds) a busy period may leave no frame quiet.
    if (c.framesPerSecond > 1) {
        EXPECT_GT(passed, 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Days, QuietFramesTest, ::testing::ValuesIn(Days()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace elevator
