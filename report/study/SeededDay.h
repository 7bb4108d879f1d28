#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "sim/Simulation.h"

namespace elevator {

// One whole day run through Simulation::Run as elevator-sim runs it, but on a virtual clock
// that gives `framesPerSecond` frames per real second (the answer to the prompt comes at
// once), with its random engine seeded, as fast as the machine allows. By default it opens no
// file and draws no screen.
class SeededDay {
  public:
    SeededDay(std::int64_t cars, std::uint32_t seed,
              int framesPerSecond = Simulation::MaxFramesPerSecond);

    // Writes the two files into `folder`.
    SeededDay& WithFiles(std::filesystem::path folder);

    // Draws every frame's screen on `console`, which must outlive Run.
    SeededDay& WithConsole(std::ostream& console);

    // Runs every frame in full, even those a headless day passes over at once.
    SeededDay& FrameByFrame();

    // A morning rush of `employees` instead of the program's.
    SeededDay& WithEmployees(std::int64_t employees);

    // Lets `observer`, which must outlive Run, see every frame end.
    SeededDay& WithObserver(FrameObserver& observer);

    // Runs the day; `inspect`, if set, sees the finished world before it is torn down.
    // Returns Run's exit status.
    int Run(const std::function<void()>& inspect = {}) const;

  private:
    std::int64_t carCount;
    std::uint32_t daySeed;
    int frameRate;
    std::optional<std::filesystem::path> outputFolder;
    std::ostream* screenConsole = nullptr;
    bool skipQuietFrames = true;
    std::int64_t rushEmployees = OfficeEmployees;
    FrameObserver* frameObserver = nullptr;
};

}  // namespace elevator
