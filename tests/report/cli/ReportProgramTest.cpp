// elevator-report itself, run as a user runs it: in a process of its own, its progress on a
// terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report/cli/ReportProgram.h"
#include "support/ChildProcess.h"
#include "support/EndingSignals.h"
#include "support/Scenarios.h"
#include "support/TempFolder.h"
#include "support/Text.h"

namespace elevator {
namespace {

// The arguments as the shell would show them.
std::string Joined(const std::vector<std::string_view>& arguments) {
    std::string joined;
    for (const std::string_view argument : arguments) {
        joined += std::string(joined.empty() ? "" : " ") + std::string(argument);
    }
    return joined;
}

// The days done that the progress line last showed.
std::size_t DaysShown(const std::string& terminal) {
    static const std::regex day("Day ([0-9]+) of");
    std::size_t shown = 0;
    for (auto match = std::sregex_iterator(terminal.begin(), terminal.end(), day);
         match != std::sregex_iterator(); ++match) {
        shown = std::stoul((*match)[1]);
    }
    return shown;
}

// Ctrl-C in a long run ends it at once and still gives what finished: every car count with the
// days it ran, said to be fewer than asked for, in the table and in both files, and status 130.
TEST(ReportProgramTest, CtrlCKeepsTheDaysThatFinished) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    TempFolder folder;
    const std::string series = (folder.Path() / "day.csv").string();
    const std::string page = (folder.Path() / "page.html").string();
    Pipe result;
    ChildProcess report([&] {
        ::dup2(result.WriteEnd(), STDOUT_FILENO);
        ::dup2(terminal, STDERR_FILENO);
        const char* arguments[] = {
            ELEVATOR_REPORT_PATH, "--cars",       "1-40",   "--days",     "40",   "--jobs", "2",
            "--series",           series.c_str(), "--html", page.c_str(), nullptr};
        ::execv(ELEVATOR_REPORT_PATH, const_cast<char* const*>(arguments));
        return 127;
    });
    result.CloseWriteEnd();
    std::string shown;
    while (DaysShown(shown) < 80) {
        ASSERT_TRUE(ReadUntil(master, "Day ", shown, shown.size())) << shown;
    }
    report.Signal(SIGINT);
    const std::string table = ReadToEnd(result.ReadEnd());
    EXPECT_EQ(report.WaitForExit(), 130);

    const auto lines = Lines(table);
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with(" Cars ");
    });
    ASSERT_NE(heading, lines.end()) << table;
    ASSERT_GT(lines.end() - heading, 40) << "every car count has a row";
    EXPECT_TRUE(heading[1].starts_with("    1 ")) << heading[1];
    EXPECT_TRUE(heading[40].starts_with("   40 ")) << heading[40];
    EXPECT_TRUE(lines[1].starts_with("Stopped early: ")) << lines[1];
    EXPECT_NE(table.find(" of the 40 days asked for"), std::string::npos) << table;
    EXPECT_EQ(Lines(folder.Read("day.csv")).size(), 1 + 40 * DefaultDayWindows);
    EXPECT_NE(folder.Read("page.html").find("Stopped early: "), std::string::npos);
    ::close(terminal);
    ::close(master);
}

// Whether `folder` holds one of the hidden temporary files a report writes before it puts them in
// place.
bool HoldsATemporaryFile(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".")) {
            return true;
        }
    }
    return false;
}

class ReportSignalTest : public ::testing::TestWithParam<EndingSignal> {};

