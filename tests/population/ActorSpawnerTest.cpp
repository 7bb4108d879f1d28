#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "population/ActorRegistry.h"
#include "population/ActorSpawner.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "sim/Simulation.h"
#include "support/ActorSpawnerTestPeer.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

constexpr Scenario Default = DefaultScenario();
constexpr auto Minutes = static_cast<std::size_t>(Default.rushMinutes);

using Schedule = std::vector<std::int32_t>;

// The day's random stream as the arrivals must draw it from a seeded std::mt19937: first 401
// Poisson draws of mean 16, each the minute of the half hour of one employee (30 or more is
// dropped); then, for each customer in turn, its floor from 1 to 5 and its visit from 900 to
// 2700 seconds.
class ReferenceStream {
  public:
    struct CustomerDraw {
        FloorNumber destination;
        std::int64_t visit;
    };

    // `draws` is one more than the employees: 401 for the program's 400.
    explicit ReferenceStream(std::uint32_t seed, int draws = 401) : engine(seed) {
        std::poisson_distribution<int> minutes(16.0);
        for (int draw = 0; draw < draws; ++draw) {
            const int minute = minutes(engine);
            if (minute < 30) {
                ++schedule[static_cast<std::size_t>(minute)];
            } else {
                ++dropped;
            }
        }
    }

    CustomerDraw NextCustomer() {
        std::uniform_int_distribution<std::int64_t> floors(1, 5);
        const FloorNumber destination = floors(engine);
        std::uniform_int_distribution<std::int64_t> visits(900, 2700);
        return {destination, visits(engine)};
    }

    // The times of a steady rush of `employees` from 07:30, `percent` % of them every five
    // minutes: the gaps of a Poisson stream.
    std::vector<SimTime> SteadyTimes(int employees, double percent) {
        std::exponential_distribution<double> gap(percent / 100.0 * employees / 300.0);
        std::vector<SimTime> times;
        double time = 27000.0;
        for (int employee = 0; employee < employees; ++employee) {
            time += gap(engine);
            times.push_back(static_cast<SimTime>(time));
        }
        return times;
    }

    // The floor of the next employee of a building of these people, floor 2 first: one of them
    // drawn at random.
    FloorNumber NextEmployee(const std::vector<std::int64_t>& population) {
        std::uniform_int_distribution<std::int64_t> people(
            1, std::accumulate(population.begin(), population.end(), std::int64_t{0}));
        std::int64_t person = people(engine);
        FloorNumber floor = 2;
        for (const std::int64_t onTheFloor : population) {
            if (person <= onTheFloor) {
                break;
            }
            person -= onTheFloor;
            ++floor;
        }
        return floor;
    }

    Schedule schedule = Schedule(Minutes);
    int dropped = 0;

  private:
    std::mt19937 engine;
};

class ActorSpawnerTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BuildBuilding(0);
    }

    void StartDayWithBuilding(std::uint32_t seed) {
        StartDay(seed);
        BuildBuilding(0);
    }

    // A fresh day whose rush brings the employees of `schedule`.
    void StartDayWithSchedule(const Schedule& schedule) {
        StartDayWithBuilding(Seed);
        ActorSpawnerTestPeer::SetSchedule(ActorSpawner::GetInstance(), schedule);
    }

    // Each employee of the day is bound for the floor `reference` draws next for `population`
    // (floor 2 first): a floor's share of them near its share of the people, an empty floor's
    // none.
    static void ExpectBoundInProportion(ReferenceStream& reference,
                                        const std::vector<std::int64_t>& population) {
        std::vector<std::size_t> byFloor(population.size() + 2, 0);
        for (const Employee* employee : ActorRegistry::GetInstance().Employees()) {
            ASSERT_EQ(employee->GetDestination(), reference.NextEmployee(population))
                << "employee " << employee->GetId();
            ++byFloor[static_cast<std::size_t>(employee->GetDestination())];
        }
        const auto people = static_cast<double>(
            std::accumulate(population.begin(), population.end(), std::int64_t{0}));
        for (std::size_t floor = 2; floor < byFloor.size(); ++floor) {
            const auto onTheFloor = static_cast<double>(population[floor - 2]);
            if (onTheFloor == 0.0) {
                EXPECT_EQ(byFloor[floor], 0U) << "nobody works on floor " << floor;
            }
            EXPECT_NEAR(static_cast<double>(byFloor[floor]) / static_cast<double>(Employees()),
                        onTheFloor / people, 0.08)
                << floor;
        }
    }

    static const Schedule& Arrivals() { return ActorSpawner::GetInstance().GetEmployeeArrivals(); }
    static std::size_t Employees() { return ActorRegistry::GetInstance().GetEmployeeCount(); }
    static std::size_t Customers() { return ActorRegistry::GetInstance().GetCustomerCount(); }
};

