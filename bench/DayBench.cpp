#include <benchmark/benchmark.h>

#include <cstdint>

#include "population/ArrivalSchedule.h"
#include "report/study/CarCountStudy.h"
#include "statistics/StudentT.h"

namespace elevator {
namespace {

constexpr std::uint32_t Seed = 2026;

// The days that the engine's cost is judged on besides the program's own, as a study runs them
// (their rush drawn already): the program's day with 4 s doors and a 1 s transfer, and a
// building of 20 floors whose employees all work on the top one, of 400 and 2,000 people.
// Compare with WholeDay of the same cars, in one run, or by instruction counts.
void DayOfABuilding(benchmark::State& state) {
    Scenario scenario = DefaultScenario();
    scenario.cars = state.range(0);
    scenario.floors = state.range(1);
    scenario.employees = state.range(2);
    if (state.range(3) != 0) {
        scenario.doorTime = 4.0F;
        scenario.transferTime = 1.0F;
    }
    const ArrivalSchedule schedule = ArrivalSchedule::Draw(scenario, Seed);
    double trips = 0.0;
    for (auto _ : state) {
        const DayFigures figures = CarCountStudy::RunDay(scenario, Seed, 60, &schedule);
        trips += figures[DayFigure::Trips].value_or(0.0);
    }
    state.counters["trips/day"] = benchmark::Counter(trips, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DayOfABuilding)
    ->ArgNames({"cars", "floors", "employees", "doorsAndTransfers"})
    ->Args({3, 5, 400, 1})
    ->Args({20, 5, 400, 1})
    ->Args({3, 20, 400, 0})
    ->Args({3, 20, 2000, 0})
    ->Args({8, 20, 2000, 0})
    ->Unit(benchmark::kMillisecond);

// An hour of lunchtime traffic on the program's building, its passengers drawn already, as a
// study runs a period: 13 % of the 400 employees every five minutes, 45 % coming in, 45 % going
// out and 10 % between floors, the day ending when the last has arrived. Its cost per event is
// judged against WholeDay's of the same cars, in one run or by instruction counts.
void HourOfLunch(benchmark::State& state) {
    Scenario scenario = DefaultScenario();
    scenario.cars = state.range(0);
    TrafficPeriod lunch;
    lunch.name = "lunch";
    lunch.start = 12.0F * 3600.0F;
    lunch.minutes = 60;
    lunch.demandPercent = 13.0;
    lunch.incoming = 0.45;
    lunch.outgoing = 0.45;
    lunch.interfloor = 0.10;
    scenario.SetPeriod(lunch);
    const ArrivalSchedule schedule = ArrivalSchedule::Draw(scenario, Seed);
    double trips = 0.0;
    for (auto _ : state) {
        const DayFigures figures = CarCountStudy::RunDay(scenario, Seed, 60, &schedule);
        trips += figures[DayFigure::Trips].value_or(0.0);
    }
    state.counters["trips/day"] = benchmark::Counter(trips, benchmark::Counter::kAvgIterations);
}
BENCHMARK(HourOfLunch)
    ->ArgName("cars")
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond);

// The end of a study gives every figure of every row its interval, each of a mean over the
// days: Student's t of the same number of days, asked for again and again.
void StudentTOfTwentyDays(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(StudentT::HalfWidth95(20, 1.0));
    }
}
BENCHMARK(StudentTOfTwentyDays);

}  // namespace
}  // namespace elevator
