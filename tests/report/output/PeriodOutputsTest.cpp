// The outputs of a study of several periods of traffic: each period's block in the table with
// its own answer and the building's answer for them all, the CSV's period and its figures, the
// series and the comparisons of each period's own day, and the page's demand and panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/cli/ReportOptions.h"
#include "report/output/ComparisonsCsv.h"
#include "report/output/ReportPage.h"
#include "report/output/ReportTable.h"
#include "report/output/SeriesCsv.h"
#include "report/study/CarCountStudy.h"
#include "support/Text.h"

namespace elevator {
namespace {

// Keeps the plan beside the rows it produced, because the writers need both: the rows hold the
// figures, while the plan supplies the scenario names, the criteria and whether the day varies.
struct Study {
    CarCountStudy::Plan plan;
    std::vector<StudyRow> rows;
};

// Takes arguments as they would stand on the command line, so each test covers option parsing,
// planning and the run together. The figures are simulated rather than made by hand, which is why
// most checks compare columns with each other or look for wording instead of fixing a simulated
// value.
Study RunStudy(std::vector<std::string_view> arguments) {
    const auto parsed = ReportOptions::Parse(arguments);
    EXPECT_TRUE(parsed.options) << parsed.error;
    Study study{parsed.options->StudyPlan(), {}};
    study.rows = CarCountStudy::Run(study.plan, 2);
    return study;
}

// The CSV's lines as maps of column to field.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
    // The first line is the header and gives every later row its keys, so the tests look fields up
    // by column name and don't depend on the order of the columns.
    const std::vector<std::string> lines = Lines(csv);
    const auto fields = [](const std::string& line) { return Fields(line, ','); };
    const std::vector<std::string> header = fields(lines.front());
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> values = fields(lines[line]);
        // A row of the wrong length is reported with its text, but reading goes on. The loop below
        // therefore stops at the shorter of the two lists, and a column the row lacks is left out
        // of the map, not stored as empty.
        EXPECT_EQ(values.size(), header.size()) << lines[line];
        std::map<std::string, std::string> row;
        for (std::size_t column = 0; column < header.size() && column < values.size(); ++column) {
            row[header[column]] = values[column];
        }
        rows.push_back(row);
    }
    return rows;
}

// Names and scenarios come from the same plan as the rows, since the writer is handed only rows
// and needs them to label each row.
std::string Csv(const Study& study) {
    std::ostringstream out;
    ReportTable::WriteCsv(out, study.rows, study.plan.VariesTheDay(), study.plan.design.Names(),
                          study.plan.design.Scenarios());
    return out.str();
}

