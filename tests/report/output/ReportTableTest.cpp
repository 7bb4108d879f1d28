#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "report/output/Column.h"
#include "report/output/ReportTable.h"
#include "report/output/ReportWords.h"
#include "report/output/SeriesCsv.h"
#include "report/study/ReportFormat.h"
#include "report/study/Sensitivity.h"
#include "report/study/UpPeak.h"
#include "support/DesignGrid.h"
#include "support/Designs.h"
#include "support/Periods.h"
#include "support/Plans.h"
#include "support/Scenarios.h"
#include "support/StudyRows.h"
#include "support/Text.h"

namespace elevator {
namespace {

// The plan that asked for these rows, all of whose days ran.
CarCountStudy::Plan PlanOf(std::span<const StudyRow> rows) {
    std::vector<std::int64_t> cars;
    for (const StudyRow& row : rows) {
        cars.push_back(row.scenario.cars);
    }
    return StudyPlan(cars, rows.empty() ? 1 : rows.front().days, 1, 60);
}

// The lines of a table: what stands before its heading, the heading, its rows (one per study
// row) and what follows.
struct Table {
    std::vector<std::string> before;
    std::string heading;
    std::vector<std::string> rows;
    std::vector<std::string> after;
};

Table Write(std::span<const StudyRow> rows, bool wide,
            std::optional<CarCountStudy::Plan> plan = std::nullopt) {
    std::ostringstream out;
    const CarCountStudy::Plan asked = plan ? *plan : PlanOf(rows);
    wide ? ReportTable::WriteWideTable(out, asked, rows)
         : ReportTable::WriteTable(out, asked, rows);
    const auto lines = Lines(out.str());
    Table table;
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with(" Cars ");
    });
    EXPECT_NE(heading, lines.end()) << out.str();
    if (heading == lines.end() || lines.end() - heading <= static_cast<long>(rows.size())) {
        return table;
    }
    table.before.assign(lines.begin(), heading);
    table.heading = *heading;
    table.rows.assign(heading + 1, heading + 1 + static_cast<long>(rows.size()));
    table.after.assign(heading + 1 + static_cast<long>(rows.size()), lines.end());
    return table;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + " ";
    }
    return text;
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

// A row with every figure as wide as a day can make it.
StudyRow WidestRow(std::int64_t cars) {
    StudyRow row = MadeRow(cars, 2);
    for (std::size_t figure = 0; figure < DayFigureCount; ++figure) {
        Set(row, static_cast<DayFigure>(figure), 36599.9, 99999.9);
    }
    Set(row, DayFigure::RushCleared, 63299.0);
    Set(row, DayFigure::ServedPercent, 100.0);
    Set(row, DayFigure::LeftInSystem, 10082.0);
    row.upPeak = UpPeak{.load = 1.0,
                        .passengers = 50.0,
                        .expectedStops = 63.0,
                        .highestReversal = 63.0,
                        .roundTripSeconds = 99999.9,
                        .intervalSeconds = 99999.9,
                        .fiveMinuteCapacity = 99999.9,
                        .fiveMinuteCapacityPercent = 99999.9};
    row.designUpPeak = row.upPeak;
    row.designUpPeak->load = 0.8;
    row.designUpPeak->passengers = 40.0;
    row.expectedDemand = 99999.9;
    row.daysRun = 100000;
    row.meets = StudyRow::Judgement{true, true, true, true, true, true, true};
    // One car more "saves" -36599.9 s on average, give or take about 100,000 s.
    Comparison nextCar(Comparison::Kind::NextCar, 0, cars + 1);
    for (const double more : {36599.9 - 7870.0, 36599.9 + 7870.0}) {
        DayFigures::Values fewerDay{};
        DayFigures::Values moreDay{};
        fewerDay[static_cast<std::size_t>(DayFigure::RushAverageWait)] = 0.0;
        moreDay[static_cast<std::size_t>(DayFigure::RushAverageWait)] = more;
        nextCar.Add(fewerDay, moreDay);
    }
    row.comparisons.push_back(nextCar);
    return row;
}

TEST(ReportTableTest, TheWideTableScalesTheWaitBarsAndMarksMissingFigures) {
    StudyRow none = MadeRow(0);
    StudyRow slow = MadeRow(1);
    Set(slow, DayFigure::AverageWait, 1000.0);
    Set(slow, DayFigure::RushCleared, 34200.0);
    StudyRow quick = slow;
    quick.scenario.cars = 2;
    Set(quick, DayFigure::AverageWait, 250.0);
    const std::vector<StudyRow> rows = {none, slow, quick};
    const Table table = Write(rows, true);
    ASSERT_EQ(table.rows.size(), 3U);
    EXPECT_EQ(table.before.front(),
              "400 employees, 10 days per car count from seed 1, 60 frames/s");
    EXPECT_NE(table.rows[0].find(" not cleared"), std::string::npos);
    EXPECT_NE(table.rows[0].find(" - "), std::string::npos);
    EXPECT_EQ(BarLength(table.rows[0]), 0U);
    EXPECT_NE(table.rows[1].find("1000.0 s"), std::string::npos);
    EXPECT_NE(table.rows[1].find("09:30:00"), std::string::npos);
    EXPECT_EQ(BarLength(table.rows[1]), 4 * BarLength(table.rows[2]));
}

