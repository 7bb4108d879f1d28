/*
 * Runs one scenario from start to end on a virtual clock and returns what a recorder gathered on
 * the way. The option setters fill a plain struct and return it, so calls can be chained. Run
 * copies those options into an environment, opens a day scope around the simulation and reads the
 * result before that scope closes.
 */
#include "sim/HeadlessDay.h"

#include <utility>

#include "common/FrameSchedule.h"
#include "sim/DayRecorder.h"
#include "sim/DayScope.h"
#include "sim/Simulation.h"

namespace elevator {

HeadlessDay::Options& HeadlessDay::Options::AtFramesPerSecond(int frames) {
    framesPerSecond = frames;
    return *this;
}

HeadlessDay::Options& HeadlessDay::Options::WithFiles(std::filesystem::path folder) {
    filesFolder = std::move(folder);
    return *this;
}

HeadlessDay::Options& HeadlessDay::Options::WithConsole(std::ostream& screen) {
    console = &screen;
    return *this;
}

HeadlessDay::Options& HeadlessDay::Options::FrameByFrame() {
    frameByFrame = true;
    return *this;
}

HeadlessDay::Options& HeadlessDay::Options::Inspecting(std::function<void()> look) {
    inspect = std::move(look);
    return *this;
}

HeadlessDay::Options& HeadlessDay::Options::WithArrivals(const ArrivalSchedule& schedule) {
    arrivals = &schedule;
    return *this;
}

HeadlessDay::Options& HeadlessDay::Options::Tracing(SimTime until) {
    traceUntil = until;
    return *this;
}

HeadlessDay::Options& HeadlessDay::Options::StoppingWhen(std::function<bool()> stop) {
    stopRequested = std::move(stop);
    return *this;
}

namespace {

// The counts of one frame, rounded up to a whole nanosecond: a sixtieth of a second becomes
// 16,666,667.
constexpr std::int64_t ProgramsFrameCounts =
    CountsPerFrame(VirtualClock::NanosecondsPerSecond, MaxFramesPerSecond);

bool AtTheProgramsPace(int framesPerSecond) { return framesPerSecond == MaxFramesPerSecond; }

}  // namespace

// Other rates divide in double and round to float once, which gives the nearest float: at 40
// frames a second, 20 / 40 is a step of 0.5 simulated seconds.
float HeadlessDay::FrameStep(int framesPerSecond) {
    if (AtTheProgramsPace(framesPerSecond)) {
        const float secondsPerCount = 1.0F / static_cast<float>(VirtualClock::NanosecondsPerSecond);
        return CountScale{secondsPerCount}.ToSimSeconds(ProgramsFrameCounts);
    }
    return static_cast<float>(static_cast<double>(SimSecondsPerRealSecond) / framesPerSecond);
}

// Has to choose its case by the same test as FrameStep, or the clock's frames would no longer lie
// FrameStep apart.
VirtualClock HeadlessDay::ClockAt(int framesPerSecond) {
    return AtTheProgramsPace(framesPerSecond)
               ? VirtualClock(VirtualClock::NanosecondsPerSecond, ProgramsFrameCounts)
               : VirtualClock(VirtualClock::Frames{framesPerSecond, FrameStep(framesPerSecond)});
}

DayResult HeadlessDay::Run(const Scenario& scenario, std::uint32_t seed, const Options& options) {
    VirtualClock clock = ClockAt(options.framesPerSecond);
    DayRecorder recorder(scenario);
    if (options.traceUntil) {
        recorder.TraceUntil(*options.traceUntil);
    }
    Environment environment;
    environment.clock = &clock;
    environment.console = options.console;
    environment.outputFolder = options.filesFolder;
    environment.seed = seed;
    environment.arrivals = options.arrivals;
    environment.skipQuietFrames = !options.frameByFrame;
    environment.observer = &recorder;
    environment.stopRequested = options.stopRequested;
    // Declared after the clock and the recorder, so it is destroyed before them: the environment's
    // pointers to both stay valid until the day has been torn down.
    const DayScope day(environment, scenario);
    const int status = Simulation::GetInstance().RunScenario();
    // A day ends at its first frame past closing time, or a period's once its every passenger
    // has arrived, unless something ended it before.
    const Simulation& simulation = Simulation::GetInstance();
    // A day that ran out has passed dayEnd, so a last frame exactly at dayEnd still counts as cut
    // short unless the period is over.
    const bool cutShort = simulation.GetSimTime() <= scenario.dayEnd && !simulation.PeriodIsOver();
    if (options.inspect) {
        options.inspect();
    }
    // Counts the people still waiting or riding, so it must run while `day` still holds the world.
    DayResult result = recorder.Finish(status);
    result.cutShort = cutShort;
    return result;
}

DayResult HeadlessDay::Run(const Scenario& scenario, std::uint32_t seed) {
    return Run(scenario, seed, Options{});
}

}  // namespace elevator