// On the up-peak's rows a period's figures are the rush's; on a period's rows those of the rush
// and of the calculation are empty, and its own are its passengers'.
TEST(PeriodOutputsTest, TheCsvGivesEachPeriodItsOwnFigures) {
    // Two periods by two car counts give the four rows asserted below: up-peak and lunch, each
    // with 2 and 3 cars.
    const Study study = RunStudy({"--traffic", "up-peak,lunch", "--cars", "2-3", "--days", "2"});
    const auto rows = CsvRows(Csv(study));
    ASSERT_EQ(rows.size(), 4U);
    for (const auto& row : rows) {
        // Asserted before the first lookup, because at() throws on a missing key and this gives a
        // plain failure instead.
        ASSERT_TRUE(row.contains("period"));
        if (row.at("period") == "up-peak") {
            for (const auto& [own, rush] :
                 {std::pair{"period_average_wait", "rush_average_wait"},
                  std::pair{"period_average_wait_ci95", "rush_average_wait_ci95"},
                  std::pair{"period_average_time_to_destination",
                            "rush_average_time_to_destination"},
                  std::pair{"period_waits_over_60s_percent", "rush_waits_over_60s_percent"},
                  std::pair{"period_handling_5min", "sustained_5min"},
                  std::pair{"period_demand_5min", "demand_5min"},
                  std::pair{"period_demand_5min_percent", "demand_5min_percent"},
                  std::pair{"period_meets_criteria", "meets_criteria"}}) {
                // The fields are compared as text, so the two columns must agree in their rounding
                // as well as in their value.
                EXPECT_EQ(row.at(own), row.at(rush)) << own;
                // Without this, two empty fields would count as equal and the comparison above
                // would pass with nothing written.
                EXPECT_FALSE(row.at(own).empty()) << own;
            }
            continue;
        }
        EXPECT_EQ(row.at("period"), "lunch");
        for (const char* none : {"rush_cleared", "rush_average_wait", "rush_waits_over_60s_percent",
                                 "rtt_s", "hc5_people", "sustained_5min", "demand_5min",
                                 "meets_criteria", "wait_saved_by_next_car"}) {
            // at() throws when the column is missing, so this passes only for a column that is
            // present and left empty; dropping or renaming one fails the test.
            EXPECT_TRUE(row.at(none).empty()) << none << " " << row.at(none);
        }
        EXPECT_EQ(row.at("period_average_wait"), row.at("average_wait"))
            << "everyone who rode is a passenger of the period";
        // The count of employees who came is written as zero, unlike the rush's columns, which are
        // left empty.
        EXPECT_EQ(row.at("employees_came"), "0.0");
        for (const char* own :
             {"period_average_time_to_destination_ci95", "period_waits_over_60s_percent_ci95",
              "period_handling_5min", "period_handling_5min_ci95", "period_handling_5min_percent",
              "period_handling_5min_percent_ci95", "period_demand_5min", "period_demand_5min_ci95",
              "period_demand_5min_percent_ci95", "period_meets_criteria", "meets_every_period"}) {
            EXPECT_FALSE(row.at(own).empty()) << own;
        }
        EXPECT_EQ(row.at("served_percent"), "100.0");
        // A share of the 400 people and its interval are the count's and its interval's
        // in %, each written to a tenth.
        for (const auto& [percent, people] :
             {std::pair{"period_handling_5min_percent", "period_handling_5min"},
              std::pair{"period_handling_5min_percent_ci95", "period_handling_5min_ci95"},
              std::pair{"period_demand_5min_percent_ci95", "period_demand_5min_ci95"}}) {
            // One percent of 400 people is 4 people, so 52.0 people are 13.0 %. The percentage may
            // be off by 0.05 from its own rounding, and the count by 0.05 people, which is 0.0125
            // % after the division: 0.0625 in all.
            EXPECT_NEAR(std::stod(row.at(percent)), std::stod(row.at(people)) / 4.0,
                        0.05 + 0.05 / 4.0)
                << percent;
        }
    }
}

// Without any period the outputs are as they always were: no period, no period figures.
TEST(PeriodOutputsTest, TheUpPeakAloneGivesNoPeriodColumns) {
    // Three ways to ask for the up-peak alone: by default, by name, and with a list of capacities.
    // The last shows that several scenarios do not bring in the period columns by themselves.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--cars", "2", "--days", "1"},
          std::vector<std::string_view>{"--traffic", "up-peak", "--cars", "2", "--days", "1"},
          std::vector<std::string_view>{"--capacity", "8,13", "--cars", "2", "--days", "1"}}) {
        const Study study = RunStudy(arguments);
        const std::string csv = Csv(study);
        // Searching the whole text covers the header and the fields at once, so even a column
        // whose name merely contains the word would fail.
        EXPECT_EQ(csv.find("period"), std::string::npos) << csv;
        std::ostringstream comparisons;
        ComparisonsCsv::Write(comparisons, study.plan, study.rows);
        EXPECT_EQ(comparisons.str().find("period"), std::string::npos);
        std::ostringstream table;
        ReportTable::WriteTable(table, study.plan, study.rows);
        EXPECT_EQ(table.str().find("period"), std::string::npos) << table.str();
    }
}

