#include "sim/Simulation.h"

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <string>

#include "building/Building.h"
#include "common/Clock.h"
#include "common/ClockText.h"
#include "platform/FailureText.h"
#include "platform/FolderLock.h"
#include "platform/SignalGuard.h"
#include "platform/TerminalMode.h"
#include "population/ActorRegistry.h"
#include "population/ActorSpawner.h"
#include "sim/CarCountPrompt.h"
#include "sim/DayObserver.h"
#include "sim/ElevatorOutput.h"
#include "sim/EventLog.h"

namespace elevator {

namespace {

// Shows the cursor again on every way out of the day, exceptions included.
class HiddenCursor {
  public:
    explicit HiddenCursor(Screen& shownScreen) : screen(shownScreen) { screen.HideCursor(); }
    ~HiddenCursor() { screen.ShowCursor(); }
    HiddenCursor(const HiddenCursor&) = delete;
    HiddenCursor& operator=(const HiddenCursor&) = delete;

  private:
    Screen& screen;
};

}  // namespace

Simulation& Simulation::GetInstance() { return LazyInstance<Simulation>::Get(); }

void Simulation::ResetDay() {
    ActorRegistry::ResetInstance();
    ElevatorOutput::ResetInstance();
    EventLog::ResetInstance();
    Building::ResetInstance();
    ActorSpawner::ResetInstance();
    GetInstance().Rewind();
}

void Simulation::Rewind() {
    running = false;
    simTime = 0.0F;
    startTimeStamp = 0;
    currTimeStamp = 0;
    secsPerCnt = 0.0F;
    countScale = CountScale{};
    cntsPerSec = 0;
    prevTimeStamp = 0;
    minCountsPerFrame = 0;
    lastFrameGap = 0;
    framesBeforeClosing = 0;
    carFloorsFollowed = true;
}

void Simulation::Configure(const Environment& newEnvironment, const Scenario& newScenario) {
    environment = newEnvironment;
    scenario = newScenario;
    screen.SetConsole(environment.console);
}

const Environment& Simulation::GetEnvironment() const { return environment; }

const Scenario& Simulation::GetScenario() const { return scenario; }

int Simulation::Run() { return RunWith(std::nullopt); }

int Simulation::RunScenario() { return RunWith(scenario.cars); }

int Simulation::RunWith(std::optional<std::int64_t> cars) {
    // Before the prompt, so that a second run says so before anyone answers it.
    std::optional<FolderLock> folderLock;
    if (!TakeOutputFolder(folderLock)) {
        return 1;
    }
    Start();
    if (!cars) {
        cars = CarCountPrompt::Ask(*environment.input, screen, environment.errors);
        if (!cars) {
            ReportConsoleFailure(false);
            return 1;
        }
    }
    Building::GetInstance().Init(scenario.floors, *cars);
    return RunDay();
}

bool Simulation::TakeOutputFolder(std::optional<FolderLock>& lock) const {
    if (!environment.outputFolder) {
        return true;
    }
    lock.emplace(*environment.outputFolder);
    const std::filesystem::path& folder = *environment.outputFolder;
    const std::string name = folder.empty() ? "the working directory" : folder.string();
    const auto say = [this](const std::string& line) {
        if (environment.errors != nullptr) {
            *environment.errors << line << std::endl;
        }
    };
    switch (lock->GetOutcome()) {
        case FolderLock::Outcome::Held:
            return true;
        case FolderLock::Outcome::HeldElsewhere:
            say(FailureText(name, "used", "another run is writing its files there"));
            return false;
        case FolderLock::Outcome::Unavailable:
            // Said, not refused: a file system without locks (NFS without its lock service) is
            // still where the user wants the files.
            say(FailureText(name, "locked", lock->GetError()) +
                "; runs side by side there cannot be kept apart");
            return true;
    }
    return true;
}

int Simulation::RunDay() {
    std::optional<SignalGuard> signals;
    if (environment.handleSignals) {
        signals.emplace();
    }
    {
        TerminalMode terminal(environment.inputTerminal.value_or(-1));
        const HiddenCursor hiddenCursor(screen);
        const bool skipsQuietFrames = environment.skipQuietFrames && environment.console == nullptr;
        while (running) {
            RunFrame();
            if (signals) {
                FollowSignals(*signals, terminal);
            } else if (environment.stopRequested && environment.stopRequested()) {
                Stop();
            }
            if (screen.GetFailure()) {
                Stop();
            }
            if (skipsQuietFrames && running) {
                SkipQuietFrames();
            }
        }
    }
    ElevatorOutput::GetInstance().Finish();
    if (EventLog* eventLog = EventLog::FindInstance()) {
        eventLog->Finish();
    }
    const int endingSignal = signals ? SignalGuard::ReceivedSignal() : 0;
    const bool consoleFailed = ReportConsoleFailure(endingSignal != 0);
    const bool filesFailed = ReportFileFailures();
    if (endingSignal != 0) {
        return 128 + endingSignal;
    }
    return consoleFailed || filesFailed ? 1 : 0;
}

void Simulation::FollowSignals(SignalGuard& signals, TerminalMode& terminal) {
    if (SignalGuard::DayIsEnding()) {
        Stop();
        return;
    }
    const bool suspended = SignalGuard::TakeSuspendRequest();
    if (suspended) {
        screen.ShowCursor();
        terminal.Release();
        signals.SuspendProcess();
    }
    // Also after a stop that could not be caught (SIGSTOP): the terminal may have been changed
    // meanwhile.
    if (SignalGuard::TakeContinued() || suspended) {
        terminal.Acquire();
        screen.HideCursor();
    }
}

bool Simulation::ReportConsoleFailure(bool signalEndedTheDay) const {
    const std::optional<int> failure = screen.GetFailure();
    if (!failure) {
        return false;
    }
    // A write given up so that a signal could end the day is no failure of the console.
    if (signalEndedTheDay && *failure == EINTR) {
        return false;
    }
    if (environment.errors != nullptr) {
        *environment.errors << FailureText(ConsoleName, "written", *failure) << std::endl;
    }
    return true;
}

bool Simulation::ReportFileFailures() const {
    // An event log that nobody used was never opened and cannot have failed.
    const EventLog* eventLog = EventLog::FindInstance();
    bool failed = false;
    for (const auto& failure : {eventLog != nullptr ? eventLog->GetFailure() : std::nullopt,
                                ElevatorOutput::GetInstance().GetFailure()}) {
        if (failure) {
            if (environment.errors != nullptr) {
                *environment.errors << *failure << std::endl;
            }
            failed = true;
        }
    }
    return failed;
}

void Simulation::Start() {
    cntsPerSec = environment.clock->Frequency();
    secsPerCnt = 1.0F / static_cast<float>(static_cast<double>(cntsPerSec));
    // A clock of frames gives their simulated length itself.
    const std::optional<float> frameStep = environment.clock->SimSecondsPerCount();
    countScale = frameStep ? CountScale{*frameStep, 1.0F} : CountScale{secsPerCnt};
    minCountsPerFrame = CountsPerFrame(cntsPerSec, MaxFramesPerSecond);
    prevTimeStamp = environment.clock->Now();
    startTimeStamp = prevTimeStamp;
    // Until the first frame the clock reads the start of the day.
    currTimeStamp = startTimeStamp;
    simTime = scenario.dayStart;
    carFloorsFollowed = true;
    running = true;
    ActorSpawner::GetInstance();
}

bool Simulation::RunFrame() {
    environment.clock->SleepUntil(prevTimeStamp + minCountsPerFrame);
    // A clock that steps back (a virtualised or faked one) would replay the day backwards: a
    // reading below the last one is taken as the last one, so no step is negative.
    currTimeStamp = std::max(environment.clock->Now(), prevTimeStamp);
    simTime = countScale.ToSimSeconds(currTimeStamp - startTimeStamp) + scenario.dayStart;
    const float dt = countScale.ToSimSeconds(currTimeStamp - prevTimeStamp);
    Tick(dt);
    if (environment.observer != nullptr) {
        environment.observer->FrameEnded(simTime);
    }
    // Once Ctrl-Z has come a frame is not drawn, but for the day's last: under a wrapper script
    // the shell takes the terminal back and writes its job line and prompt while the day
    // finishes the frame, and a screen drawn from the top would cover them. The cursor stays
    // below the last screen.
    const bool suspending = environment.handleSignals && SignalGuard::SuspendIsRequested();
    if (environment.console != nullptr && !screen.GetFailure() && (!suspending || !running)) {
        // The line goes out with this frame's screen in one flush, so the terminal paints
        // over it at once instead of flashing it under the last screen.
        *environment.console << "Delta Time: " << dt << '\n';
        Render();
    }
    prevTimeStamp = currTimeStamp;
    return running;
}

void Simulation::Stop() { running = false; }

SimTime Simulation::GetSimTime() const { return simTime; }

void Simulation::SkipQuietFrames() {
    const auto gap = environment.clock->FrameGap(currTimeStamp, minCountsPerFrame);
    if (!gap) {
        return;
    }
    const FrameSchedule coming(currTimeStamp - startTimeStamp, *gap, countScale, scenario.dayStart);
    Building& building = Building::GetInstance();
    // Frames that only let people on and off, one a car and frame, are as foreseeable as quiet
    // ones: they are run one transfer after the other, without the rest of a frame.
    // An observer that does not follow the cars' floors from some frame on never follows them
    // again.
    carFloorsFollowed = carFloorsFollowed && environment.observer != nullptr &&
                        environment.observer->FollowsCarFloors(coming.TimeOf(1));
    const bool carsPassingFloors = !carFloorsFollowed;
    const auto [foreseen, transfers] =
        building.ForeseeFrames(coming.Step(), MaxQuietFrames, carsPassingFloors);
    std::int64_t frames = foreseen;
    if (frames <= 0) {
        return;
    }
    // The first frame past closing time ends the day, so it is never passed over. Frames that
    // all cost the same fall on a fixed grid, so where the last one before it falls is kept.
    if (*gap != lastFrameGap) {
        lastFrameGap = *gap;
        const FrameSchedule fromTheStart(0, *gap, countScale, scenario.dayStart);
        framesBeforeClosing = fromTheStart.FramesBefore(scenario.dayEnd, MaxQuietFrames, true);
    }
    const std::int64_t elapsed = currTimeStamp - startTimeStamp;
    frames = elapsed % *gap == 0 ? std::min(frames, framesBeforeClosing - elapsed / *gap)
                                 : coming.FramesBefore(scenario.dayEnd, frames, true);
    ActorSpawner& spawner = ActorSpawner::GetInstance();
    if (transfers) {
        frames = building.TransferFrames(spawner.QuietFrames(coming, frames));
        if (frames <= 0) {
            return;
        }
        // The observer looks at the ground floor's queue, which only a car loading there
        // changes: where none does, it is told of the frames together.
        DayObserver* const eachFrameTold =
            building.LoadsAtTheGroundFloor() ? environment.observer : nullptr;
        // Where a car's doors open before its transfers, the frames before anybody moves only
        // count the cars' timers down, and pass at once.
        const std::int64_t counted = scenario.transferTime && building.DoorsOpenToTransfer()
                                         ? CountTransfersDown(coming, frames, eachFrameTold)
                                         : 0;
        if (scenario.transferTime) {
            frames = RunTimedTransfers(coming, counted, frames, eachFrameTold);
        } else {
            for (std::int64_t frame = counted + 1; frame <= frames; ++frame) {
                simTime = coming.TimeOf(frame);
                building.TransferOne();
                if (eachFrameTold != nullptr) {
                    eachFrameTold->FrameEnded(simTime);
                }
                // The last of a period's passengers may step out in any of them.
                if (PeriodIsOver()) {
                    frames = frame;
                    Stop();
                }
            }
        }
        if (eachFrameTold == nullptr && environment.observer != nullptr) {
            environment.observer->QuietFramesPassed(coming.TimeOf(1), coming.TimeOf(frames));
        }
        spawner.PassQuietFrames(frames);
    } else {
        frames = PassQuietFramesAndArrivals(coming, frames);
        if (frames <= 0) {
            return;
        }
    }
    building.PassQuietFrames(frames);
    environment.clock->SkipFrames(frames, minCountsPerFrame);
    currTimeStamp += frames * *gap;
    prevTimeStamp = currTimeStamp;
    simTime = coming.TimeOf(frames);
}

std::int64_t Simulation::RunTimedTransfers(const FrameSchedule& coming, std::int64_t passed,
                                           std::int64_t frames, DayObserver* told) {
    Building& building = Building::GetInstance();
    for (std::int64_t frame = passed + 1; frame <= frames; ++frame) {
        simTime = coming.TimeOf(frame);
        const bool lastMove = building.TransferOneTimed();
        if (told != nullptr) {
            told->FrameEnded(simTime);
        }
        if (PeriodIsOver()) {
            Stop();
        }
        if (lastMove || !running) {
            return frame;
        }
    }
    return frames;
}

std::int64_t Simulation::CountTransfersDown(const FrameSchedule& coming, std::int64_t frames,
                                            DayObserver* told) {
    Building& building = Building::GetInstance();
    const std::int64_t counting = building.FramesBeforeAMove(frames);
    building.CountTransfersDown(counting);
    if (counting > 0 && told != nullptr) {
        told->QuietFramesPassed(coming.TimeOf(1), coming.TimeOf(counting));
    }
    return counting;
}

std::int64_t Simulation::PassQuietFramesAndArrivals(const FrameSchedule& coming,
                                                    std::int64_t limit) {
    ActorSpawner& spawner = ActorSpawner::GetInstance();
    std::int64_t passed = 0;
    while (true) {
        const FrameSchedule rest = coming.After(passed);
        const std::int64_t quiet = spawner.QuietFrames(rest, limit - passed);
        if (quiet > 0) {
            spawner.PassQuietFrames(quiet);
            passed += quiet;
            if (environment.observer != nullptr) {
                environment.observer->QuietFramesPassed(rest.TimeOf(1), coming.TimeOf(passed));
            }
        }
        if (!scenario.period || passed >= limit || !ArrivalLeavesCarsQuiet(coming, passed + 1)) {
            break;
        }
        // Told, as the frames that transfer are, before the cars' timers are brought forward.
        ++passed;
        if (environment.observer != nullptr) {
            environment.observer->FrameEnded(simTime);
        }
    }
    return passed;
}

bool Simulation::ArrivalLeavesCarsQuiet(const FrameSchedule& coming, std::int64_t frame) {
    // Passengers in a period come one at a time, most of them to a queue that a car will serve
    // anyway. The cars keep their states and stops through the frames passed, and a moving car
    // only has fewer floors ahead of it than at their start, so a dispatch that gives nothing
    // new with the cars as they stood then gives nothing new in the frame.
    ActorSpawner& spawner = ActorSpawner::GetInstance();
    Building& building = Building::GetInstance();
    simTime = coming.TimeOf(frame);
    spawner.Update(coming.Step());
    for (const ArrivalSchedule::Appearance& appearance : spawner.LatestAppearances()) {
        if (!building.NoCarStandsAt(appearance.origin)) {
            return false;
        }
    }
    return !building.DispatchWouldGiveANewStop();
}

void Simulation::Tick(float dt) {
    ActorSpawner::GetInstance().Update(dt);
    Building::GetInstance().Update(dt);
    if (GetSimTime() > scenario.dayEnd || PeriodIsOver()) {
        Stop();
    }
}

bool Simulation::AllPassengersArrived() const {
    // Nearly every frame of a period has somebody in the building.
    return ActorRegistry::GetInstance().GetPassengerCount() == 0 &&
           ActorSpawner::GetInstance().AllCome();
}

void Simulation::Render() {
    if (environment.console == nullptr) {
        return;
    }
    std::ostream& frame = screen.BeginFrame();
    DrawClock(frame);
    Building::GetInstance().Draw(frame);
    ActorRegistry::GetInstance().DrawCount(frame);
    screen.Present();
}

void Simulation::DrawClock(std::ostream& out) const {
    out << "Sim Time: " << ClockText(static_cast<std::int64_t>(GetSimTime())) << std::endl;
}

}  // namespace elevator
