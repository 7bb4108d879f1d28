#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "report/cli/ReportOptions.h"
#include "report/study/CarCountStudy.h"

namespace elevator {
namespace {

// The study the report runs for these options, its design drawn from the inputs' axes as the
// report draws it.
CarCountStudy::Plan PlanFor(std::vector<std::string_view> arguments) {
    return ReportOptions::Parse(arguments).options->StudyPlan();
}

// Every car count of a study, on `threads` worker threads; the rows are the same whatever
// their number. Compare the times of one thread and of several, in one run.
void Study(benchmark::State& state, const CarCountStudy::Plan& plan) {
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CarCountStudy::Run(plan, threads));
    }
    state.counters["threads"] = threads;
}

// The report's default: 8 car counts of 10 days each.
void StudyOfEightCountsTenDays(benchmark::State& state) { Study(state, PlanFor({})); }
BENCHMARK(StudyOfEightCountsTenDays)
    ->Arg(1)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// `--cars 1-20 --days 100`: 2,000 days.
void StudyOfTwentyCountsHundredDays(benchmark::State& state) {
    Study(state, PlanFor({"--cars", "1-20", "--days", "100"}));
}
BENCHMARK(StudyOfTwentyCountsHundredDays)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A population sweep: one design grid of five populations (1,200 days), on every hardware
// thread.
void PopulationSweep(benchmark::State& state) {
    Study(state,
          PlanFor({"--cars", "1-12", "--days", "20", "--employees", "400,1000,2000,5000,10000"}));
}
BENCHMARK(PopulationSweep)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A design grid: 24 scenarios of 12 car counts (5,760 days).
void DesignGrid(benchmark::State& state) {
    Study(state, PlanFor({"--cars", "1-12", "--capacity", "8,13,16", "--floor-time", "10,15",
                          "--employees", "200,400,800,1600", "--days", "20"}));
}
BENCHMARK(DesignGrid)
    ->Arg(1)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Which input moves the answer most: the base and ten steps of 12 car counts (2,640 days).
void Sensitivity(benchmark::State& state) {
    Study(state, PlanFor({"--sensitivity", "--cars", "1-12", "--days", "20"}));
}
BENCHMARK(Sensitivity)
    ->Arg(static_cast<std::int64_t>(ReportOptions::DefaultJobs()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Many days of the program's building with 3 cars: the study keeps what it needs of them (the
// pooled waits among it) in memory that does not grow with the days. The counter is the
// process's peak resident memory so far, in MB: run on its own
// (--benchmark_filter=ManyDaysOfOneCarCount), 1,000, 10,000 and 100,000 days in turn, it stays
// flat.
void ManyDaysOfOneCarCount(benchmark::State& state) {
    CarCountStudy::Plan plan = PlanFor({"--cars", "3"});
    plan.days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CarCountStudy::Run(plan, ReportOptions::DefaultJobs()));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["days"] = static_cast<double>(plan.days);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(ManyDaysOfOneCarCount)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace elevator