TEST(PeriodOutputsTest, TheTableGivesEachPeriodsAnswerAndTheOneOfThemAll) {
    const Study study =
        RunStudy({"--traffic", "up-peak,lunch,down-peak", "--cars", "1-3", "--days", "2"});
    std::ostringstream out;
    ReportTable::WriteTable(out, study.plan, study.rows);
    // The table wraps its prose, so a phrase may be split over two lines. Phrases are sought in
    // the unwrapped text, while the headings and widths below are checked on the lines as written.
    const std::string table = Unwrapped(out.str());
    for (const char* words :
         {"The morning up-peak (the rush from 07:30); Capacity 8",
          "Lunch (12:00 for 60 minutes, 13 % of the population every five minutes, 45 % incoming, "
          "45 % outgoing and 10 % between floors);",
          "Lunch criteria: average wait at most 40.0 s and five-minute handling at least 13.0 % "
          "of the population. Design practice has no closed-form calculation of two-way "
          "traffic",
          "Down-peak has no criteria: it is shown, not judged.",
          "Fewest cars meeting the criteria of every period judged (the morning up-peak, lunch): "
          "more than 3; each on its own: the morning up-peak more than 3; lunch ",
          "; down-peak not judged."}) {
        EXPECT_NE(table.find(words), std::string::npos) << words << "\n" << out.str();
    }
    // A period's rows give its own figures, not the rush's.
    const std::vector<std::string> lines = Lines(out.str());
    std::size_t headings = 0;
    for (const std::string& line : lines) {
        if (line.starts_with(" Cars ")) {
            ++headings;
            // Both sides are booleans, so this checks both directions: the first heading, the
            // up-peak's, must have a Rush column and later ones must not. The count is raised
            // before the check, so it is 1 at the first heading.
            EXPECT_EQ(line.find("Rush") == std::string::npos, headings > 1) << line;
            // The other way round for Meets: absent from the first heading and present in every
            // later one, the unjudged down-peak's included.
            EXPECT_EQ(line.find("Meets") != std::string::npos, headings > 1) << line;
        }
        EXPECT_LE(line.size(), ReportTable::NarrowWidth + 1) << line;
    }
    // One heading for each period. This also keeps the loop honest: if the headings began
    // differently, its column checks would never run and the test would pass without them.
    EXPECT_EQ(headings, 3U);
}

// With the days chosen by the study, each period's block says how many days its rows took and
// whether they decided its answer, as the up-peak's does.
TEST(PeriodOutputsTest, EachPeriodSaysTheDaysTheStudyChoseForIt) {
    // 100x4 puts 100 people on each of four floors, the 400 in the phrases below. The day counts
    // there come out of the run itself: one block settles at 20 days, below the cap, and the other
    // reaches the cap of 40 undecided. A change to the simulated days or to the stopping rule can
    // move them.
    const Study study = RunStudy({"--traffic", "up-peak,lunch", "--population", "100x4", "--cars",
                                  "5-6", "--days", "auto", "--max-days", "40"});
    std::ostringstream out;
    ReportTable::WriteTable(out, study.plan, study.rows);
    const std::string table = Unwrapped(out.str());
    for (const char* words :
         {"400 employees, 20 days per car count, chosen until its answer was decided at 95 % "
          "(at most 40)",
          "400 people in the building, 40 days per car count, the most allowed, without its "
          "answer decided at 95 %"}) {
        EXPECT_NE(table.find(words), std::string::npos) << words << "\n" << out.str();
    }
}

// Each period's series and comparisons are of its own day, which starts with it.
TEST(PeriodOutputsTest, TheSeriesAndComparisonsAreOfEachPeriodsOwnDay) {
    const Study study = RunStudy({"--traffic", "up-peak,lunch", "--cars", "2-3", "--days", "2"});
    std::ostringstream series;
    SeriesCsv::Write(series, study.rows, study.plan.VariesTheDay(), study.plan.design.Names(),
                     study.plan.design.Scenarios());
    const auto windows = CsvRows(series.str());
    // Finds the first lunch row in the order written, so the check below also requires the
    // period's earliest window to come first.
    const auto lunch = std::find_if(windows.begin(), windows.end(),
                                    [](const auto& row) { return row.at("period") == "lunch"; });
    // Must stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(lunch, windows.end());
    EXPECT_EQ(lunch->at("window_start"), "12:00");
    std::ostringstream comparisons;
    ComparisonsCsv::Write(comparisons, study.plan, study.rows);
    const auto compared = CsvRows(comparisons.str());
    // One pair of car counts in each of two periods makes two rows; a comparison across periods
    // would add more.
    ASSERT_EQ(compared.size(), 2U) << "2 cars against 3 in each period";
    for (const auto& row : compared) {
        EXPECT_FALSE(row.at("period_average_wait_difference").empty());
        // Compares two booleans, so the rush's difference must be empty for lunch and filled in
        // for the up-peak.
        EXPECT_EQ(row.at("rush_average_wait_difference").empty(), row.at("period") == "lunch");
    }
}

