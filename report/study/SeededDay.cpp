/*
 * Collects the settings of one day and runs the simulation with them. The With functions and
 * FrameByFrame only store a setting and return the object, so they can be chained before Run. Run
 * builds a fresh clock, input and environment each time and changes nothing in the object.
 */
#include "report/study/SeededDay.h"

#include <sstream>
#include <string>
#include <utility>

#include "sim/DayScope.h"
#include "sim/VirtualClock.h"

namespace elevator {

SeededDay::SeededDay(std::int64_t cars, std::uint32_t seed, int framesPerSecond)
    : carCount(cars), daySeed(seed), frameRate(framesPerSecond) {}

SeededDay& SeededDay::WithFiles(std::filesystem::path folder) {
    outputFolder = std::move(folder);
    return *this;
}

SeededDay& SeededDay::WithConsole(std::ostream& console) {
    screenConsole = &console;
    return *this;
}

SeededDay& SeededDay::FrameByFrame() {
    skipQuietFrames = false;
    return *this;
}

SeededDay& SeededDay::WithEmployees(std::int64_t employees) {
    rushEmployees = employees;
    return *this;
}

SeededDay& SeededDay::WithObserver(FrameObserver& observer) {
    frameObserver = &observer;
    return *this;
}

int SeededDay::Run(const std::function<void()>& inspect) const {
    VirtualClock clock(VirtualClock::NanosecondsPerSecond,
                       CountsPerFrame(VirtualClock::NanosecondsPerSecond, frameRate));
    // The car count is typed in as a user would answer the prompt, line end included.
    std::istringstream input(std::to_string(carCount) + "\n");
    Environment environment;
    environment.clock = &clock;
    environment.input = &input;
    environment.console = screenConsole;
    environment.outputFolder = outputFolder;
    environment.seed = daySeed;
    environment.skipQuietFrames = skipQuietFrames;
    environment.employees = rushEmployees;
    environment.frameObserver = frameObserver;
    // Declared after the clock, input and environment, so it is destroyed before them. It lasts
    // until Run returns, which keeps the finished world there for `inspect`.
    const DayScope day(environment);
    const int status = Simulation::GetInstance().Run();
    // Called whatever the status, so `inspect` may see a day that failed.
    if (inspect) {
        inspect();
    }
    return status;
}

}  // namespace elevator