TEST_F(ActorSpawnerTest, TheScheduleIsTheStreamsFirst401PoissonDraws) {
    // Seeds 9 and 20 draw a 29, which counts, and a draw of 30 or more, which does not.
    for (const std::uint32_t seed : {9U, 20U, 1U, Seed}) {
        const ReferenceStream reference(seed);
        if (seed == 9U || seed == 20U) {
            ASSERT_GT(reference.schedule[29], 0);
            ASSERT_GT(reference.dropped, 0);
        }
        StartDayWithBuilding(seed);
        EXPECT_EQ(Arrivals(), reference.schedule) << "seed " << seed;
    }
}

// A steady rush: exactly its employees, one by one, the gaps between them drawn from the day's
// stream as an exponential distribution of P % of them every five minutes; each comes in the
// first frame at or after its time and calls a car from that time, several due in one frame in
// the order of their times.
TEST_F(ActorSpawnerTest, ASteadyRushBringsEachEmployeeAtItsOwnTime) {
    for (const auto& [employees, percent] : {std::pair{400, 12.0}, std::pair{57, 50.0}}) {
        ReferenceStream reference(Seed, 0);
        const std::vector<SimTime> times = reference.SteadyTimes(employees, percent);
        scenario.employees = employees;
        scenario.rush = Scenario::Rush::Steady;
        scenario.steadyPercent = percent;
        StartDayWithBuilding(Seed);
        EXPECT_TRUE(Arrivals().empty()) << "no minutes: each comes at its own time";
        for (SimTime frame = 27000.0F; frame <= times.back() + 10.0F; frame += 10.0F) {
            RunFrameAt(frame);
            const auto due = static_cast<std::size_t>(
                std::upper_bound(times.begin(), times.end(), frame) - times.begin());
            ASSERT_EQ(Employees(), due) << employees << " employees at " << frame;
        }
        std::vector<const Employee*> came;
        for (const Employee* employee : ActorRegistry::GetInstance().Employees()) {
            came.push_back(employee);
        }
        ASSERT_EQ(came.size(), times.size());
        // In the order of their times (a customer of the day may come between two of them).
        for (std::size_t employee = 0; employee < came.size(); ++employee) {
            if (employee > 0) {
                EXPECT_GT(came[employee]->GetId(), came[employee - 1]->GetId());
            }
            EXPECT_EQ(came[employee]->GetTrip().requestTime, times[employee]);
        }
        // The customers draw their floors and visits after the rush's draws, from the same
        // stream.
        if (Customers() == 0) {
            RunFrameAt(29100.0F);
        }
        ASSERT_GT(Customers(), 0U);
        EXPECT_EQ(ActorRegistry::GetInstance().Customers().front()->GetDestination(),
                  reference.NextCustomer().destination);
        StartDayWithBuilding(Seed);
    }
}

// An employee due at the very time of a frame comes in that frame, not the next: of the
// stream's times, those that fall on a count of the clock are each given a frame of their own.
TEST_F(ActorSpawnerTest, ASteadyEmployeeDueAtAFramesTimeComesInThatFrame) {
    ReferenceStream reference(Seed, 0);
    const std::vector<SimTime> times = reference.SteadyTimes(400, 12.0);
    scenario.rush = Scenario::Rush::Steady;
    scenario.steadyPercent = 12.0;
    StartDayWithBuilding(Seed);
    SimTime lastFrame = 0.0F;
    std::size_t onAFrame = 0;
    for (const SimTime time : times) {
        const double counts = (static_cast<double>(time) - scenario.dayStart) / CountStep;
        if (counts != std::floor(counts) || time - lastFrame < MinFrameStep) {
            continue;
        }
        RunFrameAt(time);
        lastFrame = time;
        ++onAFrame;
        const auto due = static_cast<std::size_t>(
            std::upper_bound(times.begin(), times.end(), time) - times.begin());
        ASSERT_EQ(Employees(), due) << "at " << time;
    }
    EXPECT_GE(onAFrame, 3U) << "the seed gives times that fall on a count";
}

