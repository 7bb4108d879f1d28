/*
 * Runs whole simulated days and checks them from outside. WholeDayTest steps the Simulation frame
 * by frame on a virtual clock, for several car counts and paces, checks the cars after each frame,
 * and at the end compares the registry, the actors' locations and the trip records with one
 * another. SeededRunTest runs days through HeadlessDay and compares the files they write.
 * Simulation, Building, ActorRegistry and ElevatorOutput are singletons shared by the tests, so
 * both fixtures build on FreshDay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "population/ActorRegistry.h"
#include "population/ActorSpawner.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "sim/ElevatorOutput.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "sim/VirtualClock.h"
#include "support/FreshDay.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

constexpr std::int64_t Second = VirtualClock::NanosecondsPerSecond;

// One way for real time to pass during a day, in nanoseconds of the virtual clock. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Pace {
    const char* name;
    std::int64_t frameCost;    // real time each frame takes
    std::int64_t promptDelay;  // real time the user takes to answer
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pace;
// without it a failing parameter would be printed as raw bytes.
void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

// The simulation covers 20 seconds for each real second, so a frame of half a second spans 10
// simulated seconds, and an answer 15 seconds late costs 300.
const Pace Paces[] = {
    {"SixtyFramesPerSecond", 0, 0},
    {"TwoFramesPerSecond", Second / 2, 0},
    {"AnswerFifteenSecondsLate", 0, 15 * Second},
};

class WholeDayTest : public FreshDay<::testing::TestWithParam<std::tuple<std::int64_t, Pace>>> {
  protected:
    // Every car's state is sound after every frame.
    static void ExpectCarsSound(const Building& building) {
        // GetCar gives null past the last car, which ends the loop; with no cars the body does not
        // run at all.
        for (std::size_t position = 0; const ElevatorCar* car = building.GetCar(position);
             ++position) {
            ASSERT_LE(car->GetPassengers().size(), 8U);
            ASSERT_GE(car->GetCurrentFloor(), 1);
            ASSERT_LE(car->GetCurrentFloor(), 5);
            for (const Actor* rider : car->GetPassengers()) {
                // Each rider's destination must remain among the stops for as long as they ride,
                // or the car would have no reason to halt there.
                const auto& stops = car->GetStops();
                ASSERT_NE(std::find(stops.begin(), stops.end(), rider->GetDestination()),
                          stops.end())
                    << "car " << car->GetId() << " lost a rider's stop";
            }
            // Outside Moving the timer must stand at a full floor's travel time, so that no partly
            // run leg is carried into the next journey.
            if (car->GetState() != ElevatorState::Moving) {
                ASSERT_EQ(car->GetTravelTimer(), DefaultScenario().floorTravelTime);
            }
        }
    }
};

TEST_P(WholeDayTest, EveryoneBoundUpstairsArrivesAndTheRecordsAddUp) {
    const auto& [cars, pace] = GetParam();
    VirtualClock clock(Second, pace.frameCost);
    Environment environment;
    environment.clock = &clock;
    environment.seed = 4242;
    Simulation& simulation = Simulation::GetInstance();
    simulation.Configure(environment);

    simulation.Start();
    // The delay falls between Start and Init, where the user would be answering the prompt, so the
    // first frame has to account for it.
    clock.Advance(pace.promptDelay);
    Building::GetInstance().Init(DefaultScenario().floors, cars);
    bool firstFrame = true;
    // A day at 60 frames a second has about 110,000 frames.
    for (int frame = 0; frame < 200'000 && simulation.RunFrame(); ++frame) {
        if (firstFrame) {
            // An answer 15 seconds late puts the first frame 300 seconds after dayStart. The
            // tolerance leaves room for the length of the frame itself, about 0.33 simulated
            // seconds at 60 frames a second.
            EXPECT_NEAR(simulation.GetSimTime(),
                        DefaultScenario().dayStart +
                            20.0F * static_cast<float>(pace.promptDelay + pace.frameCost) / Second,
                        0.5F);
            firstFrame = false;
        }
        ExpectCarsSound(Building::GetInstance());
        // A failed ASSERT leaves only ExpectCarsSound, so the test has to stop itself here or it
        // would go on through the remaining frames.
        if (HasFatalFailure()) {
            return;
        }
    }
    // The loop also ends when it runs out of frames; this tells a finished day from one that was
    // cut off.
    EXPECT_GT(simulation.GetSimTime(), DefaultScenario().dayEnd);

    const ActorRegistry& registry = ActorRegistry::GetInstance();
    // The next id less one is the number of ids handed out, so this fails if an actor was dropped
    // from the registry or counted twice.
    EXPECT_EQ(static_cast<ActorId>(registry.GetCount()),
              ActorSpawner::GetInstance().GetNextActorId() - 1);
    EXPECT_GT(registry.GetEmployeeCount(), 300U);
    EXPECT_GT(registry.GetCustomerCount(), 90U);
    std::ostringstream countLine;
    registry.DrawCount(countLine);
    EXPECT_EQ(countLine.str(), "Actors In System: " + std::to_string(registry.GetCount()) + "\n");

    std::size_t boundUpstairs = 0;
    // Actors bound for floor 1 are left out of the count. As the number of records must equal
    // boundUpstairs, they may not have added a trip either.
    const auto expectArrived = [&](const Actor& actor) {
        if (actor.GetDestination() == 1) {
            return;
        }
        ++boundUpstairs;
        // Without cars nobody can leave the ground floor, so everyone is expected there whatever
        // their destination.
        const Floor* expected =
            Building::GetInstance().GetFloor(cars > 0 ? actor.GetDestination() : 1);
        EXPECT_EQ(actor.GetLocation(), expected) << "actor " << actor.GetId();
    };
    for (const Employee* employee : registry.Employees()) {
        expectArrived(*employee);
    }
    for (const Customer* customer : registry.Customers()) {
        expectArrived(*customer);
    }

    const auto& trips = ElevatorOutput::GetInstance().GetTripRecords();
    EXPECT_EQ(trips.size(), cars > 0 ? boundUpstairs : 0U);
    for (const TripRecord& trip : trips) {
        // Equal times are allowed, since two steps taken in the same frame carry the same time.
        EXPECT_LE(trip.requestTime, trip.boardTime);
        EXPECT_LE(trip.boardTime, trip.arrivalTime);
        EXPECT_EQ(trip.originFloor, 1);
        EXPECT_GE(trip.arrivalFloor, 2);
        EXPECT_LE(trip.arrivalFloor, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(CarsAndPaces, WholeDayTest,
                         ::testing::Combine(::testing::Values(0, 1, 3, 8),
                                            ::testing::ValuesIn(Paces)),
                         [](const auto& testInfo) {
                             // Gives names such as 3CarsTwoFramesPerSecond, which must differ for
                             // each pair of parameters.
                             return std::to_string(std::get<0>(testInfo.param)) + "Cars" +
                                    std::get<1>(testInfo.param).name;
                         });

// Two runs with the same seed on the same virtual clock write the same files.
class SeededRunTest : public FreshDay<> {
  protected:
    // Runs one day into a temporary folder of its own and returns both files joined, so that a
    // difference in either one shows. They are read before the folder object goes out of scope.
    static std::string Files(std::uint32_t seed) {
        TempFolder folder;
        Scenario twoCars = DefaultScenario();
        twoCars.cars = 2;
        const auto options = HeadlessDay::Options().AtFramesPerSecond(4).WithFiles(folder.Path());
        EXPECT_EQ(HeadlessDay::Run(twoCars, seed, options).status, 0);
        return folder.Read("EventLog.dat") + folder.Read("ElevatorOuput.dat");
    }
};

TEST_F(SeededRunTest, TheSameSeedGivesTheSameFilesAndAnotherSeedOthers) {
    const std::string first = Files(11);
    // Two empty results would also be equal, so the first run must be shown to have written
    // something substantial.
    EXPECT_GT(first.size(), 10000U);
    // This run follows another in the same process, so state left over from the first day would
    // show here as a difference too.
    EXPECT_EQ(Files(11), first);
    EXPECT_NE(Files(12), first);
}

}  // namespace
}  // namespace elevator
