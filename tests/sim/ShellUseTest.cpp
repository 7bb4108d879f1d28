// The ways a shell really runs the program, driven through the real signals, pipes and a
// pseudo-terminal: each day runs in a child process with elevator-sim's own console and signal
// handling, its frames on a virtual clock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ConsoleBuffer.h"
#include "platform/SignalGuard.h"
#include "sim/DayScope.h"
#include "sim/Environment.h"
#include "sim/Screen.h"
#include "sim/Simulation.h"
#include "support/ChildProcess.h"
#include "support/EndingSignals.h"
#include "support/FreshDay.h"
#include "support/GatedClock.h"
#include "support/TempFolder.h"
#include "support/Text.h"

namespace elevator {
namespace {

constexpr std::int64_t Second = 1'000'000'000;

// How the child's day is connected: its error lines go to `errors`, its screens to `console`
// (none: -1), and its frames run freely unless there is a gate.
struct ChildDay {
    int errors;
    int console = -1;
    std::optional<int> inputTerminal = std::nullopt;
    int gate = -1;
};

// A day as elevator-sim runs it, with two cars, but on a gated virtual clock.
int RunAsTheProgram(const ChildDay& day, const TempFolder& folder) {
    GatedClock clock(day.gate, Second);
    ConsoleBuffer consoleBuffer(day.console, SignalGuard::DayIsEnding);
    std::ostream console(&consoleBuffer);
    std::istringstream input("2\n");
    std::ostringstream errors;
    Environment environment;
    environment.clock = &clock;
    environment.input = &input;
    environment.console = day.console >= 0 ? &console : nullptr;
    environment.errors = &errors;
    environment.outputFolder = folder.Path();
    environment.seed = 5;
    environment.handleSignals = true;
    environment.inputTerminal = day.inputTerminal;
    const DayScope scope(environment);
    const int status = Simulation::GetInstance().Run();
    const std::string text = errors.str();
    if (::write(day.errors, text.data(), text.size()) < 0) {
        return 99;
    }
    return status;
}

class ShellUseTest : public FreshDay<> {
  protected:
    // What the child wrote on its error stream, once it has exited.
    std::string ChildErrors() {
        errors.CloseWriteEnd();
        return ReadToEnd(errors.ReadEnd());
    }

    // Finish ran: the trip block is whole, with trips when `withTrips`.
    void ExpectCompleteTripFile(bool withTrips) const {
        const auto lines = Lines(folder.Read("ElevatorOuput.dat"));
        ASSERT_GE(lines.size(), 7U);
        EXPECT_EQ(lines[3], "Number of Elevators: 2");
        EXPECT_EQ(lines[4] != "Trips: 0", withTrips) << lines[4];
        EXPECT_TRUE(lines.back().starts_with(withTrips ? "Longest Time To Destination: "
                                                       : "No trips completed."))
            << lines.back();
    }

