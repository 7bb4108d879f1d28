// elevator-report itself, run as a user runs it: in a process of its own, its progress on a
// terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <string>

#include "support/ChildProcess.h"
#include "support/Scenarios.h"
#include "support/TempFolder.h"
#include "support/Text.h"

namespace elevator {
namespace {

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

}  // namespace
}  // namespace elevator
