/*
 * Runs simulated days on clocks whose readings the tests choose, and checks the screens, messages,
 * files and exit status that come out. One real second is twenty simulated ones and the day starts
 * at 07:25:00, so closing at 17:33:20 lies 1825 real seconds in and a reading of 1826 ends the
 * day. Some tests build a world and run single frames; others answer the prompt and go through the
 * whole of Run, or call Start and RunFrame by hand to look between frames. The day lives in shared
 * singletons, so a test that runs several days in one process resets them before configuring the
 * next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "platform/FolderLock.h"
#include "population/ActorRegistry.h"
#include "population/ActorSpawner.h"
#include "sim/CarCountPrompt.h"
#include "sim/Screen.h"
#include "sim/Simulation.h"
#include "sim/VirtualClock.h"
#include "support/ChildProcess.h"
#include "support/FailingSystemCall.h"
#include "support/FreshDay.h"
#include "support/ScriptedClock.h"
#include "support/TempFolder.h"
#include "support/Text.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

// The screens written to the console, each as the text it shows: cut where the cursor is sent
// home and where the rest of the display is erased, with the other erasing taken out.
std::vector<std::string> Screens(const std::string& console) {
    // Text before the first home sequence, such as the prompt and the first delta line, belongs to
    // no screen and is dropped. A later delta line falls between one screen's erase-below and the
    // next home, so it is left out too.
    std::vector<std::string> screens;
    const std::string home = Screen::HomeSequence;
    for (std::size_t at = console.find(home); at != std::string::npos;
         at = console.find(home, at + home.size())) {
        const std::size_t start = at + home.size();
        // With no erase-below sequence after the start, the count is still huge and substr stops
        // at the end of the text, so an unfinished last screen is kept whole.
        std::string screen =
            console.substr(start, console.find(Screen::EraseBelowSequence, start) - start);
        for (const std::string erase : {Screen::ClearSequence, Screen::EraseLineEndSequence}) {
            // Searches again from the front after each removal, because the text shifts left and a
            // line-end erase stands on many lines of one screen.
            for (std::size_t found; (found = screen.find(erase)) != std::string::npos;) {
                screen.erase(found, erase.size());
            }
        }
        screens.push_back(screen);
    }
    return screens;
}

using ClockLineTest = WorldFixture;

// The times rise from case to case, so the one building serves them all. Their fractions are
// multiples of 1/64, which a float holds exactly at this size: 26759.921875 cannot round up to
// 26760, so the expected 07:25:59 proves truncation and not luck.
TEST_F(ClockLineTest, PadsEveryFieldToTwoDigitsAndTruncatesSeconds) {
    const struct {
        SimTime time;
        const char* line;
    } cases[] = {
        {26705.9375F, "Sim Time: 07:25:05\n"},   {26759.921875F, "Sim Time: 07:25:59\n"},
        {27012.421875F, "Sim Time: 07:30:12\n"}, {32707.03125F, "Sim Time: 09:05:07\n"},
        {36000.0F, "Sim Time: 10:00:00\n"},      {63200.3125F, "Sim Time: 17:33:20\n"},
    };
    BuildBuilding(0);
    // Before any frame has run the clock already stands at the start of the day.
    std::ostringstream beforeFirstFrame;
    Simulation::GetInstance().DrawClock(beforeFirstFrame);
    EXPECT_EQ(beforeFirstFrame.str(), "Sim Time: 07:25:00\n");
    for (const auto& c : cases) {
        RunFrameAt(c.time);
        std::ostringstream out;
        Simulation::GetInstance().DrawClock(out);
        EXPECT_EQ(out.str(), c.line) << c.time;
    }
}

using FrameTest = WorldFixture;

// Everything a frame's arrivals bring is seen by the same frame's dispatch and screen.
TEST_F(FrameTest, AFramesArrivalsAreDispatchedAndDrawnInThatFrame) {
    // The console has to be in the environment before Configure, or the frame's screen would not
    // reach this stream.
    std::ostringstream console;
    environment.console = &console;
    Simulation::GetInstance().Configure(environment);
    BuildBuilding(1);
    const auto& arrivals = ActorSpawner::GetInstance().GetEmployeeArrivals();
    // The index of the first minute that brings anybody. If there were none, find_if would give
    // the end and the index would equal the size, which the assertion below stops before the
    // vector is read with it.
    const auto firstMinute = static_cast<std::size_t>(
        std::find_if(arrivals.begin(), arrivals.end(), [](std::int32_t n) { return n > 0; }) -
        arrivals.begin());
    ASSERT_LT(firstMinute, arrivals.size());
    const std::int32_t arriving = arrivals[firstMinute];

    // The arrival table counts minutes from the start of the rush, so this single frame lands on
    // the first minute with arrivals. Nothing has run before it: a car already loading and a count
    // equal to that minute's arrivals can only come from this same frame.
    RunFrameAt(scenario.rushStart + 60.0F * static_cast<SimTime>(firstMinute));
    EXPECT_EQ(Car(0).GetState(), ElevatorState::Loading) << "sent to its own floor at once";
    const auto screens = Screens(console.str());
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_EQ(Lines(screens[0]).back(), "Actors In System: " + std::to_string(arriving));
}

using DayEndTest = WorldFixture;

// Pins the closing time as exclusive. The second frame is the smallest step later, less than a
// second, so its screen still reads 17:33:20 while the day is already over.
TEST_F(DayEndTest, EndsAfterTheFirstFramePastClosingAndStillDrawsIt) {
    std::ostringstream console;
    environment.console = &console;
    Simulation::GetInstance().Configure(environment);
    BuildBuilding(1);

    RunFrameAt(scenario.dayEnd);
    EXPECT_TRUE(dayGoesOn) << "a frame at exactly 17:33:20 does not end the day";
    RunFrameAt(scenario.dayEnd + MinFrameStep);
    EXPECT_FALSE(dayGoesOn);

    const auto screens = Screens(console.str());
    ASSERT_EQ(screens.size(), 2U);
    EXPECT_EQ(Lines(screens[1]).front(), "Sim Time: 17:33:20");
}

// A day driven through Run with a console, an error stream and an optional output folder.
class RunTest : public FreshDay<> {
  protected:
    // Completes the environment and runs one day, returning the exit status. Output folder and
    // signal handling are left as the test set them, so they must be set before this call. Setting
    // the input's text does not clear its state flags: end of input met in one call would still be
    // set for the next call in the same test.
    int Run(Clock& clock, const std::string& typed) {
        input.str(typed);
        environment.clock = &clock;
        environment.input = &input;
        environment.console = &console;
        environment.errors = &errors;
        environment.seed = 99;
        Simulation::GetInstance().Configure(environment);
        return Simulation::GetInstance().Run();
    }

    std::istringstream input;
    std::ostringstream console;
    std::ostringstream errors;
    Environment environment;
};

// Compares the raw bytes, control sequences included, up to the second screen's clock line. 15
// real seconds give a step of 300 and 07:30:00; the next 1811.125 give 36222.5 and 17:33:42. The
// comparison stops there because the rest of that screen depends on the random arrivals; only its
// ending is checked.
TEST_F(RunTest, WritesThePromptThenEachFramesDeltaLineAndScreen) {
    // The user answers after 15 real seconds; the next frame comes after the day has closed.
    ScriptedClock clock({0, Seconds(15), Seconds(1826.125)});
    EXPECT_EQ(Run(clock, "2\n"), 0);

    // Each line erases what is left of the old one; the first screen clears the display once.
    const auto line = [](const char* text) {
        return std::string(text) + Screen::EraseLineEndSequence + "\n";
    };
    const std::string expected =
        std::string("Please input number of elevators.") + Screen::HideCursorSequence +
        "Delta Time: 300\n" + Screen::HomeSequence + Screen::ClearSequence +
        line("Sim Time: 07:30:00") +
        line("Elevator 1 State: Idle Direction: Up Passengers: 0 Current Floor: 1") +
        line("Elevator 2 State: Idle Direction: Up Passengers: 0 Current Floor: 1") +
        line("Floor 1 Up: 0 Down: 0") + line("Floor 2 Up: 0 Down: 0") +
        line("Floor 3 Up: 0 Down: 0") + line("Floor 4 Up: 0 Down: 0") +
        line("Floor 5 Up: 0 Down: 0") + line("Actors In System: 0") + Screen::EraseBelowSequence +
        "Delta Time: 36222.5\n" + Screen::HomeSequence + line("Sim Time: 17:33:42");
    EXPECT_EQ(console.str().substr(0, expected.size()), expected);
    EXPECT_TRUE(console.str().ends_with(std::string(Screen::EraseBelowSequence) +
                                        Screen::ShowCursorSequence));
    EXPECT_EQ(errors.str(), "");
}

TEST_F(RunTest, WithNoCarsTheScreenHoldsTheClockTheFloorsAndTheCount) {
    // One frame carries the clock from the start to past closing, so there is exactly one screen:
    // one clock line, five floors and the count make the seven lines.
    ScriptedClock clock({0, Seconds(1826)});
    EXPECT_EQ(Run(clock, "0\n"), 0);
    const auto screens = Screens(console.str());
    ASSERT_EQ(screens.size(), 1U);
    const auto lines = Lines(screens[0]);
    ASSERT_EQ(lines.size(), 7U);
    // Exactly, 1826 real seconds are 36520 simulated ones and the clock would read 17:33:40. The
    // float result falls just short, and truncation shows the second before.
    EXPECT_EQ(lines[0], "Sim Time: 17:33:39") << "single precision: 36519.99 s after the start";
    // The whole rush arrived in this one frame, and nobody carried it.
    EXPECT_EQ(lines[1], "Floor 1 Up: 400 Down: 0");
    EXPECT_EQ(lines[5], "Floor 5 Up: 0 Down: 0");
    EXPECT_EQ(lines[6], "Actors In System: 400");
}

// Every reading is a whole number of nanoseconds after the start; none is a binary fraction of
// a second, so each line shows whether the arithmetic is single precision and in the order
// difference, seconds per count, 20.
TEST_F(RunTest, TheClockIsSinglePrecisionInItsOwnOrder) {
    // The third reading shows the difference best: 194.589760958 s times 20 is 3891.79521916,
    // which six significant digits would print as 3891.8. The expected 3891.79 appears only when
    // single-precision rounding lands just under 3891.795.
    const struct {
        std::int64_t reading;
        const char* deltaLine;
        const char* clockLine;
    } cases[] = {
        {16'337'725, "Delta Time: 0.326754", "Sim Time: 07:25:00"},
        {3'999'951'229, "Delta Time: 79.999", "Sim Time: 07:26:19"},
        {194'589'760'958, "Delta Time: 3891.79", "Sim Time: 08:29:51"},
        {1'301'117'521'849, "Delta Time: 26022.4", "Sim Time: 14:38:42"},
        {1'446'349'889'013, "Delta Time: 28927", "Sim Time: 15:27:06"},
    };
    for (const auto& c : cases) {
        day->Restart(Environment{});
        console.str("");
        // The middle reading is the one under test; the last only ends the day, which is why two
        // screens are expected.
        ScriptedClock clock({0, c.reading, Seconds(1826)});
        ASSERT_EQ(Run(clock, "0\n"), 0);
        const auto lines = Lines(console.str());
        ASSERT_GE(lines.size(), 2U);
        // The prompt ends without a line break, so it and the hide-cursor sequence share the first
        // line with the delta. Only the end of that line can be compared.
        EXPECT_TRUE(lines[0].ends_with(c.deltaLine)) << lines[0];
        ASSERT_EQ(Screens(console.str()).size(), 2U);
        EXPECT_EQ(Lines(Screens(console.str())[0])[0], c.clockLine) << c.reading;
    }
}

// A clock that steps back (a virtualised or faked one) once showed a negative step and a clock
// gone back, and replayed the window it went back over, creating its customers twice: a
// reading below the last one stands for no time passed.
TEST_F(RunTest, AClockThatStepsBackPassesNoTimeAndReplaysNothing) {
    // Runs one day over the given readings and returns its event log. The folder is deleted when
    // the lambda returns, so the log is read out before that, and each call sets a folder of its
    // own. The seed in Run is fixed, which makes two logs comparable.
    const auto dayOn = [&](const std::vector<std::int64_t>& readings) {
        Simulation::ResetDay();
        console.str("");
        TempFolder folder;
        environment.outputFolder = folder.Path();
        ScriptedClock clock(readings);
        EXPECT_EQ(Run(clock, "1\n"), 0);
        return folder.Read("EventLog.dat");
    };
    // A frame every five simulated minutes up to 08:20, back to 07:50 and on again to 08:25.
    std::vector<std::int64_t> steady;
    // Fifteen real seconds are five simulated minutes: 13 readings from 07:25 to 08:25.
    for (int second = 0; second <= 180; second += 15) {
        steady.push_back(Seconds(second));
    }
    // Leaves out the 180 s reading, so the steps up to 165 s (08:20) come first. The second loop
    // then goes from 75 s (07:50) up to 165 s again.
    std::vector<std::int64_t> steppingBack(steady.begin(), steady.end() - 1);
    for (int second = 75; second <= 165; second += 15) {
        steppingBack.push_back(Seconds(second));
    }
    // Taken before the closing reading is added to the steady list; after that, back() would be
    // 1826 s and the 08:25 frame would be missing.
    steppingBack.push_back(steady.back());
    steady.push_back(Seconds(1826));
    steppingBack.push_back(Seconds(1826));

    const std::string eventLog = dayOn(steppingBack);
    const std::string text = console.str();
    EXPECT_EQ(text.find("Delta Time: -"), std::string::npos);
    const auto screens = Screens(text);
    // The first reading only sets the start, so 21 readings make 20 screens and screen n shows
    // reading n + 1.
    ASSERT_EQ(screens.size(), steppingBack.size() - 1);
    // Screen 10 is the first arrival at 165 s and screens 11 to 17 are the seven readings from 75
    // s back up to 165 s. The reading of 90 s is above the 75 s before it, yet passes no time
    // either: time moves again only once a reading exceeds the highest one so far.
    for (std::size_t frame = 10; frame < 18; ++frame) {
        EXPECT_EQ(Lines(screens[frame])[0], "Sim Time: 08:20:00") << frame;
    }
    EXPECT_EQ(Lines(screens[18])[0], "Sim Time: 08:25:00");
    EXPECT_EQ(eventLog, dayOn(steady)) << "the same arrivals as a clock that never stepped back";
}

// The random engine exists before the prompt, the building only once it is answered.
TEST_F(RunTest, TheSpawnerComesBeforeThePromptAndTheBuildingAfterIt) {
    // One reading is enough, since the input is empty and no frame ever runs.
    ScriptedClock clock({0});
    EXPECT_EQ(Run(clock, ""), 1);
    // Find can answer that an instance does not exist, which is what the check on the building
    // needs.
    EXPECT_NE(LazyInstance<ActorSpawner>::Find(), nullptr);
    EXPECT_EQ(LazyInstance<Building>::Find(), nullptr);
}

TEST_F(RunTest, RejectedAnswersAreExplainedAndAskedAgain) {
    ScriptedClock clock({0, Seconds(1826)});
    // Three answers are refused: a word, an empty line and a number above the limit. The fourth
    // shows that leading blanks and text after the number are accepted. Prompts go to the console
    // and explanations to the error stream, so the four prompts stand back to back.
    EXPECT_EQ(Run(clock, "abc\n\n1001\n  3 cars\n"), 0);
    EXPECT_EQ(Building::GetInstance().GetCarCount(), 3U);
    const std::string prompt = "Please input number of elevators.";
    EXPECT_TRUE(
        console.str().starts_with(prompt + prompt + prompt + prompt + Screen::HideCursorSequence));
    const auto messages = Lines(errors.str());
    ASSERT_EQ(messages.size(), 3U);
    for (const auto& message : messages) {
        EXPECT_EQ(message, CarCountPrompt::InvalidCountMessage());
    }
}

TEST_F(RunTest, EndOfInputBeforeACountRunsNoDayAndTouchesNoFile) {
    TempFolder folder;
    environment.outputFolder = folder.Path();
    ScriptedClock clock({0, Seconds(1826)});
    // The word is refused like any other wrong answer, then the input ends at the second prompt.
    // Both messages are expected, in that order.
    EXPECT_EQ(Run(clock, "seven\n"), 1);
    EXPECT_EQ(errors.str(),
              CarCountPrompt::InvalidCountMessage() + "\n" + CarCountPrompt::NoCountMessage + "\n");
    EXPECT_EQ(console.str().find("Delta Time"), std::string::npos);
    // Not even the trip file is created, though a day that ran would have written it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(RunTest, EachFrameWaitsForASixtiethOfASecondOnTheClockItself) {
    VirtualClock clock;
    // Rounded up: 1,000,000,000 / 60 is 16,666,666.67, so a frame lasts 16,666,667 ns. Rounding
    // down would let a frame end before its sixtieth of a second is over.
    const std::int64_t sixtieth = (VirtualClock::NanosecondsPerSecond + 59) / 60;
    Simulation::GetInstance().Configure(environment);
    environment.clock = &clock;
    Simulation::GetInstance().Configure(environment);
    // Stands in for the prompt: the building gets its car count directly, then Start sets the
    // starting time, and only then may frames run.
    Building::GetInstance().Init(DefaultScenario().floors, 1);
    Simulation::GetInstance().Start();
    for (int frame = 1; frame <= 3; ++frame) {
        Simulation::GetInstance().RunFrame();
        // The virtual clock moves only as the simulation uses it, so the exact multiple shows that
        // the whole wait went through the clock, with no real sleep and no drift between frames.
        EXPECT_EQ(clock.Peek(), frame * sixtieth);
    }
}

// Keeps what is written to it in the pieces that each flush sends on.
class FlushRecorder final : public std::streambuf {
  public:
    std::vector<std::string> flushes;

  protected:
    int_type overflow(int_type c) override {
        pending.push_back(traits_type::to_char_type(c));
        return c;
    }
    int sync() override {
        flushes.push_back(pending);
        pending.clear();
        return 0;
    }

  private:
    std::string pending;
};

TEST_F(RunTest, EachFrameReachesTheConsoleInOneFlush) {
    FlushRecorder recorder;
    std::ostream recorded(&recorder);
    VirtualClock clock;
    environment.clock = &clock;
    environment.console = &recorded;
    Simulation::GetInstance().Configure(environment);
    Building::GetInstance().Init(DefaultScenario().floors, 2);
    Simulation::GetInstance().Start();
    for (int frame = 0; frame < 3; ++frame) {
        Simulation::GetInstance().RunFrame();
    }
    // Three frames give three flushes, so nothing outside the frames flushes and no frame is split
    // into two writes that could show as flicker.
    ASSERT_EQ(recorder.flushes.size(), 3U);
    for (const std::string& flush : recorder.flushes) {
        // A sixtieth of a second times twenty is 0.333333. The three frames cover only one
        // simulated second after 07:25, before anybody arrives, so the count stays at 0.
        EXPECT_TRUE(flush.starts_with("Delta Time: 0.333333\n") &&
                    flush.ends_with(std::string("Actors In System: 0") +
                                    Screen::EraseLineEndSequence + "\n" +
                                    Screen::EraseBelowSequence))
            << flush;
        EXPECT_EQ(Screens(flush).size(), 1U);
    }
}

TEST_F(RunTest, ASlowFrameIsNotDelayedFurtherAndItsStepIsMeasured) {
    // Each frame takes half a real second: ten simulated seconds.
    VirtualClock clock(VirtualClock::NanosecondsPerSecond, VirtualClock::NanosecondsPerSecond / 2);
    environment.clock = &clock;
    environment.console = &console;
    Simulation::GetInstance().Configure(environment);
    Building::GetInstance().Init(DefaultScenario().floors, 1);
    Simulation::GetInstance().Start();
    Simulation::GetInstance().RunFrame();
    Simulation::GetInstance().RunFrame();
    // The start and the two frames take half a second each, 1.5 s in all. Another sixtieth waited
    // on top of a frame that is already too long would push the clock past this value.
    EXPECT_EQ(clock.Peek(), 3 * VirtualClock::NanosecondsPerSecond / 2);
    EXPECT_EQ(Lines(console.str()).front(), "Delta Time: 10");
}

TEST_F(RunTest, ASignalEndsTheDayCleanlyWithCompleteFiles) {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        Simulation::ResetDay();
        console.str("");
        TempFolder folder;
        environment.outputFolder = folder.Path();
        environment.handleSignals = true;
        // Readings every 10 real seconds; the signal comes at 09:38, after the first trips.
        std::vector<std::int64_t> readings;
        for (int second = 0; second <= 2000; second += 10) {
            readings.push_back(Seconds(second));
        }
        // The signal is raised from inside the clock at reading 40, 400 real seconds or 8000
        // simulated ones into the day. raise returns only after the handler has run, so the signal
        // always falls at the same point of the same frame.
        ScriptedClock clock(readings, [signalNumber](std::size_t reading) {
            if (reading == 40) {
                std::raise(signalNumber);
            }
        });
        EXPECT_EQ(Run(clock, "2\n"), 128 + signalNumber);

        // Readings count from 0, so reading 40 is the 41st.
        EXPECT_EQ(clock.ReadingsTaken(), 41U) << "the frame under way finishes, no other starts";
        EXPECT_TRUE(console.str().ends_with(Screen::ShowCursorSequence));
        const auto trips = Lines(folder.Read("ElevatorOuput.dat"));
        ASSERT_GE(trips.size(), 16U);
        EXPECT_NE(trips[4], "Trips: 0");
        EXPECT_TRUE(trips.back().starts_with("Longest Time To Destination: ")) << trips.back();
        EXPECT_NE(folder.Read("EventLog.dat").find("Employee Added 1\n"), std::string::npos);
        // signal returns the handling that was in place before, so this call both checks that the
        // run restored the default and leaves the default set for the next round.
        EXPECT_EQ(std::signal(signalNumber, SIG_DFL), SIG_DFL) << "the default action is back";
    }
}

// A console stream that fails at its n-th flush, as a full disk or a vanished terminal does.
class FailingConsole final : public std::streambuf {
  public:
    explicit FailingConsole(int goodFlushes) : flushesLeft(goodFlushes) {}
    int flushes = 0;

  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
    int sync() override {
        ++flushes;
        if (flushesLeft-- > 0) {
            return 0;
        }
        errno = EIO;
        return -1;
    }

  private:
    int flushesLeft;
};

TEST_F(RunTest, AFailingConsoleEndsTheDayAndIsReported) {
    // With no good flush the prompt itself fails and no day starts. With 400 the day runs for a
    // couple of simulated hours, long enough for finished trips.
    const struct {
        int goodFlushes;
        bool dayRan;
    } cases[] = {{0, false}, {400, true}};
    for (const auto& c : cases) {
        Simulation::ResetDay();
        errors.str("");
        TempFolder folder;
        environment.outputFolder = folder.Path();
        FailingConsole failing(c.goodFlushes);
        std::ostream failingConsole(&failing);
        // Each frame takes a full real second, twenty simulated ones, so a few hundred frames
        // reach the trips.
        VirtualClock clock(VirtualClock::NanosecondsPerSecond, VirtualClock::NanosecondsPerSecond);
        // Set up by hand because the fixture's Run would put its own console in place of the
        // failing one.
        input.str("2\n");
        environment.clock = &clock;
        environment.input = &input;
        environment.console = &failingConsole;
        environment.errors = &errors;
        Simulation::GetInstance().Configure(environment);
        EXPECT_EQ(Simulation::GetInstance().Run(), 1) << c.goodFlushes;

        EXPECT_EQ(errors.str(), "standard output could not be written: Input/output error\n");
        // One more than the good ones: the failed flush is the last, and even the sequence that
        // shows the cursor again is not tried.
        EXPECT_EQ(failing.flushes, c.goodFlushes + 1) << "nothing more is written to it";
        // The prompt's failure runs no day; a later one ends it after the frame, by 09:37.
        EXPECT_EQ(folder.Holds("ElevatorOuput.dat"), c.dayRan);
        if (c.dayRan) {
            // 400 frames of 20 simulated seconds after 26700 would reach 34700, so a smaller time
            // shows that the day stopped at the failure instead of running on to closing.
            EXPECT_LT(Simulation::GetInstance().GetSimTime(), 34700.0F);
            const auto trips = Lines(folder.Read("ElevatorOuput.dat"));
            EXPECT_NE(trips[4], "Trips: 0");
            EXPECT_TRUE(trips.back().starts_with("Longest Time To Destination: "));
        }
    }
}

TEST_F(RunTest, FilesThatCannotBeOpenedAreReportedAfterTheLastScreen) {
    // Each case puts something at both file names that cannot serve as an output file, and gives
    // the reason the report must quote.
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path& name);
        const char* reason;
    } cases[] = {
        {"a folder",
         [](const std::filesystem::path& name) { std::filesystem::create_directory(name); },
         "Is a directory"},
        // Opened as a file, a named pipe that nobody reads would hold the day at its first
        // arrival, waiting for a reader.
        {"a named pipe", [](const std::filesystem::path& name) { ::mkfifo(name.c_str(), 0600); },
         "it is neither a regular file nor a character device"},
    };
    for (const auto& c : cases) {
        Simulation::ResetDay();
        console.str("");
        errors.str("");
        TempFolder folder;
        c.make(folder.Path() / "EventLog.dat");
        c.make(folder.Path() / "ElevatorOuput.dat");
        environment.outputFolder = folder.Path();
        // The frame at 60 s, 07:45, lies in the day and the last one past closing. The day runs to
        // its end although neither file can be opened; the failures show only in the report and
        // the status of 1.
        ScriptedClock clock({0, Seconds(60), Seconds(1826)});
        EXPECT_EQ(Run(clock, "1\n"), 1) << c.what;

        EXPECT_EQ(errors.str(), (folder.Path() / "EventLog.dat").string() +
                                    " could not be opened: " + c.reason + "\n" +
                                    (folder.Path() / "ElevatorOuput.dat").string() +
                                    " could not be opened: " + c.reason + "\n");
        EXPECT_TRUE(console.str().ends_with(Screen::ShowCursorSequence))
            << "nothing over the screen";
    }
}

// Lines written into a file that its name no longer leads to are lost to whoever looks.
TEST_F(RunTest, AFileWhoseNameWasLostDuringTheDayIsReported) {
    // A null reason means that this file must not be reported. In the second case the rename puts
    // a new file under the trip file's name, while the run still holds the old one open and can
    // write to it without an error; only comparing the name with the open file reveals the loss.
    const struct {
        const char* what;
        void (*lose)(const std::filesystem::path& folder);
        const char* eventLogReason;
        const char* tripFileReason;
    } cases[] = {
        {"the folder deleted",
         [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); },
         "No such file or directory", "No such file or directory"},
        {"the trip file replaced",
         [](const std::filesystem::path& folder) {
             std::ofstream(folder / "other") << "other\n";
             std::filesystem::rename(folder / "other", folder / "ElevatorOuput.dat");
         },
         nullptr, "another file took its name"},
    };
    for (const auto& c : cases) {
        Simulation::ResetDay();
        errors.str("");
        TempFolder folder;
        environment.outputFolder = folder.Path();
        // Readings every 10 real seconds; the name is lost at 10:45, when both files are open.
        std::vector<std::int64_t> readings;
        // The readings go on to 2000 s, past closing at 1825 s, so the clock does not run out
        // before the day ends.
        for (int second = 0; second <= 2000; second += 10) {
            readings.push_back(Seconds(second));
        }
        ScriptedClock clock(readings, [&](std::size_t reading) {
            if (reading == 60) {
                c.lose(folder.Path());
            }
        });
        EXPECT_EQ(Run(clock, "2\n"), 1) << c.what;

        std::string expected;
        for (const auto& [name, reason] : {std::pair{"EventLog.dat", c.eventLogReason},
                                           std::pair{"ElevatorOuput.dat", c.tripFileReason}}) {
            // Skips the file that stays in place; a string must not be built from a null pointer.
            if (reason != nullptr) {
                expected +=
                    (folder.Path() / name).string() + " could not be written: " + reason + "\n";
            }
        }
        EXPECT_EQ(errors.str(), expected) << c.what;
    }
}

// In a world-writable folder with the sticky bit, as /tmp is, one's own symbolic links are
// followed: to a character device and to a file.
TEST_F(RunTest, OnesOwnSymlinksInAStickySharedFolderAreFollowed) {
    TempFolder folder;
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::filesystem::create_symlink("/dev/null", folder.Path() / "EventLog.dat");
    // The target is relative, so the link leads to a file named trips in the same folder, and the
    // trip block is read from there.
    std::filesystem::create_symlink("trips", folder.Path() / "ElevatorOuput.dat");
    environment.outputFolder = folder.Path();
    ScriptedClock clock({0, Seconds(60), Seconds(1826)});
    EXPECT_EQ(Run(clock, "1\n"), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_TRUE(folder.Read("trips").ends_with("No trips completed.\n"));
}

// Two runs writing into one folder at once would mix their blocks line by line.
TEST_F(RunTest, AFolderInUseByAnotherRunIsLeftAloneBeforeThePrompt) {
    TempFolder folder;
    environment.outputFolder = folder.Path();
    // Named so that it lives until the end of the test; a temporary would let go of the folder
    // before Run. The kernel ties such a lock to the opening and not to the process, so a second
    // attempt within the same process is refused as another program's would be.
    const FolderLock otherRun(folder.Path());
    ScriptedClock clock({0, Seconds(60), Seconds(1826)});
    EXPECT_EQ(Run(clock, "1\n"), 1);
    EXPECT_EQ(errors.str(), folder.Path().string() +
                                " could not be used: another run is writing its files there\n");
    // No prompt was shown, so the user is not asked for a count that could not be used. The empty
    // folder also shows that the lock leaves no file of its own there.
    EXPECT_EQ(console.str(), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A folder on a file system that keeps no locks (NFS without its lock service) cannot keep runs
// side by side apart: the day is run as ever, but only after saying so before the prompt, since
// two runs there mix their blocks. The kernel's refusal is injected into the run's own process.
TEST_F(RunTest, AFolderThatCannotBeLockedIsUsedAfterSayingSo) {
    // An error of 0 injects nothing and is the control: the prompt must then come first. The other
    // two are refusals by the file system, which must not be taken for a folder held by another
    // run.
    const struct {
        int flockError;
        const char* said;
    } cases[] = {
        {0, ""},
        {ENOLCK,
         " could not be locked: No locks available; runs side by side there cannot be "
         "kept apart\n"},
        {EOPNOTSUPP,
         " could not be locked: Operation not supported; runs side by side there "
         "cannot be kept apart\n"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        Pipe shown;
        // A process of its own keeps the injected refusal away from the other cases and the test
        // itself. Its console is a copy that the test cannot see, so the text comes back through
        // the pipe. 98 and 99 mark a failed setup and cannot be confused with a run's own 0 or 1.
        ChildProcess run([&] {
            if (c.flockError != 0 && !FailSystemCall(SYS_flock, c.flockError)) {
                return 99;
            }
            // The error stream is the console, so that what comes before the prompt shows.
            ScriptedClock clock({0, Seconds(60), Seconds(1826)});
            std::istringstream answer("2\n");
            environment.clock = &clock;
            environment.input = &answer;
            environment.console = &console;
            environment.errors = &console;
            environment.seed = 99;
            environment.outputFolder = folder.Path();
            Simulation::GetInstance().Configure(environment);
            const int status = Simulation::GetInstance().Run();
            const std::string text = console.str();
            return ::write(shown.WriteEnd(), text.data(), text.size()) < 0 ? 98 : status;
        });
        // The test's own write end has to be closed, or reading to the end would never finish. The
        // pipe is emptied before the wait for the exit, since a child with more text than the pipe
        // holds would block in its write and never exit.
        shown.CloseWriteEnd();
        const std::string text = ReadToEnd(shown.ReadEnd());
        EXPECT_EQ(run.WaitForExit(), 0) << c.flockError;
        const std::string said = *c.said != 0 ? folder.Path().string() + c.said : "";
        EXPECT_TRUE(text.starts_with(said + CarCountPrompt::PromptText)) << text.substr(0, 200);
        EXPECT_EQ(Lines(folder.Read("ElevatorOuput.dat"))[3], "Number of Elevators: 2")
            << "the day ran as ever";
    }
}

TEST_F(RunTest, ARunHoldsItsFolderForTheWholeDay) {
    TempFolder folder;
    environment.outputFolder = folder.Path();
    std::vector<FolderLock::Outcome> seen;
    ScriptedClock clock({0, Seconds(60), Seconds(1826)}, [&](std::size_t /*reading*/) {
        // Tries to take the folder at every clock reading, the first included. The attempt is a
        // temporary, so it lets go at once even if it succeeds and cannot disturb the run.
        seen.push_back(FolderLock(folder.Path()).GetOutcome());
    });
    EXPECT_EQ(Run(clock, "1\n"), 0);
    // Sized by the readings taken, so a single attempt that got the lock makes the vectors differ.
    // The check after it shows that the folder is free once Run has returned.
    EXPECT_EQ(seen, std::vector<FolderLock::Outcome>(clock.ReadingsTaken(),
                                                     FolderLock::Outcome::HeldElsewhere));
    EXPECT_EQ(FolderLock(folder.Path()).GetOutcome(), FolderLock::Outcome::Held);
}

