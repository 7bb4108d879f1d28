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
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ConsoleBuffer.h"
#include "platform/SignalGuard.h"
#include "sim/DayScope.h"
#include "sim/Environment.h"
#include "sim/Screen.h"
#include "sim/Simulation.h"
#include "support/ChildProcess.h"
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
    bool full = false;
    for (int polls = 0; !full && polls < 10'000; ++polls) {
        pollfd writable{probe, POLLOUT, 0};
        full = ::poll(&writable, 1, 1) == 0;
    }
    ASSERT_TRUE(full);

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

struct EndingSignal {
    int number;
    const char* name;
};

// Every signal whose default action would end the process, but those of a fault in it. Those not
// handled once killed the day with the terminal left without echo and line editing, the cursor
// hidden and no trips written.
std::vector<EndingSignal> EndingSignals() {
    return {{SIGINT, "Int"},       {SIGTERM, "Term"},   {SIGHUP, "Hup"},    {SIGQUIT, "Quit"},
            {SIGUSR1, "Usr1"},     {SIGUSR2, "Usr2"},   {SIGALRM, "Alrm"},  {SIGVTALRM, "Vtalrm"},
            {SIGPROF, "Prof"},     {SIGPOLL, "Poll"},   {SIGXCPU, "Xcpu"},  {SIGPWR, "Pwr"},
            {SIGSTKFLT, "Stkflt"}, {SIGRTMIN, "Rtmin"}, {SIGRTMAX, "Rtmax"}};
}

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