// A what-if population: N employees come from N + 1 draws of the same distribution, ids 1 to N
// at the most, minute by minute as drawn; the customers' ids follow theirs.
TEST_F(ActorSpawnerTest, AnotherPopulationArrivesByTheSameRule) {
    for (const int employees : {0, 1, 57, 1000, 10000}) {
        const ReferenceStream reference(Seed, employees + 1);
        scenario.employees = employees;
        StartDayWithBuilding(Seed);
        EXPECT_EQ(Arrivals(), reference.schedule) << employees;
        std::size_t expected = 0;
        for (std::size_t minute = 0; minute < Minutes; ++minute) {
            RunFrameAt(27000.0F + 60.0F * static_cast<SimTime>(minute));
            expected = std::min<std::size_t>(
                expected + static_cast<std::size_t>(reference.schedule[minute]),
                static_cast<std::size_t>(employees));
            ASSERT_EQ(Employees(), expected) << employees << " employees, minute " << minute;
        }
        if (expected > 0) {
            EXPECT_EQ(ActorRegistry::GetInstance().Employees().back()->GetId(),
                      static_cast<ActorId>(expected));
        }
        RunFrameAt(29100.0F);
        ASSERT_EQ(Customers(), 1U);
        EXPECT_EQ(ActorRegistry::GetInstance().Customers().front()->GetId(),
                  static_cast<ActorId>(expected) + 1);
    }
}

// With the people of each floor given, each employee in turn draws one of them from the stream
// after the schedule and is bound for that one's floor: a floor in proportion to its people, an
// empty one never. The customers draw on from where the employees left the stream.
TEST_F(ActorSpawnerTest, EachEmployeeIsBoundForAFloorDrawnInProportionToItsPeople) {
    const std::vector<std::int64_t> population = {100, 0, 250, 50};
    scenario.population = population;
    ReferenceStream reference(Seed);
    StartDayWithBuilding(Seed);
    for (SimTime time = 27000.0F; time < 28800.0F; time += 60.0F) {
        RunFrameAt(time);
    }
    ASSERT_EQ(Employees(), std::min<std::size_t>(400, 401 - reference.dropped));
    ExpectBoundInProportion(reference, population);
    RunFrameAt(29100.0F);
    ASSERT_EQ(Customers(), 1U);
    EXPECT_EQ(ActorRegistry::GetInstance().Customers().front()->GetDestination(),
              reference.NextCustomer().destination);
}

// A steady rush among floors of people: each employee of the stream, as they come, is bound for
// a floor drawn in proportion to its people after the stream's times, an empty floor never.
TEST_F(ActorSpawnerTest, ASteadyRushIsBoundForTheFloorsInProportionToTheirPeople) {
    const std::vector<std::int64_t> population = {100, 0, 250, 50};
    scenario.population = population;
    scenario.rush = Scenario::Rush::Steady;
    scenario.steadyPercent = 50.0;
    ReferenceStream reference(Seed, 0);
    const std::vector<SimTime> times = reference.SteadyTimes(400, 50.0);
    ASSERT_LT(times.back(), 28800.0F) << "all come before the first customer";
    StartDayWithBuilding(Seed);
    for (SimTime time = 27000.0F; time <= times.back() + 10.0F; time += 10.0F) {
        RunFrameAt(time);
    }
    ASSERT_EQ(Employees(), 400U);
    ExpectBoundInProportion(reference, population);
}

TEST_F(ActorSpawnerTest, CustomersDrawTheirFloorThenTheirVisitFromTheSameStream) {
    ReferenceStream reference(Seed);
    // Steps of 300 s: a customer in every frame of the window.
    for (SimTime time = 28500.0F; time < 61200.0F; time += 300.0F) {
        RunFrameAt(time);
    }
    ASSERT_EQ(Customers(), 108U);
    for (const Customer* customer : ActorRegistry::GetInstance().Customers()) {
        const auto expected = reference.NextCustomer();
        EXPECT_EQ(customer->GetDestination(), expected.destination)
            << "customer " << customer->GetId();
        EXPECT_EQ(customer->GetVisitTimeRemaining(), expected.visit)
            << "customer " << customer->GetId();
    }
}

// A frame may come late (a slow answer at the prompt, a stopped process): it brings the
// employees of its own minute and of every minute before it, and none twice.
TEST_F(ActorSpawnerTest, AFrameBringsEveryMinuteOfTheRushUpToItsOwn) {
    const Schedule onePerMinute(Minutes, 1);
    const struct {
        SimTime time;
        std::size_t created;           // by a first frame at this time
        std::size_t createdByTheNext;  // and by the next frame, MinFrameStep later
    } cases[] = {
        {27000.0F - CountStep, 0, 1},
        {27000.0F, 1, 1},
        {27060.0F - CountStep, 1, 2},
        {27060.0F, 2, 2},
        {27900.0F - CountStep, 15, 16},
        {27900.0F, 16, 16},
        {28800.0F - CountStep, 30, 30},
        {28800.0F, 30, 30},
        {61200.0F, 30, 30},
        {63200.0F, 30, 30},
    };
    for (const auto& c : cases) {
        StartDayWithSchedule(onePerMinute);
        RunFrameAt(c.time);
        ASSERT_EQ(Employees(), c.created) << c.time;
        if (c.created > 0) {
            EXPECT_EQ(ActorRegistry::GetInstance().Employees().back()->GetId(),
                      static_cast<ActorId>(c.created));
        }
        for (std::size_t minute = 0; minute < Minutes; ++minute) {
            EXPECT_EQ(Arrivals()[minute], minute < c.created ? 0 : 1) << c.time << " " << minute;
        }
        RunFrameAt(c.time + MinFrameStep);
        EXPECT_EQ(Employees(), c.createdByTheNext) << c.time;
    }
}