// Every signal that would end the report ends it as Ctrl-C does: SIGUSR1 or SIGALRM once killed
// it and left its hidden temporary files behind.
TEST_P(ReportSignalTest, EndsTheRunWithItsFilesInPlaceAndNoTemporaryLeft) {
    const int signalNumber = GetParam().number;
    TempFolder folder;
    const std::string series = (folder.Path() / "day.csv").string();
    const std::string page = (folder.Path() / "page.html").string();
    Pipe result;
    ChildProcess report([&] {
        ::dup2(result.WriteEnd(), STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        // Far more days than run before the signal comes.
        const char* arguments[] = {
            ELEVATOR_REPORT_PATH, "--cars",       "1-100",  "--days",     "200",  "--jobs", "2",
            "--series",           series.c_str(), "--html", page.c_str(), nullptr};
        ::execv(ELEVATOR_REPORT_PATH, const_cast<char* const*>(arguments));
        return 127;
    });
    result.CloseWriteEnd();
    // The files are opened before the first day.
    for (int polls = 0; polls < 10'000 && !HoldsATemporaryFile(folder.Path()); ++polls) {
        ::usleep(1000);
    }
    ASSERT_TRUE(HoldsATemporaryFile(folder.Path()));
    report.Signal(signalNumber);
    const std::string table = ReadToEnd(result.ReadEnd());
    EXPECT_EQ(report.WaitForExit(), 128 + signalNumber);
    // Stopped early, or before any day finished.
    EXPECT_NE(table.find("\nStopped "), std::string::npos) << table;
    EXPECT_FALSE(HoldsATemporaryFile(folder.Path()));
    EXPECT_TRUE(folder.Read("day.csv").starts_with("cars,days,employees,"));
    EXPECT_NE(folder.Read("page.html").find("Stopped "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, ReportSignalTest, ::testing::ValuesIn(EndingSignals()),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Bad input is answered with one line and status 2 before anything runs: no day, no output and
// no file.
TEST(ReportProgramTest, BadInputWritesNothing) {
    TempFolder folder;
    const std::string page = (folder.Path() / "page.html").string();
    const std::string series = (folder.Path() / "day.csv").string();
    const std::string notToml = (folder.Path() / "building.toml").string();
    std::ofstream(notToml) << "capacity = = 8\n";
    const std::string directory = folder.Path().string();
    const std::vector<std::vector<std::string_view>> cases = {
        {"--capacity", ","},       {"--employees="},        {"--rush", "steady:0"},
        {"--rush", "steady:101"},  {"--capacity", "0"},     {"--door-time", "-1"},
        {"--building", directory}, {"--building", notToml}, {"--floor-time", "0"},
        {"--transfer-time", "-2"},
    };
    for (std::vector<std::string_view> arguments : cases) {
        const std::string asked = Joined(arguments);
        arguments.insert(arguments.end(), {"--html", page, "--series", series});
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(ReportProgram::Run(arguments, out, errors, false), 2) << asked;
        EXPECT_TRUE(out.str().empty()) << asked;
        EXPECT_EQ(Lines(errors.str()).size(), 1U) << asked << ": " << errors.str();
        EXPECT_TRUE(errors.str().starts_with("elevator-report: ")) << errors.str();
        EXPECT_FALSE(folder.Holds("page.html")) << asked;
        EXPECT_FALSE(folder.Holds("day.csv")) << asked;
    }
}

// elevator-report run in-process with these arguments: its status, standard output and
// standard error.
struct Ran {
    int status;
    std::string out;
    std::string errors;
};

Ran Report(std::vector<std::string_view> arguments) {
    std::ostringstream out;
    std::ostringstream errors;
    const int status = ReportProgram::Run(arguments, out, errors, false);
    return {status, out.str(), errors.str()};
}

// The CSV of a what-if gives each row's scenario in its own columns, an input given alone (the
// doors) too; the program's day keeps the columns it always had.
TEST(ReportProgramTest, TheCsvOfAWhatIfGivesEachRowsScenario) {
    const struct {
        std::vector<std::string_view> options;
        std::string column;
        std::vector<std::string> values;
    } cases[] = {
        {{"--capacity", "8,13"}, "capacity", {"8", "13"}},
        {{"--door-time", "2"}, "door_time", {"2"}},
        {{"--floor-time", "10,15"}, "floor_time", {"10", "15"}},
        {{}, "capacity", {}},
    };
    for (const auto& each : cases) {
        std::vector<std::string_view> arguments = {"--cars", "3", "--days", "1",
                                                   "--jobs", "1", "--csv"};
        arguments.insert(arguments.end(), each.options.begin(), each.options.end());
        const Ran ran = Report(arguments);
        ASSERT_EQ(ran.status, 0) << ran.errors;
        const auto lines = Lines(ran.out);
        ASSERT_EQ(lines.size(), 1 + std::max<std::size_t>(each.values.size(), 1)) << ran.out;
        const auto names = Fields(lines[0], ',');
        const auto at = std::find(names.begin(), names.end(), each.column);
        if (each.values.empty()) {
            EXPECT_EQ(at, names.end()) << "the program's day: " << lines[0];
            continue;
        }
        ASSERT_NE(at, names.end()) << lines[0];
        for (std::size_t row = 0; row < each.values.size(); ++row) {
            const auto fields = Fields(lines[1 + row], ',');
            ASSERT_EQ(fields.size(), names.size()) << lines[1 + row];
            EXPECT_EQ(fields[static_cast<std::size_t>(at - names.begin())], each.values[row])
                << lines[1 + row];
        }
    }
}

// The calculation loads each car to --design-load: in the table's footer and on the page. Loaded
// to 100 %, a car is the full car, and the loaded answer the full cars' one. Loaded to 90 %, a
// car of 8 carries 7.2 people; with the RTT the table gives, 124.6 s, c cars carry
// 300 * 7.2 * c / 124.6 = 17.3 c in five minutes: 11 cars, not 10, for the 187.3 expected.
TEST(ReportProgramTest, TheCalculationLoadsTheCarsToTheDesignLoadGiven) {
    const struct {
        std::string_view load;
        std::vector<std::string> table;
        std::string page;
    } cases[] = {
        {"100",
         {"a full car of 8 stops at S = 2.80 floors and turns back H = 4.00 floors up: RTT = "
          "125.2 s.",
          "Loaded to 100 %, 8.0 people, a car stops at S = 2.80 floors and turns back H = 4.00 "
          "floors up: RTT = 125.2 s.",
          "cars loaded to 100 %: 10 to carry", "with full cars, as the simulation's leave, 10."},
         "P = 100 % of the car's 8 passengers = 8.0 "},
        {"90",
         {"Loaded to 90 %, 7.2 people, a car stops at S = 2.74 floors and turns back H = 3.99 "
          "floors up: RTT = 124.6 s.",
          "cars loaded to 90 %: 11 to carry", "with full cars, as the simulation's leave, 10."},
         "P = 90 % of the car's 8 passengers = 7.2 "},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string page = (folder.Path() / "page.html").string();
        const Ran ran = Report({"--cars", "8-12", "--days", "1", "--jobs", "1", "--population",
                                "0,100,100,200", "--design-load", c.load, "--html", page});
        ASSERT_EQ(ran.status, 0) << ran.errors;
        std::string table = ran.out;
        std::replace(table.begin(), table.end(), '\n', ' ');
        for (const std::string& line : c.table) {
            EXPECT_NE(table.find(line), std::string::npos) << c.load << ": " << line << "\n"
                                                           << ran.out;
        }
        EXPECT_NE(folder.Read("page.html").find(c.page), std::string::npos) << c.load;
    }
}

// One file named twice, whatever the names, would lose one of the two outputs: refused before
// anything runs.
TEST(ReportProgramTest, OneFileForTheSeriesAndThePageIsRefused) {
    TempFolder folder;
    const std::string page = (folder.Path() / "out.html").string();
    const std::string link = (folder.Path() / "link.html").string();
    std::ofstream(page) << "kept";
    std::filesystem::create_symlink(page, link);
    const std::string sameByAnotherName = (folder.Path() / "." / "out.html").string();
    for (const std::string& series : {page, link, sameByAnotherName}) {
        const Ran ran = Report({"--cars", "1", "--days", "1", "--series", series, "--html", page});
        EXPECT_EQ(ran.status, 2) << series;
        EXPECT_EQ(ran.errors, "elevator-report: --series and --html name the same file '" + page +
                                  "' (see --help)\n");
        EXPECT_TRUE(ran.out.empty());
        EXPECT_EQ(folder.Read("out.html"), "kept");
    }
}

// A file that cannot be written is found before the first day, with its reason; one that can
// is put in place only when whole, and nothing else is left in its folder.
TEST(ReportProgramTest, OutputFilesAreCheckedFirstAndPutInPlaceWhole) {
    TempFolder folder;
    const std::string missing = (folder.Path() / "no" / "day.csv").string();
    const std::string directory = folder.Path().string();
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {missing, "No such file or directory"},
        {directory, "Is a directory"},
    };
    for (const auto& c : cases) {
        const Ran ran = Report({"--cars", "1", "--days", "1", "--series", c.path});
        EXPECT_EQ(ran.status, 1) << c.path;
        EXPECT_EQ(ran.errors,
                  "elevator-report: " + c.path + " could not be written: " + c.reason + "\n");
        EXPECT_TRUE(ran.out.empty()) << "no day ran";
    }

    const std::string series = (folder.Path() / "day.csv").string();
    std::ofstream(series) << "an older series";
    ::chmod(series.c_str(), 0640);
    const Ran ran = Report({"--cars", "1", "--days", "1", "--series", series});
    EXPECT_EQ(ran.status, 0) << ran.errors;
    EXPECT_TRUE(folder.Read("day.csv").starts_with("cars,days,employees,"));
    struct stat written {};
    ASSERT_EQ(::stat(series.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640U) << "the file keeps its mode";
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1U) << "no temporary file is left behind";
}

// An output named after one of the report's own standard streams (/dev/stdout, or the very file
// standard output was sent to) is written through that stream after what it has taken: renamed
// over the file behind it, it lost the table.
TEST(ReportProgramTest, AnOutputNamedAfterAStandardStreamIsWrittenThroughIt) {
    TempFolder folder;
    const std::string out = (folder.Path() / "out.txt").string();
    const std::string err = (folder.Path() / "err.txt").string();
    const struct {
        const char* option;
        std::string name;
        // Standard output, where it follows the table, or standard error.
        bool toStandardOutput;
        const char* written;
    } cases[] = {
        {"--series", "/dev/stdout", true, "cars,days,employees,"},
        {"--series", "/proc/self/fd/1", true, "cars,days,employees,"},
        {"--series", out, true, "cars,days,employees,"},
        {"--html", "/dev/stderr", false, "<!DOCTYPE html>"},
    };
    const std::string lastLine = "keep the average wait within a minute.\n";
    for (const auto& c : cases) {
        ChildProcess report([&] {
            const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(errors, STDERR_FILENO);
            const char* arguments[] = {
                ELEVATOR_REPORT_PATH, "--cars", "1-2", "--days", "1", c.option,
                c.name.c_str(),       nullptr};
            ::execv(ELEVATOR_REPORT_PATH, const_cast<char* const*>(arguments));
            return 127;
        });
        EXPECT_EQ(report.WaitForExit(), 0) << c.name << ": " << folder.Read("err.txt");
        const std::string table = folder.Read("out.txt");
        EXPECT_TRUE(table.starts_with("400 employees, 1 day per car count")) << c.name;
        const std::size_t tableEnd = table.find(lastLine);
        ASSERT_NE(tableEnd, std::string::npos) << c.name << ": the table is whole";
        const std::string stream =
            c.toStandardOutput ? table.substr(tableEnd + lastLine.size()) : folder.Read("err.txt");
        EXPECT_TRUE(stream.starts_with(c.written)) << c.name;
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(folder.Path())) {
            ++entries;
        }
        EXPECT_EQ(entries, 2U) << c.name << ": no temporary file is left behind";
    }
}

// A file one may write in a folder one may not: it is replaced whole from a new file made in its
// folder, so the folder is named as what refuses ("Permission denied" alone pointed at the file),
// and the old file stays as it was. Run as an ordinary user, whom permissions bind.
TEST(ReportProgramTest, AFolderThatTakesNoNewFileIsNamedAsTheReason) {
    TempFolder folder;
    const std::filesystem::path inside = folder.Path() / "shared";
    const std::string series = (inside / "day.csv").string();
    const struct {
        mode_t folderMode;
        mode_t fileMode;
        std::string reason;
    } cases[] = {
        {0555, 0666,
         "no new file can be made in its folder " + inside.string() +
             " (Permission denied), and the file is only ever replaced whole"},
        {0755, 0444, "Permission denied"},
    };
    for (const auto& c : cases) {
        std::filesystem::create_directory(inside);
        std::ofstream(series) << "an older series";
        ::chmod(series.c_str(), c.fileMode);
        ::chmod(inside.c_str(), c.folderMode);
        ::chmod(folder.Path().c_str(), 0755);
        Pipe errors;
        ChildProcess report([&] {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                return 126;
            }
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(errors.WriteEnd(), STDERR_FILENO);
            const char* arguments[] = {ELEVATOR_REPORT_PATH, "--cars",       "1",    "--days", "1",
                                       "--series",           series.c_str(), nullptr};
            ::execv(ELEVATOR_REPORT_PATH, const_cast<char* const*>(arguments));
            return 127;
        });
        errors.CloseWriteEnd();
        const std::string said = ReadToEnd(errors.ReadEnd());
        EXPECT_EQ(report.WaitForExit(), 1) << c.reason;
        EXPECT_EQ(said, "elevator-report: " + series + " could not be written: " + c.reason + "\n");
        ::chmod(inside.c_str(), 0755);
        std::ifstream kept(series);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an older series");
        std::filesystem::remove_all(inside);
    }
}

// Past the shell's file-size limit a file fails with its reason, the one before it stays as
// it was, and the other outputs are still written: the report is not killed.
TEST(ReportProgramTest, AFileOverTheSizeLimitFailsAloneAndKeepsTheOldOne) {
    TempFolder folder;
    const std::string page = (folder.Path() / "page.html").string();
    const std::string series = (folder.Path() / "day.csv").string();
    std::ofstream(page) << "the page before";
    Pipe result;
    Pipe errors;
    ChildProcess report([&] {
        ::dup2(result.WriteEnd(), STDOUT_FILENO);
        ::dup2(errors.WriteEnd(), STDERR_FILENO);
        // The series fits; the page does not.
        const rlimit limit{20'000, 20'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const char* arguments[] = {
            ELEVATOR_REPORT_PATH, "--cars",       "1-2",    "--days",     "1",
            "--series",           series.c_str(), "--html", page.c_str(), nullptr};
        ::execv(ELEVATOR_REPORT_PATH, const_cast<char* const*>(arguments));
        return 127;
    });
    result.CloseWriteEnd();
    errors.CloseWriteEnd();
    const std::string table = ReadToEnd(result.ReadEnd());
    const std::string said = ReadToEnd(errors.ReadEnd());
    EXPECT_EQ(report.WaitForExit(), 1);
    EXPECT_EQ(said, "elevator-report: " + page + " could not be written: File too large\n");
    EXPECT_NE(table.find(" Cars "), std::string::npos);
    EXPECT_EQ(Lines(folder.Read("day.csv")).size(), 1 + 2 * DefaultDayWindows);
    EXPECT_TRUE(folder.Read("page.html") == "the page before") << "the old page stays";
}

// A reader that stops reading does not hold the report: the first Ctrl-C ends it, whether the
// table is being written or a series sent to standard output after it.
TEST(ReportProgramTest, TheFirstCtrlCEndsAReportStuckOnAStalledReader) {
    const char* const cases[] = {"--wide", "--series=/dev/stdout"};
    for (const char* output : cases) {
        Pipe result;
        ChildProcess report([&] {
            ::dup2(result.WriteEnd(), STDOUT_FILENO);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            const char* arguments[] = {ELEVATOR_REPORT_PATH,
                                       "--cars",
                                       "0-300",
                                       "--days",
                                       "1",
                                       "--fps",
                                       "1",
                                       output,
                                       nullptr};
            ::execv(ELEVATOR_REPORT_PATH, const_cast<char* const*>(arguments));
            return 127;
        });
        result.CloseWriteEnd();
        // Nobody reads: once the pipe is full the report is stuck writing. Its 64 KiB are
        // counted in pages, and a page one write left partly filled need not take the next.
        constexpr int Full = 65536 - 4096;
        int queued = 0;
        for (int wait = 0; wait < 1000 && queued < Full; ++wait) {
            ::usleep(20'000);
            ::ioctl(result.ReadEnd(), FIONREAD, &queued);
        }
        ASSERT_GE(queued, Full) << output << ": the report never filled the pipe";
        report.Signal(SIGINT);
        siginfo_t ended{};
        for (int wait = 0; wait < 500 && ended.si_pid == 0; ++wait) {
            ::usleep(10'000);
            ::waitid(P_PID, static_cast<id_t>(report.Pid()), &ended, WEXITED | WNOHANG | WNOWAIT);
        }
        EXPECT_NE(ended.si_pid, 0) << output << ": still stuck 5 s after one Ctrl-C";
        if (ended.si_pid == 0) {
            report.Signal(SIGKILL);
        }
        EXPECT_EQ(report.WaitForExit(), ended.si_pid == 0 ? 128 + SIGKILL : 130) << output;
    }
}

// Memory that runs out is said in one line with what could not be held, status 1, and no
// temporary file is left behind: it once ended the report with "std::bad_alloc". A plan beyond
// the limits is refused as a bad option, before anything is opened.
TEST(ReportProgramTest, MemoryThatRunsOutIsSaidWithWhatCouldNotBeHeld) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own address space needs no limit";
#endif
    TempFolder folder;
    const std::string series = (folder.Path() / "day.csv").string();
    const std::string said = (folder.Path() / "said.txt").string();
    std::string floorTimes = "1";
    for (int seconds = 2; seconds <= 80; ++seconds) {
        floorTimes += "," + std::to_string(seconds);
    }
    ChildProcess limited([&] {
        // 16,000 rows of some 25 KB each, well within the plan's limits but not within this.
        const rlimit limit{AddressSpaceInUse() + (std::size_t{64} << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            return 3;
        }
        const Ran ran = Report({"--capacity", "1-50", "--floor-time", floorTimes, "--cars", "1-4",
                                "--days", "1", "--jobs", "1", "--series", series});
        std::ofstream(said) << ran.status << " " << ran.errors;
        return 0;
    });
    ASSERT_EQ(limited.WaitForExit(), 0);
    EXPECT_EQ(folder.Read("said.txt"),
              "1 elevator-report: not enough memory to hold the study of 16000 rows of 1 day "
              "each\n");
    EXPECT_FALSE(std::filesystem::exists(series));
    EXPECT_FALSE(HoldsATemporaryFile(folder.Path()));

    // Beyond the memory on any number of threads.
    const Ran beyond =
        Report({"--capacity", "7,8", "--cars", "0-1000", "--days", "10000", "--series", series});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_TRUE(beyond.errors.starts_with("elevator-report: the plan of 20020000 days "))
        << beyond.errors;
    EXPECT_TRUE(beyond.errors.ends_with(" (see --help)\n")) << beyond.errors;
    EXPECT_FALSE(std::filesystem::exists(series));
}

}  // namespace
}  // namespace elevator