// The bars are the average waits to scale, the longest the full width, and any wait at all
// still shows as one mark.
TEST(ReportTableTest, TheBarsAreProportionalAndATinyWaitStillShows) {
    const struct {
        double wait;
        std::size_t narrow;
        std::size_t wide;
    } cases[] = {{900.0, 4, 24}, {450.0, 2, 12}, {300.0, 1, 8},
                 {100.0, 1, 3},  {0.5, 1, 1},    {0.0, 0, 0}};
    std::vector<StudyRow> rows;
    for (const auto& c : cases) {
        rows.push_back(MadeRow(static_cast<std::int64_t>(rows.size() + 1)));
        Set(rows.back(), DayFigure::AverageWait, c.wait);
    }
    const Table narrow = Write(rows, false);
    const Table wide = Write(rows, true);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(BarLength(narrow.rows[row]), cases[row].narrow) << cases[row].wait;
        EXPECT_EQ(BarLength(wide.rows[row]), cases[row].wide) << cases[row].wait;
    }
}

TEST(ReportTableTest, TheTitleCountsOneDayAsOneAndSaysHowManyCame) {
    EXPECT_EQ(ReportWords::Title(StudyPlan({1}, 1, 7, 30), {}),
              "400 employees, 1 day per car count from seed 7, 30 frames/s");
    StudyRow row = MadeRow(1, 2);
    Set(row, DayFigure::EmployeesCame, 400.0);
    EXPECT_EQ(ReportWords::Title(StudyPlan({1}, 2, 7, 30), std::vector<StudyRow>{row}),
              "400 employees, 2 days per car count from seed 7, 30 frames/s");
    // The schedule drops the draws past the rush: a large population brings a few fewer.
    CarCountStudy::Plan crowd = StudyPlan({1}, 2, 7, 30);
    crowd.design.cases.front().scenario.employees = 10000;
    row.scenario.employees = 10000;
    Set(row, DayFigure::EmployeesCame, 9988.5);
    EXPECT_EQ(ReportWords::Title(crowd, std::vector<StudyRow>{row}),
              "10000 employees (9988.5 came on average), 2 days per car count from seed 7, 30 "
              "frames/s");
}

// A stopped run says what it finished: which car counts, of which scenario, have how many of
// the days asked for, and which have none (they have no row).
TEST(ReportTableTest, AStoppedRunSaysWhichCarCountsHaveTheirDaysAndWhichNone) {
    const auto rowOf = [](std::size_t scenario, std::int64_t cars, int days) {
        StudyRow row = MadeRow(cars, days);
        row.scenarioIndex = scenario;
        return row;
    };
    Scenario quick = DefaultScenario();
    quick.floorTravelTime = 10.0F;
    struct Case {
        CarCountStudy::Plan plan;
        std::vector<StudyRow> rows;
        std::string said;
    };
    const std::vector<Case> cases = {
        {StudyPlan({1, 2, 3, 4, 5, 6}, 1, 1, 60),
         {rowOf(0, 1, 1), rowOf(0, 2, 1)},
         "Stopped early: the car counts 1-2 have 1 of the 1 day asked for, the others none."},
        {StudyPlan({1, 2, 3}, 3, 1, 60),
         {rowOf(0, 1, 2), rowOf(0, 2, 1)},
         "Stopped early: the car count 1 has 2 of the 3 days asked for, the car count 2 has 1, "
         "the others none."},
        {StudyPlan({1, 2, 3}, 3, 1, 60),
         {rowOf(0, 1, 2), rowOf(0, 2, 2), rowOf(0, 3, 2)},
         "Stopped early: every car count has 2 of the 3 days asked for."},
        {TwoNamedScenarios(),
         {rowOf(0, 6, 3), rowOf(0, 7, 3), rowOf(0, 8, 3), rowOf(0, 9, 3), rowOf(1, 6, 3),
          rowOf(1, 7, 2)},
         "Stopped early: the car counts 6-9 of as built and 6 of quick have 3 of the 3 days asked "
         "for, the car count 7 of quick has 2, the others none."},
        {StudyPlan({1, 2}, 1, 1, 60, {DefaultScenario(), quick}),
         {rowOf(0, 1, 1), rowOf(0, 2, 1), rowOf(1, 1, 1)},
         "Stopped early: the car counts 1-2 of scenario 1 and 1 of scenario 2 have 1 of the 1 day "
         "asked for, the others none."},
    };
    for (const Case& each : cases) {
        std::ostringstream out;
        ReportTable::WriteTable(out, each.plan, each.rows);
        EXPECT_NE(Joined(Lines(out.str())).find(each.said), std::string::npos) << out.str();
    }
    const std::vector<StudyRow> whole = {rowOf(0, 1, 1), rowOf(0, 2, 1)};
    EXPECT_FALSE(ReportWords::StoppedNote(StudyPlan({1, 2}, 1, 1, 60), whole))
        << "every car count has all its days";
}

