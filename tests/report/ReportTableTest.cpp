/*
 * Writes three hand-made rows as a table into a string and looks in its lines for the placeholders
 * of missing figures, the clock time and the relative lengths of the bars.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/ReportTable.h"
#include "support/Text.h"

namespace elevator {
namespace {

std::size_t BarLength(const std::string& line) {
    const std::size_t bar = line.find('#');
    // Counts from the first '#' to the end of the line, so the bar has to stand last; without one
    // the length is 0.
    return bar == std::string::npos ? 0 : line.size() - bar;
}

TEST(ReportTableTest, ScalesTheWaitBarsAndMarksMissingFigures) {
    StudyRow none;
    none.cars = 0;
    none.days = 1;
    StudyRow slow;
    slow.cars = 1;
    slow.averageWait = 1000.0;
    slow.rushCleared = 34200.0;
    StudyRow quick = slow;
    quick.cars = 2;
    quick.averageWait = 250.0;
    std::ostringstream out;
    ReportTable::WriteTable(out, std::vector<StudyRow>{none, slow, quick});

    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_NE(lines[1].find("not cleared"), std::string::npos);
    EXPECT_NE(lines[1].find(" - "), std::string::npos);
    EXPECT_EQ(BarLength(lines[1]), 0U);
    EXPECT_NE(lines[2].find("1000.0 s"), std::string::npos);
    // 34200 s is 9.5 hours after midnight.
    EXPECT_NE(lines[2].find("09:30:00"), std::string::npos);
    EXPECT_EQ(BarLength(lines[2]), 4 * BarLength(lines[3]));
}

}  // namespace
}  // namespace elevator
