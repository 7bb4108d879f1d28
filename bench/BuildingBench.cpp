#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchWorld.h"
#include "building/Building.h"
#include "population/ActorSpawner.h"
#include "sim/ElevatorOutput.h"

namespace elevator {
namespace {

constexpr float FrameStep = 20.0F / 60.0F;
constexpr int FramesPerSetting = 600;

// The morning's worst moment: the whole rush of 400 employees at the ground floor at once and
// eight cars that have been at it for a minute, loading, moving and unloading.
void SetTheRushHour(BenchWorld& world) {
    world.StartDay(8);
    ElevatorOutput::GetInstance();  // made on the first trip of a day; not part of a frame
    for (int employee = 0; employee < 400; ++employee) {
        ActorSpawner::GetInstance().SpawnEmployee(5);
    }
    for (int frame = 0; frame < 180; ++frame) {
        Building::GetInstance().Update(FrameStep);
    }
}

void DispatchAtTheRushHour(benchmark::State& state) {
    BenchWorld world;
    SetTheRushHour(world);
    int frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        Building::GetInstance().Update(FrameStep);
        allocations += AllocationCounter::Count() - before;
        if (++frames == FramesPerSetting) {
            state.PauseTiming();
            SetTheRushHour(world);
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DispatchAtTheRushHour);

}  // namespace
}  // namespace elevator