// The title counts the employees as a reader says them: none as "0 employees", one alone.
TEST(ReportTableTest, TheTitleSaysEmployeeOnlyOfOne) {
    for (const auto& [employees, said] :
         {std::pair{0, "0 employees, "}, {1, "1 employee, "}, {2, "2 employees, "}}) {
        CarCountStudy::Plan plan = StudyPlan({1, 2}, 1, 1, 60);
        plan.design.cases.front().scenario.employees = employees;
        EXPECT_TRUE(ReportWords::Title(plan, {}).starts_with(said)) << ReportWords::Title(plan, {});
    }
}

// Every line of the 80-column table fits a standard terminal, and in both tables every cell
// keeps a blank before it however wide its figure, so no two run together.
// The morning up-peak's table and a period's, which shows the period's own figures instead of
// the rush's and the calculation's.
TEST(ReportTableTest, TheTableFitsEightyColumnsAndNoCellsRunTogether) {
    for (const bool period : {false, true}) {
        std::vector<StudyRow> rows;
        for (const std::int64_t cars : {0, 1, 9, 10, 99, 100, 999, 1000}) {
            rows.push_back(WidestRow(cars));
            if (period) {
                rows.back().scenario.SetPeriod(LunchPeriod());
            }
        }
        CarCountStudy::Plan plan = PlanOf(rows);
        plan.days = 10000;
        plan.firstSeed = 4294967295U;
        plan.design.cases.front().scenario.employees = 10000;
        if (period) {
            plan.design.cases.front().scenario.SetPeriod(LunchPeriod());
        }
        std::ostringstream out;
        ReportTable::WriteTable(out, plan, rows);
        for (const std::string& line : Lines(out.str())) {
            EXPECT_LE(Columns(line), ReportTable::NarrowWidth) << line;
        }
        for (const bool wide : {false, true}) {
            const Table table = Write(rows, wide, plan);
            std::size_t shown = 0;
            for (const Column& column : Column::Summary()) {
                shown += (wide ? column.wideWidth : column.narrowWidth) > 0 &&
                                 column.InTableOf(rows.front())
                             ? 1
                             : 0;
            }
            for (const std::string& line : table.rows) {
                // The figures, the spread's sign and number in the narrow table, and the bar; the
                // wide table's seconds are followed by their unit.
                std::istringstream words(line);
                std::size_t count = 0;
                for (std::string word; words >> word;) {
                    count += word == "s" ? 0 : 1;
                }
                EXPECT_EQ(count, shown + (wide ? 0 : 2) + 1) << line;
            }
        }
    }
}

TEST(ReportTableTest, TheTableGivesTheAverageWaitWithItsSpread) {
    StudyRow known = MadeRow(4);
    Set(known, DayFigure::AverageWait, 323.2, 12.35);
    Set(known, DayFigure::Percentile95Wait, 732.8);
    Set(known, DayFigure::RushCleared, 29238.0);
    Set(known, DayFigure::RushAverageWait, 389.4);
    Set(known, DayFigure::RushAverageTimeToDestination, 455.0);
    Set(known, DayFigure::ServedPercent, 100.0);
    StudyRow noSpread = known;
    noSpread.scenario.cars = 5;
    Set(noSpread, DayFigure::AverageWait, 323.2);
    const Table table = Write(std::vector<StudyRow>{known, noSpread}, false);
    ASSERT_EQ(table.rows.size(), 2U);
    EXPECT_EQ(table.rows[0],
              "    4     323.2 \u00b1 12.3        732.8   08:07:18     389.4     455.0  100.0   "
              "####");
    EXPECT_EQ(table.rows[1].find("\u00b1"), std::string::npos) << "no spread given, none shown";
}

