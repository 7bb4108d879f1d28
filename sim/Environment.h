#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "common/SimTypes.h"

namespace elevator {

struct ArrivalSchedule;
class Clock;
class DayObserver;

// What a run is connected to. The program sets the real clock, the process's standard streams,
// the working directory and a random seed; tests, benchmarks and the report tool set a virtual
// clock, string streams, a temporary folder or no files, and a fixed seed. Nothing here is
// owned: each pointer must outlive the run that uses it.
struct Environment {
    Clock* clock = nullptr;
    std::istream* input = nullptr;
    // No console: no prompt, no "Delta Time: " lines and no screens.
    std::ostream* console = nullptr;
    // No error stream: messages about the prompt and the output files are dropped.
    std::ostream* errors = nullptr;
    // The folder that receives the two output files; none: no file is opened at all.
    std::optional<std::filesystem::path> outputFolder;
    // The random engine's seed; none: one value from std::random_device.
    std::optional<std::uint32_t> seed;
    // The rush's schedule and engine, already drawn for the day's seed and scenario, which then
    // stands in for the seed; none: the day draws its own. Not owned.
    const ArrivalSchedule* arrivals = nullptr;
    // With no console and a clock that tells its frames in advance, the frames in which nothing
    // can happen but the counting down of timers are passed at once, with exactly the figures
    // that running each of them gives. Off: every frame runs in full.
    bool skipQuietFrames = true;
    // Sees the day's arrivals, rides and frames; none: nobody looks. Not owned.
    DayObserver* observer = nullptr;
    // Whether the shell's signals end, suspend and continue the day cleanly once it has
    // started (see SignalGuard).
    bool handleSignals = false;
    // For a day that does not follow the signals itself: asked after every frame, and once it
    // says so the day ends there, before its time. None: the day runs to its end.
    std::function<bool()> stopRequested{};
    // The descriptor the input is read from; when it is a terminal, its echo and line editing
    // are off for the day (see TerminalMode). None: the terminal is left alone.
    std::optional<int> inputTerminal;
};

}  // namespace elevator
