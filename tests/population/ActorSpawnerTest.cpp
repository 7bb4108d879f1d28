#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "population/ActorRegistry.h"
#include "population/ActorSpawner.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "sim/Simulation.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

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

    static std::size_t Scheduled() {
        const auto& arrivals = Arrivals();
        return static_cast<std::size_t>(std::accumulate(arrivals.begin(), arrivals.end(), 0));
    }

    static const std::array<std::int32_t, ActorSpawner::Slots>& Arrivals() {
        return ActorSpawner::GetInstance().GetEmployeeArrivals();
    }

    static std::size_t Employees() { return ActorRegistry::GetInstance().GetEmployees().size(); }
    static std::size_t Customers() { return ActorRegistry::GetInstance().GetCustomers().size(); }
};

TEST_F(ActorSpawnerTest, TheScheduleHoldsTheDrawsThatFallInTheHalfHour) {
    const auto& arrivals = Arrivals();
    EXPECT_LE(Scheduled(), 401U);
    EXPECT_GE(Scheduled(), 398U) << "draws of 30 or more are rare";
    EXPECT_GT(arrivals[15] + arrivals[16], arrivals[1] + arrivals[29]) << "the rush peaks mid-way";
}

// A day's first frame may come late (a slow answer at the prompt, a stopped process): it brings
// the employees of its own minute and of every minute before it, ids 1 up, and none twice.
TEST_F(ActorSpawnerTest, AFirstFrameBringsEveryMinuteUpToItsOwn) {
    constexpr std::size_t None = ActorSpawner::Slots;
    const struct {
        SimTime time;
        std::size_t lastMinute;
    } cases[] = {
        {27000.0F - CountStep, None},
        {27000.0F, 0},
        {27060.0F - CountStep, 0},
        {27060.0F, 1},
        {27900.0F, 15},
        {28800.0F - CountStep, 29},
        {28800.0F, 29},
        {61200.0F, 29},
        {63200.0F, 29},
    };
    for (const auto& c : cases) {
        StartDayWithBuilding(Seed);
        const auto before = Arrivals();
        RunFrameAt(c.time);
        auto expected = before;
        std::size_t due = 0;
        for (std::size_t minute = 0; c.lastMinute != None && minute <= c.lastMinute; ++minute) {
            due += static_cast<std::size_t>(before[minute]);
            expected[minute] = 0;
        }
        EXPECT_EQ(Arrivals(), expected) << c.time;
        ASSERT_EQ(Employees(), due) << c.time;
        if (due > 0) {
            EXPECT_EQ(ActorRegistry::GetInstance().GetEmployees().rbegin()->first,
                      static_cast<ActorId>(due))
                << c.time;
        }
        const SimTime next = c.time + MinFrameStep;
        const bool entersMinuteOne = c.time < 27060.0F && next >= 27060.0F;
        RunFrameAt(next);
        EXPECT_EQ(Employees() - due, entersMinuteOne ? static_cast<std::size_t>(before[1]) : 0U)
            << "the next frame brings only a minute it enters: " << c.time;
    }
}

TEST_F(ActorSpawnerTest, AMinuteWithoutAFrameStillBringsItsEmployeesInTheNextFrame) {
    RunFrameAt(27000.0F);
    const auto afterMinuteZero = Arrivals();
    RunFrameAt(27120.0F);  // a step of 120 s passes over minute 1
    EXPECT_EQ(Arrivals()[1], 0);
    EXPECT_EQ(Employees(), static_cast<std::size_t>(afterMinuteZero[1]) + afterMinuteZero[2]);
}

TEST_F(ActorSpawnerTest, NoCustomerArrivesOutsideTheirWindow) {
    for (const SimTime time : {27000.0F - CountStep, 28800.0F - CountStep, 61200.0F, 63200.0F}) {
        StartDayWithBuilding(Seed);
        RunFrameAt(time);
        EXPECT_EQ(Customers(), 0U) << time;
        EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(),
                  ActorSpawner::CustomerInterval)
            << time;
    }
}