// One day gives no spread between days: no ±, and the table says why.
TEST(ReportTableTest, OneDayShowsNoIntervalAndSaysWhy) {
    StudyRow row = MadeRow(3, 1);
    Set(row, DayFigure::AverageWait, 500.0);
    const Table table = Write(std::vector<StudyRow>{row}, false);
    const std::string before = Joined(table.before);
    EXPECT_NE(before.find("One day gives no spread between days, so no confidence interval is "
                          "shown."),
              std::string::npos)
        << before;
    EXPECT_EQ(before.find("\u00b1"), std::string::npos);
}

// Without employees there is no rush: its cells are blank, not "-" or "not cleared", and the
// table says there is nothing to judge.
TEST(ReportTableTest, WithoutEmployeesTheRushCellsAreBlank) {
    StudyRow row = MadeRow(2);
    row.scenario.employees = 0;
    Set(row, DayFigure::AverageWait, 30.0);
    CarCountStudy::Plan plan = PlanOf(std::vector<StudyRow>{row});
    plan.design.cases.front().scenario.employees = 0;
    for (const bool wide : {false, true}) {
        const Table table = Write(std::vector<StudyRow>{row}, wide, plan);
        ASSERT_EQ(table.rows.size(), 1U);
        EXPECT_EQ(table.rows[0].find("not cleared"), std::string::npos) << table.rows[0];
        EXPECT_NE(Joined(table.after).find("With no employees there is no morning rush to judge."),
                  std::string::npos);
    }
    std::ostringstream csv;
    ReportTable::WriteCsv(csv, std::vector<StudyRow>{row});
    const auto names = Fields(Lines(csv.str())[0], ',');
    const auto values = Fields(Lines(csv.str())[1], ',');
    const auto at = std::find(names.begin(), names.end(), "rush_cleared") - names.begin();
    EXPECT_EQ(values[static_cast<std::size_t>(at)], "");
}

// Anyone still waiting or riding at the end of the day is in no average: such a row is
// marked, and the table says what the averages cover.
TEST(ReportTableTest, ARowThatLeftPeopleIsMarked) {
    StudyRow everyone = MadeRow(3);
    Set(everyone, DayFigure::ServedPercent, 100.0);
    Set(everyone, DayFigure::LeftInSystem, 0.0);
    StudyRow leaving = MadeRow(1);
    Set(leaving, DayFigure::ServedPercent, 99.96);
    Set(leaving, DayFigure::LeftInSystem, 0.2);
    const Table table = Write(std::vector<StudyRow>{leaving, everyone}, false);
    EXPECT_NE(table.rows[0].find("100.0*"), std::string::npos) << table.rows[0];
    EXPECT_EQ(table.rows[1].find('*'), std::string::npos) << table.rows[1];
    EXPECT_NE(Joined(table.after).find("* marks a car count that left people waiting or riding"),
              std::string::npos);
    std::ostringstream csv;
    ReportTable::WriteCsv(csv, std::vector<StudyRow>{leaving, everyone});
    const auto lines = Lines(csv.str());
    const auto names = Fields(lines[0], ',');
    const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), "anyone_left") -
                                             names.begin());
    EXPECT_EQ(Fields(lines[1], ',')[at], "1");
    EXPECT_EQ(Fields(lines[2], ',')[at], "0");
}

// The calculation's fewest cars for the handling follow the target asked for: a car of the
// program's day loaded to the design load of 80 % carries 3.9 % of the employees in five
// minutes by the calculation (4.8 % full).
TEST(ReportTableTest, TheCalculatedHandlingFollowsItsTarget) {
    std::vector<StudyRow> rows;
    for (std::int64_t cars = 1; cars <= 12; ++cars) {
        StudyRow row = MadeRow(cars);
        Set(row, DayFigure::BusiestFiveMinutesArrivals, 188.0);
        row.upPeak = UpPeak::For(WithCars(cars), cars, 60);
        row.designUpPeak = UpPeak::For(WithCars(cars), cars, 60, 0.8 * 8.0);
        rows.push_back(row);
    }
    for (const auto& [target, said] : {std::pair{12.0, "4 to reach the handling target"},
                                       {20.0, "6 to reach the handling target"},
                                       {30.0, "8 to reach the handling target"}}) {
        CarCountStudy::Plan plan = PlanOf(rows);
        plan.criteria.handlingPercent = target;
        const std::string after = Joined(Write(rows, false, plan).after);
        EXPECT_NE(after.find(said), std::string::npos) << target << ": " << after;
    }
}

