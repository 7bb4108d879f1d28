#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "common/Clock.h"
#include "common/Scenario.h"
#include "sim/DayResult.h"
#include "sim/VirtualClock.h"

namespace elevator {

struct ArrivalSchedule;

// One whole day of a scenario, run as elevator-sim runs it but without its prompt (the day has
// the scenario's number of cars) and on a virtual clock that gives `framesPerSecond` frames a
// real second, each exactly FrameStep simulated seconds after the one before, its random
// engine seeded, as fast as the machine allows. By default it opens no file and draws no
// screen.
class HeadlessDay {
  public:
    struct Options {
        Options& AtFramesPerSecond(int frames);
        // Writes the two files into `folder`.
        Options& WithFiles(std::filesystem::path folder);
        // Draws every frame's screen on `screen`, which must outlive the run.
        Options& WithConsole(std::ostream& screen);
        // Runs every frame in full, even those the day would pass over at once.
        Options& FrameByFrame();
        // `look` sees the finished world before it is torn down (for tests of the world).
        Options& Inspecting(std::function<void()> look);
        // The rush as already drawn for this seed and scenario (see ArrivalSchedule), which must
        // outlive the run.
        Options& WithArrivals(const ArrivalSchedule& schedule);
        // Keeps the day's trace up to `until` (see DayResult::Trace).
        Options& Tracing(SimTime until);
        // Ends the day after the first frame at which `stop` says so, cut short (see
        // DayResult::cutShort); it is asked after every frame.
        Options& StoppingWhen(std::function<bool()> stop);

        int framesPerSecond = MaxFramesPerSecond;
        std::optional<std::filesystem::path> filesFolder;
        std::ostream* console = nullptr;
        bool frameByFrame = false;
        std::function<void()> inspect;
        const ArrivalSchedule* arrivals = nullptr;
        std::optional<SimTime> traceUntil;
        std::function<bool()> stopRequested;
    };

    // The simulated seconds of one frame at `framesPerSecond`: the float nearest 20 / rate, so
    // that a floor whose time is a whole number of frames takes those frames, and frame n
    // comes n such steps after the start. At the program's own pace the day keeps the clock
    // of elevator-sim, a nanosecond clock read every 1/60 s rounded up to the nanosecond, whose
    // step is a little shorter (0.33333331 s): a day on the nearest step changes some figures
    // in their last decimal, and the program's day stays the report's.
    static float FrameStep(int framesPerSecond);
    // The day's virtual clock at `framesPerSecond`, which gives frames FrameStep apart.
    static VirtualClock ClockAt(int framesPerSecond);

    static DayResult Run(const Scenario& scenario, std::uint32_t seed, const Options& options);
    static DayResult Run(const Scenario& scenario, std::uint32_t seed);
};

}  // namespace elevator