TEST_F(RunTest, AFullDiskIsReported) {
    TempFolder folder;
    // Opening this device succeeds and writing to it fails with the error of a full disk, so the
    // failure appears only when the trips are written. The event log is an ordinary file here and
    // must not be mentioned.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "ElevatorOuput.dat");
    environment.outputFolder = folder.Path();
    ScriptedClock clock({0, Seconds(1826)});
    EXPECT_EQ(Run(clock, "1\n"), 1);
    EXPECT_EQ(errors.str(), (folder.Path() / "ElevatorOuput.dat").string() +
                                " could not be written: No space left on device\n");
}

TEST_F(RunTest, AnEventLogThatIsNeverUsedIsNeitherOpenedNorReported) {
    TempFolder folder;
    // A folder in the log's place would be reported if the run tried to open it, so an empty error
    // stream proves that the log is opened only for its first line.
    std::filesystem::create_directory(folder.Path() / "EventLog.dat");
    environment.outputFolder = folder.Path();
    environment.handleSignals = true;
    // Ended at 07:25:20, before anybody arrives.
    ScriptedClock clock({0, Seconds(1)}, [](std::size_t reading) {
        if (reading == 1) {
            std::raise(SIGTERM);
        }
    });
    EXPECT_EQ(Run(clock, "1\n"), 128 + SIGTERM);
    EXPECT_EQ(errors.str(), "");
    // The trip file is written even for a day that ended before its first arrival.
    EXPECT_TRUE(folder.Holds("ElevatorOuput.dat"));
}

}  // namespace
}  // namespace elevator