// After the table stand the study's answers: the fewest cars meeting the morning criteria on the
// simulation, and whether that is decided at 95 %; by the calculation, with the cars loaded to
// the design load and full, against the rush's expected busiest five minutes; and over the
// whole day. As far as the car counts studied tell: "9 or fewer" where the fewest studied
// does it, more than the most studied where none of them does.
TEST(ReportTableTest, TheFooterGivesTheAnswers) {
    std::vector<StudyRow> rows;
    for (const std::int64_t cars : {9, 10, 11, 12, 13}) {
        StudyRow row = MadeRow(cars);
        Set(row, DayFigure::AverageWait, 80.0 - 25.0 * static_cast<double>(cars - 9));
        Set(row, DayFigure::BusiestFiveMinutesArrivals, 188.0);
        const Scenario scenario = DefaultScenario();
        row.upPeak = UpPeak::For(scenario, cars, 60);
        row.designUpPeak = UpPeak::For(scenario, cars, 60, 6.4);
        row.expectedDemand = 187.3;
        row.meets = StudyRow::Judgement{cars >= 10, cars >= 11, true, true, true, true, true};
        rows.push_back(row);
    }
    const std::string after = Joined(Write(rows, false).after);
    EXPECT_NE(after.find("simulated: all three 11 (decided at 95 %); the wait 10, the time to "
                         "destination 11, the handling 9 or fewer."),
              std::string::npos)
        << after;
    // Loaded to 80 %, 15.45 people a car in five minutes: 12 carry 185.4, 13 carry 200.9; full,
    // 19.15 a car: 10 carry 191.5.
    EXPECT_NE(after.find("calculation, cars loaded to 80 %: 13 to carry the rush's expected "
                         "busiest five minutes (187.3 people; the days' busiest five minutes "
                         "brought 188.0 on average), 9 or fewer to reach the handling target; "
                         "with full cars, as the simulation's leave, 10."),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("Over the whole day: 10 to keep the average wait within a minute."),
              std::string::npos)
        << after;
    // An interval at the answer or at one car fewer that holds the target leaves it undecided.
    rows[1].meets->allDecided = false;
    EXPECT_NE(Joined(Write(rows, false).after)
                  .find("all three 11 (not decided at 95 %: the interval of a figure there or at "
                        "one car fewer holds its target)"),
              std::string::npos);
    for (StudyRow& row : rows) {
        row.meets = StudyRow::Judgement{};
    }
    EXPECT_NE(Joined(Write(rows, false).after).find("all three more than 13"), std::string::npos);
}

// An answer says as much as the car counts studied tell, no more.
TEST(ReportTableTest, AnAnswerSaysWhatTheCarCountsStudiedTell) {
    const struct {
        std::vector<std::int64_t> studied;
        std::optional<std::int64_t> answer;
        const char* words;
    } cases[] = {
        {{9, 10, 11, 12}, 9, "9 or fewer"},
        {{9, 10, 11, 12}, 10, "10"},
        {{9, 10, 11, 12}, std::nullopt, "more than 12"},
        {{1, 2, 4}, 1, "1"},
        {{1, 2, 4}, 4, "3 to 4"},
        {{2}, 2, "2 or fewer"},
        {{}, std::nullopt, "none studied"},
    };
    for (const auto& c : cases) {
        std::vector<StudyRow> rows;
        for (const std::int64_t cars : c.studied) {
            rows.push_back(MadeRow(cars));
        }
        EXPECT_EQ(ReportWords::Fewest(c.answer, rows), c.words) << c.words;
    }
}

