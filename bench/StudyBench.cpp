#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "report/cli/ReportOptions.h"
#include "report/study/CarCountStudy.h"

namespace elevator {
namespace {

// Every car count of a study, on `threads` worker threads; the rows are the same whatever
// their number. Compare the times of one thread and of several, in one run.
void Study(benchmark::State& state, const CarCountStudy::Plan& plan) {
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CarCountStudy::Run(plan, threads));
    }
    state.counters["threads"] = threads;
}

std::vector<std::int64_t> CarsFrom1To(std::int64_t last) {
    std::vector<std::int64_t> cars;
    for (std::int64_t count = 1; count <= last; ++count) {
        cars.push_back(count);
    }
    return cars;
}

// The report's default: 8 car counts of 10 days each.
void StudyOfEightCountsTenDays(benchmark::State& state) {
    Study(state, {CarsFrom1To(8), 10, 1, 60});
}
BENCHMARK(StudyOfEightCountsTenDays)
    ->Arg(1)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// `--cars 1-20 --days 100`: 2,000 days.
void StudyOfTwentyCountsHundredDays(benchmark::State& state) {
    Study(state, {CarsFrom1To(20), 100, 1, 60});
}
BENCHMARK(StudyOfTwentyCountsHundredDays)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A population sweep, as `--cars 1-12 --days 20 --employees 400,1000,2000,5000,10000` runs it:
// one design grid of five populations (1,200 days), on every hardware thread.
void PopulationSweep(benchmark::State& state) {
    CarCountStudy::Plan plan{CarsFrom1To(12), 20, 1, 60};
    plan.scenarios.clear();
    for (const std::int64_t employees : {400, 1000, 2000, 5000, 10000}) {
        plan.scenarios.push_back(DefaultScenario());
        plan.scenarios.back().employees = employees;
    }
    Study(state, plan);
}
BENCHMARK(PopulationSweep)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A design grid: `--cars 1-12 --capacity 8,13,16 --floor-time 10,15 --employees
// 200,400,800,1600 --days 20`, 24 scenarios of 12 car counts (5,760 days).
void DesignGrid(benchmark::State& state) {
    CarCountStudy::Plan plan{CarsFrom1To(12), 20, 1, 60};
    plan.scenarios.clear();
    for (const std::int64_t capacity : {8, 13, 16}) {
        for (const float floorTime : {10.0F, 15.0F}) {
            for (const std::int64_t employees : {200, 400, 800, 1600}) {
                Scenario scenario = DefaultScenario();
                scenario.carCapacity = capacity;
                scenario.floorTravelTime = floorTime;
                scenario.employees = employees;
                plan.scenarios.push_back(scenario);
            }
        }
    }
    Study(state, plan);
}
BENCHMARK(DesignGrid)
    ->Arg(1)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace elevator