TEST(PeriodOutputsTest, ThePageDrawsTheDaysDemandAndAPanelPerPeriod) {
    // Lunch and interfloor together make the page name both kinds of traffic in its sentence on
    // the calculation, which the table's test sees for two-way traffic alone.
    const Study study =
        RunStudy({"--traffic", "up-peak,lunch,interfloor", "--cars", "2-3", "--days", "2"});
    const std::string html = ReportPage::Html(study.plan, study.rows);
    for (const char* part :
         {"<h2>The day's demand</h2>", "aria-label=\"People per five minutes across the day",
          "<h2>The morning up-peak</h2>", "<h2>Lunch</h2>", "<h2>Interfloor</h2>",
          "Design practice has no closed-form calculation of two-way or interfloor traffic and "
          "recommends simulation for it",
          "wait target 40.0 s", "<h2>What the periods assume</h2>",
          "<h2>The morning up-peak in detail</h2>", "--traffic up-peak,lunch,interfloor"}) {
        EXPECT_NE(html.find(part), std::string::npos) << part;
    }
    // The demand picture comes first, then the periods in the order given.
    EXPECT_LT(html.find("The day's demand"), html.find("<h2>Lunch</h2>"));
    // find() returns the largest possible position for a missing heading, which would satisfy a
    // less-than check on its right side. The order therefore means something only together with
    // the loop above, which requires each heading to be present.
    EXPECT_LT(html.find("<h2>Lunch</h2>"), html.find("<h2>Interfloor</h2>"));
}

// The up-peak's answer beside the periods' names the criteria it was judged by: the guide's with
// their reliefs, or targets of one's own without them.
TEST(PeriodOutputsTest, TheUpPeaksAnswerAtAGlanceNamesTheCriteriaItWasJudgedBy) {
    // Each case adds its targets to the same base arguments. Giving only a wait target keeps the
    // 90.0 s limit on the time to destination but drops the reliefs of both criteria.
    const struct {
        std::vector<std::string_view> targets;
        const char* criteria;
    } cases[] = {
        {{},
         "average wait at most 25.0 s (30.0 s where the time to destination is at most 80.0 s), "
         "time to destination at most 90.0 s (110.0 s where the wait is under 25.0 s)"},
        {{"--target-wait", "20"},
         "average wait at most 20.0 s, time to destination at most 90.0 s,"},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> arguments = {"--traffic", "up-peak,lunch", "--cars",
                                                   "2-3",       "--days",        "2"};
        arguments.insert(arguments.end(), c.targets.begin(), c.targets.end());
        const Study study = RunStudy(arguments);
        const std::string html = ReportPage::Html(study.plan, study.rows);
        const std::size_t glance = html.find("At a glance");
        // Cuts the page down to the part between the glance heading and the demand heading, so
        // that criteria stated in a later section cannot satisfy the checks.
        const std::string atAGlance =
            html.substr(glance, html.find("<h2>The day's demand</h2>") - glance);
        EXPECT_NE(atAGlance.find(std::string("The morning up-peak: ")), std::string::npos);
        // The comma ending the second case's phrase matters: with a relief still stated, an
        // opening bracket would follow 90.0 s and the phrase would not be found.
        EXPECT_NE(atAGlance.find(c.criteria), std::string::npos) << atAGlance;
    }
}

}  // namespace
}  // namespace elevator