TEST(ReportTableTest, TheCsvGivesEachSpreadAfterItsFigureAndEveryColumnItNames) {
    StudyRow row = WidestRow(3);
    row.scenario.employees = 250;
    Set(row, DayFigure::AverageWait, 10.0, 1.25);
    Set(row, DayFigure::Percentile95Wait, 36599.9, 2.0);
    Set(row, DayFigure::AverageTimeToDestination, 70.0);
    row.daysAsked = 10;
    std::ostringstream out;
    ReportTable::WriteCsv(out, std::vector<StudyRow>{row});
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], ReportTable::CsvHeader());
    const auto names = Fields(lines[0], ',');
    const auto values = Fields(lines[1], ',');
    ASSERT_EQ(names.size(), values.size());
    const auto value = [&](const char* name) {
        const auto at = std::find(names.begin(), names.end(), name);
        EXPECT_NE(at, names.end()) << name;
        return at == names.end() ? std::string("missing")
                                 : values[static_cast<std::size_t>(at - names.begin())];
    };
    EXPECT_EQ(value("cars"), "3");
    EXPECT_EQ(value("days"), "2");
    EXPECT_EQ(value("stopped"), "1") << "2 of the 10 days asked for";
    EXPECT_EQ(value("employees"), "250");
    EXPECT_EQ(value("average_wait"), "10.0");
    EXPECT_EQ(value("average_wait_ci95"), "1.2");
    EXPECT_EQ(value("p95_wait_ci95"), "2.0");
    EXPECT_EQ(value("average_time_to_destination_ci95"), "");
    EXPECT_EQ(value("rush_cleared"), "63299.0");
    EXPECT_EQ(value("meets_criteria"), "1");
    EXPECT_EQ(value("wait_saved_by_next_car"), "-36599.9");
    for (const char* name : {"rush_average_wait",
                             "rush_average_wait_ci95",
                             "rush_average_time_to_destination",
                             "rush_average_time_to_destination_ci95",
                             "rush_waits_over_60s_percent",
                             "served_percent",
                             "sustained_5min",
                             "rtt_s",
                             "interval_s",
                             "hc5_people",
                             "hc5_percent",
                             "demand_5min",
                             "demand_5min_percent",
                             "wait_saved_by_next_car_ci95",
                             "hc5_design_load_people",
                             "hc5_design_load_percent",
                             "expected_demand_5min",
                             "expected_demand_5min_percent",
                             "awt_estimate_s",
                             "rush_car_load"}) {
        EXPECT_NE(value(name), "") << name;
    }
    EXPECT_EQ(value("decided"), "1");
    EXPECT_EQ(value("days_run"), "100000");
    // The estimate of design practice at 80 %: (0.4 + 0.67^2) of the interval.
    EXPECT_EQ(value("awt_estimate_s"), ReportFormat::Fixed(0.8489 * 99999.9));
    EXPECT_EQ(std::find(names.begin(), names.end(), "busiest_5min_deliveries"), names.end());
}

// A what-if states its scenarios: the table gives each its block under its own title, and the
// CSV files begin every row with the scenario's values, those left at the program's included.
TEST(ReportTableTest, AWhatIfStatesEveryScenarioInEachOutput) {
    const CarCountStudy::Plan plan = SmallDesignGrid();
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 2);
    ASSERT_EQ(rows.size(), 8U);
    std::ostringstream table;
    ReportTable::WriteTable(table, plan, rows);
    const auto lines = Lines(table.str());
    EXPECT_EQ(lines.front(),
              "A design grid of 4 scenarios: Capacity 8,13; 15 s a floor; doors 2 s; transfer");
    // Each block's title, wrapped on two lines, before its heading.
    std::vector<std::string> titles;
    for (std::size_t line = 2; line < lines.size(); ++line) {
        EXPECT_LE(Columns(lines[line]), ReportTable::NarrowWidth) << lines[line];
        if (lines[line].starts_with(" Cars ")) {
            titles.push_back(lines[line - 2] + " " + lines[line - 1]);
        }
    }
    const std::string car =
        "Capacity 8, 15 s a floor, doors 2 s, transfer one frame (0.33 s), dwell 0 s, peaked "
        "rush, ";
    const std::string larger =
        "Capacity 13, 15 s a floor, doors 2 s, transfer one frame (0.33 s), dwell 0 s, peaked "
        "rush, ";
    const std::string days = " employees, 2 days per car count from seed 5, 60 frames/s";
    EXPECT_EQ(titles, (std::vector<std::string>{car + "100" + days, car + "400" + days,
                                                larger + "100" + days, larger + "400" + days}));

    std::ostringstream csv;
    ReportTable::WriteCsv(csv, rows, plan.VariesTheDay());
    const auto csvLines = Lines(csv.str());
    ASSERT_EQ(csvLines.size(), 9U);
    EXPECT_TRUE(csvLines[0].starts_with(
        "capacity,floor_time,door_time,transfer_time,dwell_time,rush,cars,days,days_run,"
        "employees,"))
        << csvLines[0];
    EXPECT_EQ(Fields(csvLines[0], ',').size(), Fields(csvLines[1], ',').size());
    EXPECT_TRUE(csvLines[1].starts_with("8,15,2,0.333,0,peaked,2,2,2,100,")) << csvLines[1];
    EXPECT_TRUE(csvLines[8].starts_with("13,15,2,0.333,0,peaked,5,2,2,400,")) << csvLines[8];

    std::ostringstream series;
    SeriesCsv::Write(series, rows, true);
    const auto seriesLines = Lines(series.str());
    EXPECT_EQ(seriesLines.size(), 1 + 8 * DefaultDayWindows);
    EXPECT_EQ(seriesLines[0],
              std::string("capacity,floor_time,door_time,transfer_time,dwell_time,rush,") +
                  SeriesCsv::Header());
    EXPECT_TRUE(seriesLines.back().starts_with("13,15,2,0.333,0,peaked,5,2,400,17:30,"))
        << seriesLines.back();
}

