/*
 * Runs small car-count studies and checks the CSV of comparisons made from their rows. Both tests
 * take the same path: a plan is run into rows, the rows are written to a string, and the string is
 * parsed back into records keyed by column name, so fields are looked up by heading and not by
 * position. The first test holds each record against the comparison objects in the rows and
 * against the summary CSV. The second holds the ranks against a sensitivity computed separately
 * from the same plan and rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report/output/ComparisonsCsv.h"
#include "report/output/ReportTable.h"
#include "report/study/Answers.h"
#include "report/study/ReportFormat.h"
#include "report/study/Sensitivity.h"
#include "support/Designs.h"
#include "support/Text.h"

namespace elevator {
namespace {

// Each line of a CSV as column name to field.
std::vector<std::map<std::string, std::string>> Records(const std::string& csv) {
    const auto lines = Lines(csv);
    // The first line must be there, since at(0) throws on empty text; a CSV of a heading alone
    // gives no records.
    const auto names = Fields(lines.at(0), ',');
    std::vector<std::map<std::string, std::string>> records;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto fields = Fields(lines[line], ',');
        EXPECT_EQ(fields.size(), names.size()) << lines[line];
        std::map<std::string, std::string> record;
        // Stops at the shorter of the two, because the size check above reports a ragged line but
        // does not end the function.
        for (std::size_t field = 0; field < names.size() && field < fields.size(); ++field) {
            record[names[field]] = fields[field];
        }
        records.push_back(record);
    }
    return records;
}

// The rows must come from this same plan: a row knows its scenario only by its index into the
// plan's cases.
std::string Written(const CarCountStudy::Plan& plan, const std::vector<StudyRow>& rows) {
    std::ostringstream out;
    ComparisonsCsv::Write(out, plan, rows);
    return out.str();
}

// One line per comparison a row holds, each figure its row's minus the other's, as the
// comparison has it: what the next car saves is the summary's wait_saved_by_next_car, and a
// named scenario's difference from the first is its own.
TEST(ComparisonsCsvTest, EachComparisonIsALineOfEveryFiguresDifference) {
    const CarCountStudy::Plan plan = TwoNamedScenarios();
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 3);
    const std::string csv = Written(plan, rows);
    EXPECT_EQ(Lines(csv).at(0), ComparisonsCsv::Header());
    for (const char* column :
         {"comparison", "scenario", "capacity", "floor_time", "employees", "cars",
          "against_scenario", "against_cars", "days", "fewest_cars", "against_fewest_cars", "rank",
          "rush_average_wait_difference", "rush_average_wait_difference_ci95",
          "average_time_to_destination_difference", "served_percent_difference"}) {
        EXPECT_NE(ComparisonsCsv::Header().find(column), std::string::npos) << column;
    }
    const auto records = Records(csv);
    std::size_t comparisons = 0;
    for (const StudyRow& row : rows) {
        comparisons += row.comparisons.size();
    }
    // 6-7, 7-8, 8-9 cars of each scenario, and quick against as built at each car count.
    ASSERT_EQ(records.size(), 10U);
    EXPECT_EQ(records.size(), comparisons);
    std::ostringstream summary;
    ReportTable::WriteCsv(summary, rows, true, plan.design.Names());
    const auto summaryRecords = Records(summary.str());
    // Runs on across the rows and is not reset for each, so the lines must come in row order and,
    // within a row, in the order of its comparisons.
    std::size_t record = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const StudyRow& row = rows[index];
        for (const Comparison& comparison : row.comparisons) {
            const auto& line = records[record++];
            const bool next = comparison.GetKind() == Comparison::Kind::NextCar;
            EXPECT_EQ(line.at("comparison"), next ? "next_car" : "side_by_side");
            EXPECT_EQ(line.at("scenario"), plan.design.cases[row.scenarioIndex].name);
            EXPECT_EQ(line.at("against_scenario"), next ? line.at("scenario") : "as built");
            EXPECT_EQ(line.at("cars"), std::to_string(row.scenario.cars));
            // A next-car line at 6 cars is against 7 of the same scenario; a side-by-side line
            // keeps the car count and changes the scenario.
            EXPECT_EQ(line.at("against_cars"), std::to_string(row.scenario.cars + (next ? 1 : 0)));
            EXPECT_EQ(line.at("days"), "3");
            // Compared as text, so the expected figure goes through the same formatting as the
            // summary's.
            EXPECT_EQ(line.at("rush_average_wait_difference"),
                      ReportFormat::Fixed(comparison[DayFigure::RushAverageWait].mean));
            EXPECT_EQ(line.at("rush_average_wait_difference_ci95"),
                      ReportFormat::Fixed(comparison[DayFigure::RushAverageWait].halfWidth95));
            if (next) {
                // The sign follows from this row minus the other: fewer cars minus one more is
                // above zero, while quick minus as built is below it.
                EXPECT_EQ(line.at("rush_average_wait_difference"),
                          summaryRecords[index].at("wait_saved_by_next_car"));
                EXPECT_GT(std::stod(line.at("rush_average_wait_difference")), 0.0)
                    << "one more car waits less";
            } else {
                EXPECT_LT(std::stod(line.at("rush_average_wait_difference")), 0.0)
                    << "the quicker car waits less";
            }
            EXPECT_EQ(line.at("rank"), "");
        }
    }
}

// The sensitivity's steps are each compared with the base at every car count; at the one they
// are ranked at (the base's fewest cars meeting the criteria), each line has its input's rank.
TEST(ComparisonsCsvTest, TheStepsAreRankedWhereTheSensitivityIsTaken) {
    const CarCountStudy::Plan plan = StepsAroundTheProgramsDay();
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 3);
    const Sensitivity sensitivity = Sensitivity::Of(plan, rows);
    std::map<std::string, std::size_t> rankOf;
    for (std::size_t rank = 0; rank < sensitivity.ranked.size(); ++rank) {
        for (const auto& step : {sensitivity.ranked[rank].down, sensitivity.ranked[rank].up}) {
            if (step) {
                // Ranks count from 1, and an input's down and up steps share one; either step may
                // be absent.
                rankOf[step->name] = rank + 1;
            }
        }
    }
    std::size_t ranked = 0;
    for (const auto& line : Records(Written(plan, rows))) {
        if (line.at("comparison") != "sensitivity") {
            EXPECT_EQ(line.at("comparison"), "next_car");
            continue;
        }
        EXPECT_EQ(line.at("against_scenario"), "base");
        EXPECT_EQ(line.at("against_cars"), line.at("cars"));
        const bool atAnswer = line.at("cars") == std::to_string(sensitivity.cars);
        // The rank is looked up only at the answer's car count, where at() throws for a step the
        // sensitivity did not rank.
        EXPECT_EQ(line.at("rank"), atAnswer ? std::to_string(rankOf.at(line.at("scenario"))) : "")
            << line.at("scenario") << " at " << line.at("cars");
        ranked += atAnswer ? 1 : 0;
        if (sensitivity.baseFewestCars) {
            EXPECT_EQ(line.at("against_fewest_cars"), std::to_string(*sensitivity.baseFewestCars));
        }
    }
    // One case is the base, which has no line against itself. The count also fails if the loop met
    // no sensitivity line at all.
    EXPECT_EQ(ranked, plan.design.cases.size() - 1) << "every step, once";
}

}  // namespace
}  // namespace elevator
