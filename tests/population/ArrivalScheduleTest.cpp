// A period's passengers appear as a Poisson process at its demand, each incoming, outgoing or
// interfloor by its shares. Each check over many draws allows five standard deviations of the
// figure it checks, as the figure's own distribution gives them, so that a sound process fails
// about once in millions of runs and a process off by a few per cent fails every time.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "population/ArrivalSchedule.h"
#include "support/Periods.h"

namespace elevator {
namespace {

constexpr double Sigmas = 5.0;

// Within Sigmas standard deviations of `expected`, `variance` being the figure's.
void ExpectNear(double value, double expected, double variance, const char* what) {
    EXPECT_LE(std::abs(value - expected), Sigmas * std::sqrt(variance))
        << what << ": " << value << " against " << expected;
}

struct Counts {
    double passengers = 0;
    double incoming = 0;
    double outgoing = 0;
    double interfloor = 0;
    // How many appeared in each five minutes of each draw.
    std::vector<double> perFiveMinutes;
    // Interfloor passengers by the floor they go to.
    std::vector<double> interfloorTo = std::vector<double>(6, 0.0);
};

Counts Draw(const Scenario& scenario, std::uint32_t firstSeed, int draws) {
    const TrafficPeriod& period = *scenario.period;
    const auto windows = static_cast<std::size_t>(period.minutes / 5);
    Counts counts;
    for (int draw = 0; draw < draws; ++draw) {
        const ArrivalSchedule schedule =
            ArrivalSchedule::Draw(scenario, firstSeed + static_cast<std::uint32_t>(draw));
        std::vector<double> perWindow(windows, 0.0);
        SimTime last = period.start;
        for (const ArrivalSchedule::Appearance& passenger : schedule.appearances) {
            EXPECT_GE(passenger.time, last) << "in the order they appear";
            EXPECT_LT(passenger.time, period.End());
            last = passenger.time;
            ++perWindow[static_cast<std::size_t>((passenger.time - period.start) / 300.0F)];
            ++counts.passengers;
            if (passenger.origin == GroundFloorNumber) {
                ++counts.incoming;
                EXPECT_EQ(passenger.destination, scenario.TopFloor()) << "everyone works there";
            } else if (passenger.destination == GroundFloorNumber) {
                ++counts.outgoing;
                EXPECT_EQ(passenger.origin, scenario.TopFloor());
            } else {
                ++counts.interfloor;
                EXPECT_EQ(passenger.origin, scenario.TopFloor());
                ++counts.interfloorTo[static_cast<std::size_t>(passenger.destination)];
            }
        }
        counts.perFiveMinutes.insert(counts.perFiveMinutes.end(), perWindow.begin(),
                                     perWindow.end());
    }
    return counts;
}

TEST(PeriodArrivalsTest, APeriodsPassengersComeAtItsRateAndShares) {
    const Scenario lunch = PeriodDay(LunchPeriod(), 3);
    constexpr int Draws = 400;
    const Counts counts = Draw(lunch, 1, Draws);
    // 13 % of 400 people every five minutes for an hour: 624 a period, a Poisson count.
    const double expected = Draws * 0.13 * 400 * 12;
    ExpectNear(counts.passengers, expected, expected, "passengers");
    for (const auto& [count, share, what] : {std::tuple{counts.incoming, 0.45, "incoming"},
                                             std::tuple{counts.outgoing, 0.45, "outgoing"},
                                             std::tuple{counts.interfloor, 0.10, "interfloor"}}) {
        ExpectNear(count, counts.passengers * share, counts.passengers * share * (1.0 - share),
                   what);
    }
    // Each five minutes holds a Poisson count of mean 52: its variance equals its mean, as
    // arrivals spread evenly or in bursts would not give. The sample variance of n such counts
    // has a variance of about (mu + 2 mu^2) / n.
    const double mean = 52.0;
    const auto n = static_cast<double>(counts.perFiveMinutes.size());
    double sum = 0.0;
    for (const double each : counts.perFiveMinutes) {
        sum += each;
    }
    const double sampleMean = sum / n;
    double squares = 0.0;
    for (const double each : counts.perFiveMinutes) {
        squares += (each - sampleMean) * (each - sampleMean);
    }
    ExpectNear(sampleMean, mean, mean / n, "mean per five minutes");
    ExpectNear(squares / (n - 1.0), mean, (mean + 2.0 * mean * mean) / n,
               "variance per five minutes");
    // Only the top floor has people: an interfloor passenger goes from it to another upper
    // floor, each as likely.
    EXPECT_EQ(counts.interfloorTo[5], 0.0);
    for (const FloorNumber floor : {2, 3, 4}) {
        ExpectNear(counts.interfloorTo[static_cast<std::size_t>(floor)], counts.interfloor / 3.0,
                   counts.interfloor * (1.0 / 3.0) * (2.0 / 3.0), "interfloor destination");
    }
}

// Where people work on several floors, each passenger's floor is drawn in proportion to the
// people on it; an interfloor passenger's destination among the others' people.
TEST(PeriodArrivalsTest, FloorsAreDrawnInProportionToTheirPeople) {
    Scenario building =
        PeriodDay(TrafficPeriod::Of("spread", 43200.0F, 60, 13.0, 0.4, 0.3, 0.3), 3);
    building.population = {50, 150, 0, 200};
    building.employees = 400;
    constexpr int Draws = 300;
    std::vector<double> to(6, 0.0);
    std::vector<double> from(6, 0.0);
    // Interfloor passengers from floor 5, by the floor they go to.
    std::vector<double> fromTopTo(6, 0.0);
    double incoming = 0.0;
    double outgoing = 0.0;
    double fromTop = 0.0;
    for (int draw = 0; draw < Draws; ++draw) {
        for (const auto& passenger :
             ArrivalSchedule::Draw(building, 100 + static_cast<std::uint32_t>(draw)).appearances) {
            if (passenger.origin == GroundFloorNumber) {
                ++incoming;
                ++to[static_cast<std::size_t>(passenger.destination)];
            } else if (passenger.destination == GroundFloorNumber) {
                ++outgoing;
                ++from[static_cast<std::size_t>(passenger.origin)];
            } else if (passenger.origin == 5) {
                ++fromTop;
                ++fromTopTo[static_cast<std::size_t>(passenger.destination)];
            }
        }
    }
    EXPECT_EQ(to[4] + from[4] + fromTopTo[4], 0.0) << "nobody works on floor 4";
    for (const auto& [floor, share] :
         {std::pair{2, 0.125}, std::pair{3, 0.375}, std::pair{5, 0.5}}) {
        const auto at = static_cast<std::size_t>(floor);
        ExpectNear(to[at], incoming * share, incoming * share * (1.0 - share), "incoming to");
        ExpectNear(from[at], outgoing * share, outgoing * share * (1.0 - share), "outgoing from");
    }
    EXPECT_EQ(fromTopTo[5], 0.0) << "not to its own floor";
    // From floor 5 the others' 200 people: 50 on floor 2, 150 on floor 3.
    ExpectNear(fromTopTo[2], fromTop * 0.25, fromTop * 0.25 * 0.75, "interfloor to floor 2");
}

// Where only one upper floor has people, an interfloor passenger goes from it to each other
// upper floor alike, never to its own.
TEST(PeriodArrivalsTest, FromTheOnlyPeopledFloorEveryOtherFloorIsAsLikely) {
    for (const FloorNumber peopled : {2, 3, 5}) {
        Scenario building =
            PeriodDay(TrafficPeriod::Of("between", 43200.0F, 60, 13.0, 0.0, 0.0, 1.0), 3);
        building.population = {0, 0, 0, 0};
        building.population[static_cast<std::size_t>(peopled - 2)] = 400;
        std::vector<double> to(6, 0.0);
        double interfloor = 0.0;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            for (const auto& passenger : ArrivalSchedule::Draw(building, seed).appearances) {
                EXPECT_EQ(passenger.origin, peopled);
                ++interfloor;
                ++to[static_cast<std::size_t>(passenger.destination)];
            }
        }
        EXPECT_EQ(to[static_cast<std::size_t>(peopled)], 0.0) << "not to its own floor " << peopled;
        for (FloorNumber floor = 2; floor <= 5; ++floor) {
            if (floor != peopled) {
                ExpectNear(to[static_cast<std::size_t>(floor)], interfloor / 3.0,
                           interfloor * (1.0 / 3.0) * (2.0 / 3.0), "to another floor");
            }
        }
    }
}

// The wait from the period's start to its first passenger is a gap like any other between
// passengers (the stream has no memory): 300 s / 52 on average at lunch, not none.
TEST(PeriodArrivalsTest, TheFirstPassengerComesAfterAGapFromThePeriodsStart) {
    const Scenario lunch = PeriodDay(LunchPeriod(), 3);
    constexpr int Draws = 400;
    const double meanGap = 300.0 / 52.0;
    double waited = 0.0;
    for (std::uint32_t seed = 1; seed <= Draws; ++seed) {
        const ArrivalSchedule schedule = ArrivalSchedule::Draw(lunch, seed);
        ASSERT_FALSE(schedule.appearances.empty());
        waited += schedule.appearances.front().time - lunch.period->start;
    }
    // An exponential wait's variance is its mean squared.
    ExpectNear(waited / Draws, meanGap, meanGap * meanGap / Draws, "the first passenger's wait");
}

TEST(PeriodArrivalsTest, APeriodDrawsFromASeedOfItsOwnTheSameEveryTime) {
    const Scenario lunch = PeriodDay(LunchPeriod(), 3);
    EXPECT_EQ(ArrivalSchedule::Draw(lunch, 7).appearances,
              ArrivalSchedule::Draw(lunch, 7).appearances);
    EXPECT_NE(ArrivalSchedule::Draw(lunch, 7).appearances,
              ArrivalSchedule::Draw(lunch, 8).appearances);
    // Another period of the same seed draws apart from it.
    TrafficPeriod renamed = LunchPeriod();
    renamed.name = "midday";
    EXPECT_NE(ArrivalSchedule::Draw(PeriodDay(renamed, 3), 7).appearances,
              ArrivalSchedule::Draw(lunch, 7).appearances);
    // And the period brings no rush.
    EXPECT_TRUE(ArrivalSchedule::Draw(lunch, 7).employeesPerMinute.empty());
}

}  // namespace
}  // namespace elevator
