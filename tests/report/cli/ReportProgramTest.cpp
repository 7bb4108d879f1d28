// elevator-report itself, run as a user runs it: in a process of its own, its progress on a
// terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report/cli/ReportProgram.h"
#include "support/ChildProcess.h"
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

}  // namespace
}  // namespace elevator
