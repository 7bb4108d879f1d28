#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "report/output/ReportTable.h"
#include "support/Text.h"

namespace elevator {
namespace {

const CarCountStudy::Plan Plan{{1, 2}, 10, 1, 60, 400};

std::size_t BarLength(const std::string& line) {
    const std::size_t bar = line.find('#');
    return bar == std::string::npos ? 0 : line.size() - bar;
}

// What a terminal shows: one column per character, "±" included.
std::size_t Columns(const std::string& line) {
    std::size_t columns = 0;
    for (const char c : line) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

StudyRow WidestRow(std::int64_t cars) {
    StudyRow row;
    row.cars = cars;
    row.days = 2;
    row.averageWait = 36599.9;
    row.averageWaitSpread = 99999.9;
    row.percentile95Wait = 36599.9;
    row.worstWindowAverageWait = 36599.9;
    row.averageTimeToDestination = 36599.9;
    row.rushCleared = 63299.0;
    return row;
}

TEST(ReportTableTest, TheWideTableScalesTheWaitBarsAndMarksMissingFigures) {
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
    ReportTable::WriteWideTable(out, Plan, std::vector<StudyRow>{none, slow, quick});

    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], "400 employees, 10 days per car count from seed 1, 60 frames/s");
    EXPECT_NE(lines[2].find("not cleared"), std::string::npos);
    EXPECT_NE(lines[2].find(" - "), std::string::npos);
    EXPECT_EQ(BarLength(lines[2]), 0U);
    EXPECT_NE(lines[3].find("1000.0 s"), std::string::npos);
    EXPECT_NE(lines[3].find("09:30:00"), std::string::npos);
    EXPECT_EQ(BarLength(lines[3]), 4 * BarLength(lines[4]));
}

TEST(ReportTableTest, TheTableFitsEightyColumnsForOneToAThousandCars) {
    std::vector<StudyRow> rows;
    for (const std::int64_t cars : {0, 1, 9, 10, 99, 100, 999, 1000}) {
        rows.push_back(WidestRow(cars));
    }
    rows.push_back(StudyRow{});
    std::ostringstream out;
    ReportTable::WriteTable(out, {{1, 1000}, 10000, 4294967295U, 60, 10000}, rows);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 3 + rows.size());
    for (const std::string& line : lines) {
        EXPECT_LE(Columns(line), ReportTable::NarrowWidth) << line;
    }
}

TEST(ReportTableTest, TheTableGivesTheAverageWaitWithItsSpread) {
    StudyRow known;
    known.cars = 4;
    known.days = 10;
    known.averageWait = 323.2;
    known.averageWaitSpread = 12.35;
    known.percentile95Wait = 732.8;
    known.worstWindowAverageWait = 723.3;
    known.averageTimeToDestination = 384.4;
    known.rushCleared = 29238.0;
    StudyRow oneDay = known;
    oneDay.cars = 5;
    oneDay.averageWaitSpread.reset();
    std::ostringstream out;
    ReportTable::WriteTable(out, Plan, std::vector<StudyRow>{known, oneDay});
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(
        lines[3],
        "    4     323.2 \u00b1 12.3        732.8       723.3     384.4    08:07:18  #########");
    EXPECT_EQ(lines[4].find("\u00b1"), std::string::npos) << "no spread for one day";
}

TEST(ReportTableTest, TheCsvGivesEachSpreadAfterItsFigureAndThePopulation) {
    StudyRow row = WidestRow(3);
    row.employees = 250;
    row.averageWait = 10.0;
    row.averageWaitSpread = 1.25;
    row.percentile95WaitSpread = 2.0;
    row.averageTimeToDestinationSpread.reset();
    std::ostringstream out;
    ReportTable::WriteCsv(out, std::vector<StudyRow>{row});
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2U);
    const auto names = Fields(lines[0], ',');
    const auto values = Fields(lines[1], ',');
    ASSERT_EQ(names.size(), values.size());
    const auto value = [&](const char* name) {
        return values[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                               names.begin())];
    };
    EXPECT_EQ(value("employees"), "250");
    EXPECT_EQ(value("average_wait"), "10.0");
    EXPECT_EQ(value("average_wait_ci95"), "1.2");
    EXPECT_EQ(value("p95_wait_ci95"), "2.0");
    EXPECT_EQ(value("average_time_to_destination_ci95"), "");
}

}  // namespace
}  // namespace elevator