    TempFolder folder;
    Pipe errors;
};

TEST_F(ShellUseTest, AConsolePipeClosedMidDayEndsItWithCompleteFiles) {
    Pipe console;
    ChildProcess child([&] {
        console.CloseReadEnd();
        return RunAsTheProgram({errors.WriteEnd(), console.WriteEnd()}, folder);
    });
    console.CloseWriteEnd();
    std::string seen;
    ASSERT_TRUE(ReadUntil(console.ReadEnd(), "Sim Time: 09:", seen));
    console.CloseReadEnd();  // as `| head` does; SIGPIPE reaches the child

    EXPECT_EQ(child.WaitForExit(), 1);
    EXPECT_EQ(ChildErrors(), "standard output could not be written: Broken pipe\n");
    ExpectCompleteTripFile(true);
}

TEST_F(ShellUseTest, AStalledReaderDoesNotHoldBackSigterm) {
    Pipe console;
    ChildProcess child([&] {
        console.CloseReadEnd();
        return RunAsTheProgram({errors.WriteEnd(), console.WriteEnd()}, folder);
    });
    const int probe = ::dup(console.WriteEnd());
    console.CloseWriteEnd();
    std::string seen;
    ASSERT_TRUE(ReadUntil(console.ReadEnd(), "Sim Time: 09:", seen));
    // The reader stops; the child fills the pipe and waits on it, which a second writer sees.
    // The child alone writes, so once the pipe is full it stays full. A loaded machine may
    // not run the child for a long while: the wait is bounded by time, not by a count.
    ASSERT_TRUE(WaitUntilFull(probe, std::chrono::minutes(1)));

    child.Signal(SIGTERM);
    EXPECT_EQ(child.WaitForExit(), 128 + SIGTERM) << "the stalled write gave way to the signal";
    ::close(probe);
    EXPECT_EQ(ChildErrors(), "");
    ExpectCompleteTripFile(true);
}

TEST_F(ShellUseTest, AHangUpIgnoredAtTheStartStaysIgnored) {
    Pipe console;
    ChildProcess child([&] {
        console.CloseReadEnd();
        std::signal(SIGHUP, SIG_IGN);  // as nohup starts it
        return RunAsTheProgram({errors.WriteEnd(), console.WriteEnd()}, folder);
    });
    console.CloseWriteEnd();
    std::string seen;
    ASSERT_TRUE(ReadUntil(console.ReadEnd(), "Sim Time: 08:", seen));
    child.Signal(SIGHUP);
    seen += ReadToEnd(console.ReadEnd());

    EXPECT_EQ(child.WaitForExit(), 0);
    EXPECT_NE(seen.find("Sim Time: 17:33:"), std::string::npos) << "the day ran to its end";
    ExpectCompleteTripFile(true);
}

TEST_F(ShellUseTest, AFileSizeLimitIsReportedAsAFileFailure) {
    ChildProcess child([&] {
        const rlimit limit{2048, 2048};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return RunAsTheProgram({errors.WriteEnd()}, folder);
    });
    EXPECT_EQ(child.WaitForExit(), 1) << "SIGXFSZ did not kill it";
    EXPECT_EQ(ChildErrors(), (folder.Path() / "EventLog.dat").string() +
                                 " could not be written: File too large\n" +
                                 (folder.Path() / "ElevatorOuput.dat").string() +
                                 " could not be written: File too large\n");
}

// A pseudo-terminal standing for the user's: the test holds the master side and a descriptor
// of the terminal itself.
class Terminal {
  public:
    Terminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0) {
            terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        }
    }
    ~Terminal() {
        ::close(terminal);
        ::close(master);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool IsOpen() const { return terminal >= 0; }
    int Master() const { return master; }
    int Descriptor() const { return terminal; }

    termios Settings() const {
        termios settings{};
        ::tcgetattr(terminal, &settings);
        return settings;
    }

    void Apply(const termios& settings) const { ::tcsetattr(terminal, TCSANOW, &settings); }

    int PendingInput() const {
        int pending = 0;
        ::ioctl(terminal, FIONREAD, &pending);
        return pending;
    }

    void Type(const std::string& keys) const {
        if (::write(master, keys.data(), keys.size()) < 0) {
            return;
        }
        // The terminal passes the keys on in its own time.
        for (int polls = 0; PendingInput() < static_cast<int>(keys.size()) && polls < 10'000;
             ++polls) {
            ::usleep(1000);
        }
    }

  private:
    int master = -1;
    int terminal = -1;
};

bool SameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

bool Quiet(const termios& settings) { return (settings.c_lflag & (ECHO | ICANON)) == 0; }

TEST_F(ShellUseTest, OnATerminalTheDayIsQuietSuspendsAndLeavesTheTerminalAsFound) {
    Terminal terminal;
    ASSERT_TRUE(terminal.IsOpen());
    const termios found = terminal.Settings();
    ASSERT_FALSE(Quiet(found));
    Pipe gate;
    ChildProcess child([&] {
        // A process group of its own, as a shell gives a job, so that it can be stopped.
        ::setpgid(0, 0);
        gate.CloseWriteEnd();
        return RunAsTheProgram(
            {errors.WriteEnd(), terminal.Descriptor(), terminal.Descriptor(), gate.ReadEnd()},
            folder);
    });
    gate.CloseReadEnd();
    const auto letFrames = [&](std::size_t frames) {
        ASSERT_EQ(::write(gate.WriteEnd(), "go", frames), static_cast<ssize_t>(frames));
    };
    std::string seen;
    letFrames(1);
    ASSERT_TRUE(ReadUntil(terminal.Master(), "Actors In System", seen));
    EXPECT_TRUE(Quiet(terminal.Settings())) << "no echo and no line editing during the day";
    terminal.Type("rm -rf typed\n");
    ASSERT_EQ(terminal.PendingInput(), 13);

    // Ctrl-Z: the frame under way finishes, the terminal is handed back, the process stops.
    child.Signal(SIGTSTP);
    letFrames(1);
    ASSERT_EQ(child.WaitForStop(), SIGTSTP);
    EXPECT_TRUE(SameSettings(terminal.Settings(), found));
    EXPECT_EQ(terminal.PendingInput(), 0) << "what was typed does not reach the shell";
    ASSERT_TRUE(ReadUntil(terminal.Master(), Screen::ShowCursorSequence, seen));
    const std::size_t shown = seen.rfind(Screen::ShowCursorSequence);

    // fg: the terminal is taken again and the day goes on.
    child.Signal(SIGCONT);
    ASSERT_TRUE(ReadUntil(terminal.Master(), Screen::HideCursorSequence, seen, shown));
    EXPECT_TRUE(Quiet(terminal.Settings()));

    child.Signal(SIGTERM);
    gate.CloseWriteEnd();
    EXPECT_EQ(child.WaitForExit(), 128 + SIGTERM);
    ASSERT_TRUE(ReadUntil(terminal.Master(), Screen::ShowCursorSequence, seen, shown + 1));
    EXPECT_TRUE(SameSettings(terminal.Settings(), found));
    EXPECT_EQ(seen.find("typed"), std::string::npos) << "typed keys were not echoed";
    EXPECT_EQ(ChildErrors(), "");
    ExpectCompleteTripFile(false);
}

// Whether `pid` stops within ten seconds. A grandchild's stops are told only to its parent, so
// its state is polled.
bool StopsSoon(pid_t pid) {
    const std::string statFile = "/proc/" + std::to_string(pid) + "/stat";
    for (int polls = 0; polls < 10'000; ++polls) {
        std::ifstream stat(statFile);
        std::string line;
        std::getline(stat, line);
        // The state follows the command name, which is in parentheses and may hold blanks.
        const std::size_t nameEnd = line.rfind(") ");
        if (nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'T') {
            return true;
        }
        ::usleep(1000);
    }
    return false;
}

// What the terminal does while the day, under its wrapper, is in the background.
struct WrapperCase {
    const char* name;
    // It stops a process outside its foreground group that writes to it (`stty tostop`): the
    // day stops on the frame under way, before it can suspend itself.
    bool stopsBackgroundOutput;
    // The shell puts its own settings on it when the job stops, as one with a line editor does.
    bool shellSetsItsOwn;
};

void PrintTo(const WrapperCase& c, std::ostream* out) { *out << c.name; }

class WrapperTest : public ShellUseTest, public ::testing::WithParamInterface<WrapperCase> {};

// The line an interactive shell writes when the job stops, before its prompt.
constexpr std::string_view ShellJobLine = "[1]+  Stopped                 bash run.sh";

// `bash run.sh` with the program in run.sh: on Ctrl-Z the wrapper stops at once and the shell
// takes the terminal back while the day finishes its frame, so the day hands the terminal back
// from the background. That stopped it on SIGTTOU, and `fg` then only continued it into its own
// SIGTSTP, which stopped it again: one continue must resume the day.
TEST_P(WrapperTest, OneContinueResumesTheDay) {
    const WrapperCase& c = GetParam();
    Terminal terminal;
    ASSERT_TRUE(terminal.IsOpen());
    termios found = terminal.Settings();
    if (c.stopsBackgroundOutput) {
        found.c_lflag |= TOSTOP;
        terminal.Apply(found);
        found = terminal.Settings();
    }
    // A line editor's: no echo, no lines, no literal-next key.
    termios shells = found;
    shells.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    shells.c_cc[VLNEXT] = _POSIX_VDISABLE;
    const int jobControl[] = {SIGTSTP, SIGTTIN, SIGTTOU};
    Pipe gate;
    Pipe programPid;
    Pipe shellReports;
    Pipe shellCommands;
    ChildProcess shell([&] {
        gate.CloseWriteEnd();
        // A session of its own on the terminal, deaf to job control, as an interactive shell is.
        ::setsid();
        ::ioctl(terminal.Descriptor(), TIOCSCTTY, 0);
        for (const int signalNumber : jobControl) {
            std::signal(signalNumber, SIG_IGN);
        }
        ChildProcess wrapper([&] {
            // The job: a process group of its own in the foreground, the wrapper its leader.
            ::setpgid(0, 0);
            ::tcsetpgrp(terminal.Descriptor(), ::getpgrp());
            for (const int signalNumber : jobControl) {
                std::signal(signalNumber, SIG_DFL);
            }
            ChildProcess program([&] {
                return RunAsTheProgram({errors.WriteEnd(), terminal.Descriptor(),
                                        terminal.Descriptor(), gate.ReadEnd()},
                                       folder);
            });
            const std::string pid = std::to_string(program.Pid()) + "\n";
            if (::write(programPid.WriteEnd(), pid.data(), pid.size()) < 0) {
                return 99;
            }
            return program.WaitForExit();
        });
        if (wrapper.WaitForStop() != SIGTSTP) {
            return 98;
        }
        ::tcsetpgrp(terminal.Descriptor(), ::getpgrp());
        if (c.shellSetsItsOwn) {
            ::tcsetattr(terminal.Descriptor(), TCSANOW, &shells);
        }
        const std::string shellLines = "\n" + std::string(ShellJobLine) + "\n$ ";
        if (::write(terminal.Descriptor(), shellLines.data(), shellLines.size()) < 0) {
            return 96;
        }
        char command = 0;
        if (::write(shellReports.WriteEnd(), "stopped", 7) < 0 ||
            ::read(shellCommands.ReadEnd(), &command, 1) != 1) {
            return 97;
        }
        // fg
        ::tcsetpgrp(terminal.Descriptor(), wrapper.Pid());
        ::killpg(wrapper.Pid(), SIGCONT);
        return wrapper.WaitForExit();
    });
    gate.CloseReadEnd();
    const auto letFrame = [&] { return ::write(gate.WriteEnd(), "g", 1) == 1; };
    std::string pidLine;
    ASSERT_TRUE(ReadUntil(programPid.ReadEnd(), "\n", pidLine));
    const pid_t program = std::stoi(pidLine);
    std::string seen;
    ASSERT_TRUE(letFrame());
    ASSERT_TRUE(ReadUntil(terminal.Master(), "Actors In System", seen));
    const std::size_t firstScreen = seen.find("Actors In System");

    // Ctrl-Z; the frame under way finishes once the shell has the terminal.
    ASSERT_EQ(::write(terminal.Master(), "\x1a", 1), 1);
    std::string reports;
    ASSERT_TRUE(ReadUntil(shellReports.ReadEnd(), "stopped", reports));
    ASSERT_TRUE(letFrame());
    ASSERT_TRUE(StopsSoon(program));
    if (c.shellSetsItsOwn) {
        EXPECT_TRUE(SameSettings(terminal.Settings(), shells)) << "the shell's own settings stay";
    } else if (!c.stopsBackgroundOutput) {
        EXPECT_TRUE(SameSettings(terminal.Settings(), found)) << "handed back from the background";
    }

    ASSERT_EQ(::write(shellCommands.WriteEnd(), "f", 1), 1);
    ASSERT_TRUE(letFrame());
    ASSERT_TRUE(ReadUntil(terminal.Master(), Screen::HideCursorSequence, seen, firstScreen))
        << "the terminal is taken again";
    const std::size_t taken = seen.find(Screen::HideCursorSequence, firstScreen);
    ASSERT_TRUE(ReadUntil(terminal.Master(), "Actors In System", seen, taken)) << "a new frame";
    EXPECT_TRUE(Quiet(terminal.Settings()));
    // The shell's lines stay until `fg`: no screen is drawn over them before the day takes the
    // terminal again. (The day may hand the terminal back before or after the shell writes
    // them, whichever runs first.)
    const std::size_t shellLines = seen.find(ShellJobLine, firstScreen);
    ASSERT_NE(shellLines, std::string::npos);
    EXPECT_LT(seen.find(Screen::HideCursorSequence, shellLines),
              seen.find(Screen::HomeSequence, shellLines))
        << "a screen was drawn over the shell's lines";

    ::kill(program, SIGTERM);
    gate.CloseWriteEnd();
    EXPECT_EQ(shell.WaitForExit(), 128 + SIGTERM);
    EXPECT_TRUE(ReadUntil(terminal.Master(), Screen::ShowCursorSequence, seen, taken));
    EXPECT_TRUE(SameSettings(terminal.Settings(), found));
    EXPECT_EQ(ChildErrors(), "");
    ExpectCompleteTripFile(false);
}

INSTANTIATE_TEST_SUITE_P(Wrapper, WrapperTest,
                         ::testing::Values(WrapperCase{"ShellLeavesTheTerminal", false, false},
                                           WrapperCase{"ShellSetsItsOwn", false, true},
                                           WrapperCase{"BackgroundOutputStops", true, false}),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Every ending signal: those not handled once killed the day with the terminal left without echo
// and line editing, the cursor hidden and no trips written.
class EndingSignalTest : public ShellUseTest, public ::testing::WithParamInterface<EndingSignal> {};

TEST_P(EndingSignalTest, EndsTheDayCleanlyOnATerminal) {
    const int signalNumber = GetParam().number;
    Terminal terminal;
    ASSERT_TRUE(terminal.IsOpen());
    const termios found = terminal.Settings();
    Pipe gate;
    ChildProcess child([&] {
        ::setpgid(0, 0);
        gate.CloseWriteEnd();
        return RunAsTheProgram(
            {errors.WriteEnd(), terminal.Descriptor(), terminal.Descriptor(), gate.ReadEnd()},
            folder);
    });
    gate.CloseReadEnd();
    ASSERT_EQ(::write(gate.WriteEnd(), "g", 1), 1);
    std::string seen;
    ASSERT_TRUE(ReadUntil(terminal.Master(), "Actors In System", seen));
    ASSERT_TRUE(Quiet(terminal.Settings()));

    child.Signal(signalNumber);
    gate.CloseWriteEnd();
    EXPECT_EQ(child.WaitForExit(), 128 + signalNumber);
    EXPECT_TRUE(ReadUntil(terminal.Master(), Screen::ShowCursorSequence, seen));
    EXPECT_TRUE(SameSettings(terminal.Settings(), found));
    EXPECT_EQ(ChildErrors(), "");
    ExpectCompleteTripFile(false);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest, ::testing::ValuesIn(EndingSignals()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace elevator