TEST_F(ActorSpawnerTest, AMinuteWithoutAFrameStillBringsItsEmployeesInTheNextFrame) {
    Schedule schedule(Minutes);
    schedule[0] = 2;
    schedule[1] = 3;
    schedule[2] = 5;
    StartDayWithSchedule(schedule);
    RunFrameAt(27000.0F);
    ASSERT_EQ(Employees(), 2U);
    RunFrameAt(27120.0F);  // a step of 120 s passes over minute 1
    EXPECT_EQ(Employees(), 10U);
}

TEST_F(ActorSpawnerTest, AtMostFourHundredEmployeesThenCustomersContinueTheIds) {
    // All 401 draws in the half hour: the cap stops the last one, and uses its count up.
    Schedule schedule(Minutes, 13);
    schedule[29] = 24;
    StartDayWithSchedule(schedule);
    for (SimTime time = 27000.0F; time < 28800.0F; time += 60.0F) {
        RunFrameAt(time);
    }
    ASSERT_EQ(Employees(), 400U);
    EXPECT_EQ(ActorRegistry::GetInstance().Employees().back()->GetId(), 400);
    EXPECT_EQ(Arrivals(), Schedule(Minutes)) << "every count is used up";
    RunFrameAt(29100.0F);
    ASSERT_EQ(Customers(), 1U);
    EXPECT_EQ(ActorRegistry::GetInstance().Customers().front()->GetId(), 401);
}

TEST_F(ActorSpawnerTest, NoCustomerArrivesOutsideTheirWindow) {
    for (const SimTime time : {27000.0F - CountStep, 28800.0F - CountStep, 61200.0F, 63200.0F}) {
        StartDayWithBuilding(Seed);
        RunFrameAt(time);
        EXPECT_EQ(Customers(), 0U) << time;
        EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(), Default.customerInterval)
            << time;
    }
}

TEST_F(ActorSpawnerTest, EightOClockBringsNoEmployeeButStartsTheCustomerCountdown) {
    RunFrameAt(28800.0F - MinFrameStep);
    const std::size_t lastMinute = Employees();
    RunFrameAt(28800.0F);
    EXPECT_EQ(Employees(), lastMinute);
    EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(),
              Default.customerInterval - MinFrameStep);
    RunFrameAt(61200.0F - 2.0F * MinFrameStep);  // a long step: a customer, the countdown set again
    RunFrameAt(61200.0F - MinFrameStep);
    RunFrameAt(61200.0F);
    EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(),
              Default.customerInterval - MinFrameStep)
        << "the countdown stops with the window";
}

TEST_F(ActorSpawnerTest, ALongStepStillBringsOneCustomer) {
    RunFrameAt(28800.0F);
    const std::size_t before = Customers();
    RunFrameAt(29700.0F);  // 900 s: three intervals
    EXPECT_EQ(Customers(), before + 1);
    EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(), Default.customerInterval);
}

// Frames of exactly 0.625 s from 08:00 count the countdown down to exactly zero in the 480th
// frame of the window, which brings the customer; nothing is carried over.
TEST_F(ActorSpawnerTest, ACustomerComesInTheFrameThatTakesTheCountdownToZero) {
    constexpr SimTime Step = 0.625F;
    RunFrameAt(28800.0F - Step);
    std::vector<SimTime> arrivals;
    std::vector<int> byFloor(6, 0);
    for (SimTime time = 28800.0F; time < 61200.0F; time += Step) {
        const std::size_t before = Customers();
        RunFrameAt(time);
        if (Customers() != before) {
            arrivals.push_back(time);
        }
    }
    ASSERT_EQ(arrivals.size(), 108U);
    EXPECT_EQ(arrivals.front(), 28800.0F + 479.0F * Step);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_EQ(arrivals[i] - arrivals[i - 1], 300.0F) << i;
    }
    for (const Customer* customer : ActorRegistry::GetInstance().Customers()) {
        ++byFloor[static_cast<std::size_t>(customer->GetDestination())];
    }
    EXPECT_EQ(FloorAt(1).GetUpQueue().size(),
              Employees() + arrivals.size() - static_cast<std::size_t>(byFloor[1]))
        << "a customer bound for the ground floor joins no queue";
}

}  // namespace
}  // namespace elevator