// A building of the planner's own is stated in each output that states a scenario: its floors,
// the people of each floor and the car's rated load in the title, the calculation's stops and
// reversal floor among the answers, and their columns in the CSV files, which a design that does
// not give them leaves out (above).
TEST(ReportTableTest, ABuildingOfItsOwnIsStatedInEachOutput) {
    Scenario building = DefaultScenario();
    building.floors = 6;
    building.population = {0, 30, 30, 0, 20};
    building.employees = 80;
    building.ratedLoad = 630;
    const CarCountStudy::Plan plan = StudyPlan({2, 3}, 2, 5, 60, {building});
    ASSERT_TRUE(plan.StatesTheBuilding());
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 2);
    ASSERT_EQ(rows.size(), 2U);
    std::ostringstream table;
    ReportTable::WriteTable(table, plan, rows);
    std::string text = table.str();
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(
        text.find("Capacity 8, rated load 630 kg (8 persons), 15 s a floor, doors 0 s, "
                  "transfer one frame (0.33 s), dwell 0 s, peaked rush, 6 floors, 0,30x2,0,20 "
                  "people a "
                  "floor from floor 2, 80 employees"),
        std::string::npos)
        << text;
    const auto upPeak = UpPeak::For(building, 1, 60);
    EXPECT_NE(
        text.find("By the round-trip calculation a full car of 8 stops at S = " +
                  ReportFormat::Fixed(upPeak->expectedStops, 2) +
                  " floors and turns back H = " + ReportFormat::Fixed(upPeak->highestReversal, 2) +
                  " floors up: RTT = " + ReportFormat::Fixed(upPeak->roundTripSeconds) + " s."),
        std::string::npos)
        << text;
    // And at the design load, P = 0.8 x 8.
    const auto designLoad = UpPeak::For(building, 1, 60, 6.4);
    EXPECT_NE(text.find("Loaded to 80 %, 6.4 people, a car stops at S = " +
                        ReportFormat::Fixed(designLoad->expectedStops, 2) +
                        " floors and turns back H = " +
                        ReportFormat::Fixed(designLoad->highestReversal, 2) + " floors up: RTT = " +
                        ReportFormat::Fixed(designLoad->roundTripSeconds) + " s."),
              std::string::npos)
        << text;

    std::ostringstream csv;
    const std::vector<Scenario> design = plan.design.Scenarios();
    ReportTable::WriteCsv(csv, rows, plan.VariesTheDay(), {}, design);
    const auto csvLines = Lines(csv.str());
    ASSERT_EQ(csvLines.size(), 3U);
    EXPECT_TRUE(
        csvLines[0].starts_with("capacity,rated_load,floor_time,door_time,transfer_time,"
                                "dwell_time,rush,floors,population,cars,days,days_run,"
                                "employees,"))
        << csvLines[0];
    EXPECT_TRUE(csvLines[1].starts_with("8,630,15,0,0.333,0,peaked,6,\"0,30x2,0,20\",2,2,2,80,"))
        << csvLines[1];
    std::ostringstream series;
    SeriesCsv::Write(series, rows, true, {}, design);
    EXPECT_TRUE(
        Lines(series.str())[1].starts_with("8,630,15,0,0.333,0,peaked,6,\"0,30x2,0,20\",2,"))
        << Lines(series.str())[1];
}

// The number a cell of the table gives, and the "± x" after it.
double NumberIn(const std::string& cell) { return std::stod(cell); }

// Named scenarios each have their block, and then stand side by side on the same days: for each
// car count each one's rush wait and time to destination and the second's difference from the
// first with its interval, which is the difference of their averages, since every day is paired.
TEST(ReportTableTest, NamedScenariosStandSideBySide) {
    const CarCountStudy::Plan plan = TwoNamedScenarios();
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 3);
    ASSERT_EQ(rows.size(), 8U);
    std::ostringstream out;
    ReportTable::WriteTable(out, plan, rows);
    const auto lines = Lines(out.str());
    EXPECT_EQ(lines.front(),
              "2 scenarios side by side: as built, quick; 3 days per car count from seed 11, 20");
    for (const std::string& line : lines) {
        EXPECT_LE(Columns(line), ReportTable::NarrowWidth) << line;
    }
    std::size_t blocks = 0;
    for (const std::string& line : lines) {
        blocks += line.starts_with(" Cars  Avg wait") ? 1 : 0;
    }
    EXPECT_EQ(blocks, 2U);
    const auto legend = std::find(lines.begin(), lines.end(), "A: as built; B: quick.");
    ASSERT_NE(legend, lines.end()) << out.str();
    EXPECT_EQ(legend[1], " Cars   Wait A   Wait B    B - A             Dest A   Dest B    B - A");
    for (std::size_t count = 0; count < 4; ++count) {
        const std::vector<std::string> cells = [&] {
            std::istringstream words(legend[2 + count]);
            std::vector<std::string> each;
            for (std::string word; words >> word;) {
                each.push_back(word);
            }
            return each;
        }();
        // Cars, A, B, B - A, ±, spread, and so again for the time to destination.
        ASSERT_EQ(cells.size(), 11U) << legend[2 + count];
        EXPECT_EQ(cells[0], std::to_string(6 + count));
        for (const std::size_t at : {1U, 6U}) {
            EXPECT_NEAR(NumberIn(cells[at + 2]), NumberIn(cells[at + 1]) - NumberIn(cells[at]),
                        0.11)
                << legend[2 + count];
            EXPECT_EQ(cells[at + 3], "\u00b1");
            EXPECT_GT(NumberIn(cells[at + 4]), 0.0);
        }
        EXPECT_LT(NumberIn(cells[3]), 0.0) << "a quicker car waits less";
    }
    const std::string fewest = legend[6];
    EXPECT_TRUE(fewest.starts_with("quick meets the criteria with the fewest cars, ") ||
                fewest.starts_with("Every scenario meets"))
        << fewest;
}

