/*
 * Fills one window of one study row by hand, writes two rows through SeriesCsv::Write into a
 * string and checks the text line by line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/output/SeriesCsv.h"
#include "support/Scenarios.h"
#include "support/StudyRows.h"
#include "support/Text.h"

namespace elevator {
namespace {

TEST(SeriesCsvTest, HasARowPerCarCountAndWindowWithBlanksWhereNobodyCalled) {
    std::vector<StudyRow> rows = {MadeRow(1, 3), MadeRow(8, 3)};
    rows[0].scenario.employees = 250;
    StudyRow::Window& window = rows[0].windows[1];
    window[WindowFigure::Arrivals] = 12.5;
    window[WindowFigure::Delivered] = 4.0;
    window[WindowFigure::AverageWait] = 61.25;
    window[WindowFigure::AverageTimeToDestination] = 122.0;
    window[WindowFigure::LongestGroundQueue] = 9.0;
    std::ostringstream csv;
    SeriesCsv::Write(csv, rows);
    const auto lines = Lines(csv.str());
    // Asserted rather than expected, because the indexing below needs the header and the first
    // windows to exist.
    ASSERT_EQ(lines.size(), 1 + rows.size() * DefaultDayWindows);
    EXPECT_EQ(lines[0],
              "cars,days,employees,window_start,window_end,arrivals,delivered,average_wait,"
              "average_time_to_destination,longest_ground_floor_queue");
    EXPECT_EQ(lines[0], SeriesCsv::Header());
    // Window 0 was left unfilled: its counts and queue print as 0.0, its two averages as blanks.
    EXPECT_EQ(lines[1], "1,3,250,07:25,07:30,0.0,0.0,,,0.0");
    // 61.25 is exact in binary, so one decimal is a tie, which goes to the even digit: 61.2.
    EXPECT_EQ(lines[2], "1,3,250,07:30,07:35,12.5,4.0,61.2,122.0,9.0");
    EXPECT_TRUE(lines.back().starts_with("8,3,400,17:30,17:35,")) << lines.back();
    // A blank average must keep its comma, or the queue would shift column.
    for (const std::string& line : lines) {
        EXPECT_EQ(Fields(line, ',').size(), 10U) << line;
    }
}

}  // namespace
}  // namespace elevator