TEST_F(ActorSpawnerTest, EightOClockBringsNoEmployeeButStartsTheCustomerCountdown) {
    RunFrameAt(28800.0F - MinFrameStep);
    const std::size_t lastMinute = Employees();
    RunFrameAt(28800.0F);
    EXPECT_EQ(Employees(), lastMinute);
    EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(),
              ActorSpawner::CustomerInterval - MinFrameStep);
    RunFrameAt(61200.0F - 2.0F * MinFrameStep);  // a long step: a customer, the countdown set again
    RunFrameAt(61200.0F - MinFrameStep);
    RunFrameAt(61200.0F);
    EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(),
              ActorSpawner::CustomerInterval - MinFrameStep)
        << "the countdown stops with the window";
}

TEST_F(ActorSpawnerTest, AtMostFourHundredEmployeesThenCustomersContinueTheIds) {
    // A day whose 401 draws all fall in the half hour, so that the cap stops the last one.
    for (std::uint32_t seed = 1; Scheduled() != 401U; ++seed) {
        StartDayWithBuilding(seed);
    }
    for (SimTime time = 27000.0F; time < 28800.0F; time += 60.0F) {
        RunFrameAt(time);
    }
    ASSERT_EQ(Employees(), 400U);
    EXPECT_EQ(ActorRegistry::GetInstance().GetEmployees().rbegin()->first, 400);
    RunFrameAt(29100.0F);
    ASSERT_EQ(Customers(), 1U);
    EXPECT_EQ(ActorRegistry::GetInstance().GetCustomers().begin()->first, 401);
}

TEST_F(ActorSpawnerTest, ALongStepStillBringsOneCustomer) {
    RunFrameAt(28800.0F);
    const std::size_t before = Customers();
    RunFrameAt(29700.0F);  // 900 s: three intervals
    EXPECT_EQ(Customers(), before + 1);
    EXPECT_EQ(ActorSpawner::GetInstance().GetCustomerCountdown(), ActorSpawner::CustomerInterval);
}

TEST_F(ActorSpawnerTest, CustomersComeEveryFiveMinutesWithDrawnFloorsAndVisits) {
    RunFrameAt(28800.0F - MinFrameStep);
    RunFrameAt(28800.0F);
    std::vector<SimTime> arrivals;
    for (SimTime time = 28800.0F + 0.625F; time < 61200.0F; time += 0.625F) {
        const std::size_t before = Customers();
        RunFrameAt(time);
        if (Customers() != before) {
            arrivals.push_back(time);
        }
    }
    ASSERT_GE(arrivals.size(), 100U);
    EXPECT_LE(arrivals.size(), 108U);
    EXPECT_NEAR(arrivals.front(), 29100.0F, 1.0F);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 300.0F);
    }
    std::vector<int> byFloor(6, 0);
    for (const auto& [id, customer] : ActorRegistry::GetInstance().GetCustomers()) {
        ASSERT_GE(customer->GetDestination(), 1);
        ASSERT_LE(customer->GetDestination(), 5);
        ++byFloor[static_cast<std::size_t>(customer->GetDestination())];
        EXPECT_GE(customer->GetVisitTimeRemaining(), ActorSpawner::ShortestVisit);
        EXPECT_LE(customer->GetVisitTimeRemaining(), ActorSpawner::LongestVisit);
    }
    for (FloorNumber floor = 1; floor <= 5; ++floor) {
        EXPECT_GT(byFloor[static_cast<std::size_t>(floor)], 0) << "floor " << floor;
    }
    EXPECT_EQ(FloorAt(1).GetUpQueue().size(),
              Employees() + arrivals.size() - static_cast<std::size_t>(byFloor[1]))
        << "a customer bound for the ground floor joins no queue";
}

TEST_F(ActorSpawnerTest, TheSeedDecidesTheSchedule) {
    StartDayWithBuilding(7);
    const auto first = Arrivals();
    StartDayWithBuilding(7);
    EXPECT_EQ(Arrivals(), first);
    StartDayWithBuilding(8);
    EXPECT_NE(Arrivals(), first);
}

}  // namespace
}  // namespace elevator
