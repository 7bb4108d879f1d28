#include <benchmark/benchmark.h>

#include <algorithm>
#include <ostream>
#include <streambuf>

#include "AllocationCounter.h"
#include "BenchWorld.h"
#include "population/ActorRegistry.h"
#include "population/ArrivalSchedule.h"
#include "report/study/CarCountStudy.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"

namespace elevator {
namespace {

constexpr float RushPeak = 27900.0F;     // 07:45, when most employees arrive
constexpr float RushPeakEnd = 28200.0F;  // 07:50

// A whole headless day, 60 frames a second, no screen and no files, of `cars` cars and
// `employees` employees, its rush either drawn by the day itself or given already drawn, as
// the days of a study share it. The allocations per day show that memory grows only with the
// people and their trips.
void WholeDay(benchmark::State& state) {
    Scenario scenario = DefaultScenario();
    scenario.cars = state.range(0);
    scenario.employees = state.range(1);
    const bool scheduleGiven = state.range(2) != 0;
    const ArrivalSchedule schedule = ArrivalSchedule::Draw(scenario, BenchWorld::Seed);
    std::size_t allocations = 0;
    std::size_t trips = 0;
    std::size_t people = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        const DayFigures figures = CarCountStudy::RunDay(scenario, BenchWorld::Seed, 60,
                                                         scheduleGiven ? &schedule : nullptr);
        allocations += AllocationCounter::Count() - before;
        trips += static_cast<std::size_t>(figures[DayFigure::Trips].value_or(0.0));
        people += figures.people;
    }
    state.counters["allocations/day"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["trips/day"] =
        benchmark::Counter(static_cast<double>(trips), benchmark::Counter::kAvgIterations);
    state.counters["people/day"] =
        benchmark::Counter(static_cast<double>(people), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeDay)
    ->ArgNames({"cars", "employees", "scheduleGiven"})
    ->Args({1, 400, 0})
    ->Args({3, 400, 0})
    ->Args({3, 400, 1})
    ->Args({8, 400, 0})
    ->Args({20, 400, 0})
    ->Args({20, 400, 1})
    ->Args({3, 1000, 1})
    ->Args({3, 2000, 1})
    ->Args({3, 5000, 1})
    ->Args({3, 10000, 1})
    ->Args({3, 10000, 0})
    ->Unit(benchmark::kMillisecond);

// The events of a day: each person's arrival, boarding and stepping out, and each car's
// reaching a floor, setting off and stopping, as the day's trace has them.
std::size_t EventsOf(const DayResult& day) {
    std::size_t events = day.people.size() + 2 * day.trips.size();
    for (const auto& car : day.trace->carFloors) {
        events += car.size();
    }
    return events;
}

// A whole headless day of a building of `floors` floors and `employees` people spread evenly
// over the floors above the ground floor (the program's own building, its rush all bound for
// the top floor, where that is 5 floors and 400 people), with `cars` cars: its cost per event.
// A taller building has more events a ride (more stops, more floors passed), not a dearer
// event. Instruction counts of RunDay under callgrind compare the buildings without the
// machine's noise (see README).
void WholeDayOfABuilding(benchmark::State& state) {
    Scenario scenario = DefaultScenario();
    scenario.floors = state.range(0);
    scenario.employees = state.range(1);
    scenario.cars = state.range(2);
    if (scenario.floors != DefaultScenario().floors || scenario.employees != 400) {
        const std::int64_t floorsAbove = scenario.floors - 1;
        for (std::int64_t floor = 0; floor < floorsAbove; ++floor) {
            scenario.population.push_back(scenario.employees / floorsAbove +
                                          (floor < scenario.employees % floorsAbove ? 1 : 0));
        }
    }
    const ArrivalSchedule schedule = ArrivalSchedule::Draw(scenario, BenchWorld::Seed);
    // The same day traced, to count its events.
    const std::size_t events = EventsOf(HeadlessDay::Run(
        scenario, BenchWorld::Seed,
        HeadlessDay::Options().WithArrivals(schedule).Tracing(scenario.dayEnd + 60.0F)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CarCountStudy::RunDay(scenario, BenchWorld::Seed, 60, &schedule));
    }
    state.counters["events/day"] = static_cast<double>(events);
    state.counters["time/event"] = benchmark::Counter(
        static_cast<double>(events),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeDayOfABuilding)
    ->ArgNames({"floors", "employees", "cars"})
    ->Args({5, 400, 3})
    ->Args({5, 400, 8})
    ->Args({20, 2000, 3})
    ->Args({20, 2000, 8})
    ->Unit(benchmark::kMillisecond);

// One frame at the height of the rush: arrivals, dispatch and every car, no screen. New
// actors are allocated, so allocations are counted only in frames in which nobody arrives.
void FrameAtTheRushPeak(benchmark::State& state) {
    BenchWorld world;
    world.StartDay(3);
    world.RunUntil(RushPeak);
    std::size_t allocations = 0;
    std::size_t framesWithoutArrivals = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        const std::size_t actors = ActorRegistry::GetInstance().GetCount();
        Simulation::GetInstance().RunFrame();
        if (ActorRegistry::GetInstance().GetCount() == actors) {
            allocations += AllocationCounter::Count() - before;
            ++framesWithoutArrivals;
        }
        if (Simulation::GetInstance().GetSimTime() >= RushPeakEnd) {
            state.PauseTiming();
            world.StartDay(3);
            world.RunUntil(RushPeak);
            state.ResumeTiming();
        }
    }
    state.counters["allocations/frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<std::size_t>(framesWithoutArrivals, 1));
}
BENCHMARK(FrameAtTheRushPeak);

// A console that only counts what reaches it.
class CountingBuffer final : public std::streambuf {
  public:
    std::size_t bytes = 0;

  protected:
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
};

// One screen of eight cars drawn and written to a console that keeps nothing of it.
void RenderEightCars(benchmark::State& state) {
    CountingBuffer counting;
    std::ostream console(&counting);
    BenchWorld world(&console);
    world.StartDay(8);
    world.RunUntil(RushPeak);
    Simulation::GetInstance().Render();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        Simulation::GetInstance().Render();
        allocations += AllocationCounter::Count() - before;
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["bytes/frame"] =
        benchmark::Counter(static_cast<double>(counting.bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RenderEightCars);

}  // namespace
}  // namespace elevator
