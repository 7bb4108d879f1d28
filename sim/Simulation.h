#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "common/FrameSchedule.h"
#include "common/LazyInstance.h"
#include "common/Scenario.h"
#include "common/SimTypes.h"
#include "sim/Environment.h"
#include "sim/Screen.h"

namespace elevator {

class DayObserver;
class FolderLock;
class SignalGuard;
class TerminalMode;

// The driver: the clock that turns real time into the simulated time of day, the prompt for
// the number of cars, the frame loop, the screen and the end of the day.
class Simulation {
  public:
    // The most frames passed over at once; a whole day has fewer.
    static constexpr std::int64_t MaxQuietFrames = std::int64_t{1} << 22;
    // How the console is named when it fails.
    static constexpr const char* ConsoleName = "standard output";

    static Simulation& GetInstance();

    // Tears down every other process-wide instance and rewinds the clock, so that the next
    // Run starts a fresh day. The environment stays.
    static void ResetDay();

    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Connects the runs that follow to a clock, streams, a folder and a seed, and gives them the
    // day they run.
    void Configure(const Environment& environment, const Scenario& scenario = DefaultScenario());
    const Environment& GetEnvironment() const;
    const Scenario& GetScenario() const;

    // The whole run: take the output folder, start the clock, prompt, build the building, run
    // the day, write the trip data. Returns the process's exit status: 0; 1 when another run
    // holds the folder, no count was given or the console or an output file failed; 128 plus
    // the signal number when a signal ended the day. A console that fails ends the day after
    // the frame, as a hang-up does.
    int Run();

    // The same with the scenario's number of cars instead of the prompt's answer, for a day that
    // nobody is asked about.
    int RunScenario();

    // Starts the clock: SimTime runs from here.
    void Start();

    // One frame: wait for the frame pacing, read the clock, Tick, write the "Delta Time: " line
    // and Render (both in one flush; neither once Ctrl-Z has come, unless the day ends).
    // Returns whether the day goes on.
    bool RunFrame();

    void Stop();
    SimTime GetSimTime() const;
    // Whether the day is a period's and every one of its passengers has come and arrived.
    // Inline: every frame asks, and most days have no period.
    bool PeriodIsOver() const { return scenario.period && AllPassengersArrived(); }
    void Tick(float dt);
    void Render();
    void DrawClock(std::ostream& out) const;

  private:
    friend class LazyInstance<Simulation>;
    Simulation() = default;

    void Rewind();
    // Whether every passenger of the day has come and arrived.
    bool AllPassengersArrived() const;
    // The whole run with `cars` cars, or as many as the prompt is answered with where none.
    int RunWith(std::optional<std::int64_t> cars);
    // Locks the output folder into `lock` for the run, so that runs sharing it take turns and
    // each run's blocks stay whole. False, after saying so, when another run holds it; a folder
    // that cannot be locked at all is used as it is, after saying that runs side by side there
    // cannot be kept apart.
    bool TakeOutputFolder(std::optional<FolderLock>& lock) const;
    int RunDay();
    void SkipQuietFrames();
    // Passes at once those of the first `frames` of `coming`, foreseen to transfer, that come
    // before anybody gets on or off, tells `told` of them, if given, and says how many.
    std::int64_t CountTransfersDown(const FrameSchedule& coming, std::int64_t frames,
                                    DayObserver* told);
    // With a transfer time: runs those after the first `passed` of the first `frames` of
    // `coming` one by one, telling `told`, if given, of each, up to the first in which a car
    // moves the last person it may or the day ends; says how many of `coming` were passed.
    // Kept out of line, so that the frames of a day without one stay as they are.
    [[gnu::noinline]] std::int64_t RunTimedTransfers(const FrameSchedule& coming,
                                                     std::int64_t passed, std::int64_t frames,
                                                     DayObserver* told);
    // Passes the spawner and the observer over quiet frames of `coming`, at most `limit`, those
    // foreseen for the cars, which the caller passes: in a period also over the frames that
    // only bring passengers into a queue, quiet frames in all else. Returns how many were
    // passed; the frame after them may have brought somebody already, and then runs as any
    // other.
    std::int64_t PassQuietFramesAndArrivals(const FrameSchedule& coming, std::int64_t limit);
    // Brings the passengers due in frame `frame` of `coming`, and says whether the frame is quiet
    // for the cars: nobody came on a floor where a car stands, and the dispatch gives no car a
    // new stop.
    bool ArrivalLeavesCarsQuiet(const FrameSchedule& coming, std::int64_t frame);

    void FollowSignals(SignalGuard& signals, TerminalMode& terminal);
    // Each writes one line per failure on the error stream and says whether there was one.
    bool ReportConsoleFailure(bool signalEndedTheDay) const;
    bool ReportFileFailures() const;

    bool running = false;
    // The current frame's time of day, computed once when the frame reads the clock.
    SimTime simTime = 0.0F;
    std::int64_t startTimeStamp = 0;
    std::int64_t currTimeStamp = 0;
    float secsPerCnt = 0.0F;
    // The counts to simulated seconds: secsPerCnt and 20, or a clock of frames' own step.
    CountScale countScale;
    std::int64_t cntsPerSec = 0;
    std::int64_t prevTimeStamp = 0;
    std::int64_t minCountsPerFrame = 0;
    // The frames of `lastFrameGap` counts from the start that come at or before closing time.
    std::int64_t lastFrameGap = 0;
    std::int64_t framesBeforeClosing = 0;
    // Whether the observer may still follow the cars' floors (see DayObserver).
    bool carFloorsFollowed = true;

    Environment environment;
    Scenario scenario;
    Screen screen;
};

}  // namespace elevator
