#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "report/output/ReportTable.h"
#include "support/StudyRows.h"
#include "support/Text.h"

namespace elevator {
namespace {

const CarCountStudy::Plan Plan{{1, 2}, 10, 1, 60};

// The plan that asked for these rows, all of whose days ran.
CarCountStudy::Plan PlanOf(std::span<const StudyRow> rows) {
    CarCountStudy::Plan plan{{}, rows.empty() ? 1 : rows.front().days, 1, 60};
    for (const StudyRow& row : rows) {
        plan.cars.push_back(row.cars);
    }
    return plan;
}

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
    StudyRow row = MadeRow(cars, 2);
    Set(row, DayFigure::AverageWait, 36599.9, 99999.9);
    Set(row, DayFigure::Percentile95Wait, 36599.9);
    Set(row, DayFigure::WorstWindowWait, 36599.9);
    Set(row, DayFigure::AverageTimeToDestination, 36599.9);
    Set(row, DayFigure::RushCleared, 63299.0);
    return row;
}

TEST(ReportTableTest, TheWideTableScalesTheWaitBarsAndMarksMissingFigures) {
    StudyRow none = MadeRow(0);
    StudyRow slow = MadeRow(1);
    Set(slow, DayFigure::AverageWait, 1000.0);
    Set(slow, DayFigure::RushCleared, 34200.0);
    StudyRow quick = slow;
    quick.cars = 2;
    Set(quick, DayFigure::AverageWait, 250.0);
    const std::vector<StudyRow> rows = {none, slow, quick};
    std::ostringstream out;
    ReportTable::WriteWideTable(out, PlanOf(rows), rows);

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

// The bars are the average waits to scale, the longest the full width, and any wait at all
// still shows as one mark.
TEST(ReportTableTest, TheBarsAreProportionalAndATinyWaitStillShows) {
    const struct {
        double wait;
        std::size_t narrow;
        std::size_t wide;
    } cases[] = {{900.0, 9, 24}, {450.0, 5, 12}, {300.0, 3, 8},
                 {100.0, 1, 3},  {0.5, 1, 1},    {0.0, 0, 0}};
    std::vector<StudyRow> rows;
    for (const auto& c : cases) {
        rows.push_back(MadeRow(static_cast<std::int64_t>(rows.size() + 1)));
        Set(rows.back(), DayFigure::AverageWait, c.wait);
    }
    std::ostringstream narrow;
    std::ostringstream wide;
    ReportTable::WriteTable(narrow, PlanOf(rows), rows);
    ReportTable::WriteWideTable(wide, PlanOf(rows), rows);
    const auto narrowLines = Lines(narrow.str());
    const auto wideLines = Lines(wide.str());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(BarLength(narrowLines[3 + row]), cases[row].narrow) << cases[row].wait;
        EXPECT_EQ(BarLength(wideLines[2 + row]), cases[row].wide) << cases[row].wait;
    }
}

TEST(ReportTableTest, TheTitleCountsOneDayAsOne) {
    EXPECT_EQ(ReportTable::Title({{1}, 1, 7, 30}),
              "400 employees, 1 day per car count from seed 7, 30 frames/s");
    EXPECT_EQ(ReportTable::Title({{1}, 2, 7, 30}),
              "400 employees, 2 days per car count from seed 7, 30 frames/s");
}

TEST(ReportTableTest, TheTableFitsEightyColumnsForOneToAThousandCars) {
    std::vector<StudyRow> rows;
    for (const std::int64_t cars : {0, 1, 9, 10, 99, 100, 999, 1000}) {
        rows.push_back(WidestRow(cars));
    }
    rows.push_back(MadeRow(1000, 2));
    Scenario crowd = DefaultScenario();
    crowd.employees = 10000;
    CarCountStudy::Plan plan = PlanOf(rows);
    plan.days = 10000;
    plan.firstSeed = 4294967295U;
    plan.scenario = crowd;
    std::ostringstream out;
    ReportTable::WriteTable(out, plan, rows);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 4 + rows.size()) << "with the note that it was stopped";
    for (const std::string& line : lines) {
        EXPECT_LE(Columns(line), ReportTable::NarrowWidth) << line;
    }
}

TEST(ReportTableTest, TheTableGivesTheAverageWaitWithItsSpread) {
    StudyRow known = MadeRow(4);
    Set(known, DayFigure::AverageWait, 323.2, 12.35);
    Set(known, DayFigure::Percentile95Wait, 732.8);
    Set(known, DayFigure::WorstWindowWait, 723.3);
    Set(known, DayFigure::AverageTimeToDestination, 384.4);
    Set(known, DayFigure::RushCleared, 29238.0);
    StudyRow oneDay = known;
    oneDay.cars = 5;
    Set(oneDay, DayFigure::AverageWait, 323.2);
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
    Set(row, DayFigure::AverageWait, 10.0, 1.25);
    Set(row, DayFigure::Percentile95Wait, 36599.9, 2.0);
    std::ostringstream out;
    ReportTable::WriteCsv(out, std::vector<StudyRow>{row});
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], ReportTable::CsvHeader());
    const auto names = Fields(lines[0], ',');
    const auto values = Fields(lines[1], ',');
    ASSERT_EQ(names.size(), values.size());
    const auto value = [&](const char* name) {
        return values[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                               names.begin())];
    };
    EXPECT_EQ(value("cars"), "3");
    EXPECT_EQ(value("days"), "2");
    EXPECT_EQ(value("employees"), "250");
    EXPECT_EQ(value("average_wait"), "10.0");
    EXPECT_EQ(value("average_wait_ci95"), "1.2");
    EXPECT_EQ(value("p95_wait_ci95"), "2.0");
    EXPECT_EQ(value("average_time_to_destination_ci95"), "");
    EXPECT_EQ(value("rush_cleared"), "63299.0");
}

}  // namespace
}  // namespace elevator