// One input at a time: the table gives the base's block, not each step's, and then the steps
// ranked, each with its rush wait at the car count they are taken at, its change with its
// interval and the fewest cars meeting the criteria; the inputs in the order of how far their
// steps move the wait.
TEST(ReportTableTest, TheStepsOfOneInputAtATimeAreRanked) {
    const CarCountStudy::Plan plan = StepsAroundTheProgramsDay();
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 3);
    std::ostringstream out;
    ReportTable::WriteTable(out, plan, rows);
    const auto lines = Lines(out.str());
    std::size_t blocks = 0;
    for (const std::string& line : lines) {
        EXPECT_LE(Columns(line), ReportTable::NarrowWidth) << line;
        blocks += line.starts_with(" Cars  Avg wait") ? 1 : 0;
    }
    EXPECT_EQ(blocks, 1U) << "the base's";
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with(" Rank  Step");
    });
    ASSERT_NE(heading, lines.end()) << out.str();
    std::vector<std::string> steps;
    std::vector<double> swings;
    for (auto line = heading + 1; line != lines.end() && !line->empty(); ++line) {
        const std::string rank = line->substr(0, 5);
        const double change = std::stod(line->substr(44, 8));
        steps.push_back(line->substr(7, 24));
        if (rank != "     ") {
            EXPECT_EQ(std::stoul(rank), swings.size() + 1) << *line;
            swings.push_back(0.0);
        }
        swings.back() = std::max(swings.back(), std::abs(change));
        EXPECT_NE(line->find("\u00b1"), std::string::npos) << *line;
    }
    EXPECT_EQ(steps.size(), plan.design.cases.size() - 1) << "every step";
    EXPECT_EQ(swings.size(), 6U)
        << "the capacity, floor, door, transfer and dwell time and population";
    const Sensitivity sensitivity = Sensitivity::Of(plan, rows);
    std::vector<std::string> ranked;
    for (const Sensitivity::Input& input : sensitivity.ranked) {
        for (const auto& step : {input.down, input.up}) {
            if (step) {
                ranked.push_back(ReportFormat::Left(step->name, 24));
            }
        }
    }
    EXPECT_EQ(steps, ranked);
    for (std::size_t rank = 0; rank < sensitivity.ranked.size(); ++rank) {
        EXPECT_GE(sensitivity.ranked[rank].swing + 0.1, swings[rank]) << rank;
        if (rank > 0) {
            EXPECT_GE(sensitivity.ranked[rank - 1].swing, sensitivity.ranked[rank].swing);
        }
    }
}

// A scenario's name is one field of a CSV line whatever it holds: quoted where it has a comma, a
// quote or a line end, its quotes doubled.
TEST(ReportTableTest, AScenariosNameIsOneFieldOfTheCsv) {
    std::vector<StudyRow> rows = {MadeRow(2), MadeRow(2), MadeRow(2)};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].scenarioIndex = index;
    }
    const std::vector<std::string> names = {"as built", "fast, large cars", "the \"quick\" one"};
    std::ostringstream csv;
    ReportTable::WriteCsv(csv, rows, true, names);
    const auto lines = Lines(csv.str());
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(lines[0].starts_with("scenario,capacity,")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("as built,8,")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("\"fast, large cars\",8,")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("\"the \"\"quick\"\" one\",8,")) << lines[3];
    std::ostringstream series;
    SeriesCsv::Write(series, rows, true, names);
    EXPECT_TRUE(
        Lines(series.str()).at(1 + DefaultDayWindows).starts_with("\"fast, large cars\",8,"));
}

}  // namespace
}  // namespace elevator
