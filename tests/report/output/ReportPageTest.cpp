#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "report/output/PageMarkup.h"
#include "report/output/ReportPage.h"
#include "report/output/ReportWords.h"
#include "report/study/Sensitivity.h"
#include "report/study/UpPeak.h"
#include "support/DesignGrid.h"
#include "support/Designs.h"
#include "support/Plans.h"
#include "support/StudyRows.h"

namespace elevator {
namespace {

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

using page::Cell;
using page::Escape;

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// A row as a study of `cars` cars might give it over three days: waits that fall with more
// cars, a rush that clears later with fewer.
StudyRow Row(std::int64_t cars, double wait, double rushCleared, double clearedInTime) {
    StudyRow row = MadeRow(cars, 3);
    row.daysAsked = 3;
    Set(row, DayFigure::Trips, 500.0);
    Set(row, DayFigure::AverageWait, wait, wait / 20.0);
    Set(row, DayFigure::Percentile95Wait, 2.5 * wait, wait / 10.0);
    Set(row, DayFigure::RushAverageWait, 1.2 * wait, wait / 20.0);
    Set(row, DayFigure::RushAverageTimeToDestination, 1.2 * wait + 60.0, wait / 20.0);
    Set(row, DayFigure::RushCleared, rushCleared);
    Set(row, DayFigure::RushClearedInTime, clearedInTime);
    Set(row, DayFigure::ServedPercent, 100.0);
    Set(row, DayFigure::LeftInSystem, 0.0);
    Set(row, DayFigure::BusiestFiveMinutesArrivals, 188.0);
    Set(row, DayFigure::SustainedFiveMinutes, 18.0 * static_cast<double>(cars));
    Scenario scenario = DefaultScenario();
    scenario.cars = cars;
    row.upPeak = UpPeak::For(scenario, cars, 60);
    row.designUpPeak = UpPeak::For(scenario, cars, 60, 6.4);
    row.expectedDemand = 187.3;
    const bool quick = wait < 30.0;
    row.meets = StudyRow::Judgement{quick, quick, true, true, true, true, true};
    for (StudyRow::Window& window : row.windows) {
        window[WindowFigure::Arrivals] = 10.0;
        window[WindowFigure::AverageWait] = wait;
        window[WindowFigure::LongestGroundQueue] =
            window.start < 29000.0 ? 100.0 / static_cast<double>(cars) : 1.0;
    }
    const std::vector<double> waits(100, wait);
    for (int day = 0; day < 3; ++day) {
        row.waits.AddDay(waits);
    }
    return row;
}

class ReportPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rows = {Row(1, 2300.0, 34000.0, 0.0), Row(2, 960.0, 30800.0, 0.0),
                Row(3, 520.0, 29700.0, 0.0),  Row(5, 200.0, 29000.0, 2.0 / 3.0),
                Row(8, 51.0, 28740.0, 1.0),   Row(11, 20.0, 28740.0, 1.0)};
    }

    const CarCountStudy::Plan plan = StudyPlan({1, 2, 3, 5, 8, 11}, 3, 21, 60);
    std::vector<StudyRow> rows;
};

// The page must open anywhere: nothing it refers to may lie outside it.
TEST_F(ReportPageTest, RefersToNothingOutsideItself) {
    const std::string html = ReportPage::Html(plan, rows);
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link", "<img"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    // The only addresses are the two namespaces, which name and fetch nothing.
    EXPECT_EQ(Count(html, "http"), 1 + Count(html, "<svg"));
    EXPECT_EQ(Count(html, "<svg"), 4U);
}

TEST_F(ReportPageTest, SaysWhatWasRunAndAnswersAtAGlance) {
    const std::string html = ReportPage::Html(plan, rows);
    EXPECT_TRUE(Has(html, "400 employees, 3 days per car count from seed 21, 60 frames/s"));
    EXPECT_TRUE(Has(html, "so the frame rate changes the figures"));
    EXPECT_TRUE(Has(html, "meet all three on the simulation")) << html;
    // The guide's criteria, named, with their relief; 9 and 10 cars were not studied.
    EXPECT_TRUE(Has(html,
                    "criteria of the British Council for Offices' office guide "
                    "of 2014 (average wait at most 25.0 s (30.0 s where the time to destination "
                    "is at most 80.0 s), time to destination at most 90.0 s (110.0 s where the "
                    "wait is under 25.0 s), 5-minute handling at least 12.0 % of the "
                    "employees, 400 of them): <strong>9 to 11 cars</strong> meet all three on "
                    "the simulation"));
    EXPECT_TRUE(Has(html, ", decided at 95 %: no figure's interval there or at one car fewer"));
    // Loaded to 80 %, 15.45 people a car in five minutes: 11 cars carry 170, short of the 187.3
    // expected; full, 19.15 a car, 11 carry 210.6 and 8 only 153.2.
    EXPECT_TRUE(Has(html,
                    "By the round-trip calculation of design practice, cars loaded to 80 % of "
                    "their capacity: none of the car counts studied carries the rush's "
                    "expected busiest five minutes (187.3 people, from the rush's profile), "
                    "and <strong>4 to 5 cars</strong> reach the 12.0 % handling target. With "
                    "full cars, as the simulation's leave while a queue stands: <strong>9 to 11 "
                    "cars</strong>."));
    EXPECT_TRUE(Has(html,
                    "Every employee at their floor by 08:05 on all 3 days: <strong>6 to 8 "
                    "cars</strong> (5 cars on 2 of 3 days, 8 cars on 3 of 3 days, 11 cars "
                    "on 3 of 3 days)."));
    EXPECT_TRUE(Has(html,
                    "Over the whole day, customers included: <strong>6 to 8 cars</strong> keep "
                    "the average wait within a minute (51.0 \u00b1 2.5 s)."));
    // Undecided at 95 %, the page says so.
    std::vector<StudyRow> close = rows;
    close[5].meets->allDecided = false;
    EXPECT_TRUE(Has(ReportPage::Html(plan, close), "<strong>not decided at 95 %</strong>"));
    EXPECT_TRUE(Has(html, "<td>2</td>"));
    EXPECT_EQ(html.find("Stopped early"), std::string::npos) << "the run was not stopped";
}

// An answer holds at its very threshold and not past it, and the rush's only on every day.
TEST_F(ReportPageTest, TheAnswersHoldAtTheirExactThresholds) {
    const struct {
        double wait;
        double clearedInTime;
        bool withinAMinute;
        bool onEveryDay;
    } cases[] = {
        {59.95, 1.0, true, true},
        {60.0, 1.0, true, true},
        {60.05, 2.0 / 3.0, false, false},
    };
    for (const auto& c : cases) {
        StudyRow row = Row(4, c.wait, 29000.0, c.clearedInTime);
        const std::string html =
            ReportPage::Html(StudyPlan({4}, 3, 1, 60), std::vector<StudyRow>{row});
        // The only car count studied: 4 or fewer.
        EXPECT_EQ(
            Has(html, "<strong>4 or fewer cars</strong> keep the average wait within a minute"),
            c.withinAMinute)
            << c.wait;
        EXPECT_EQ(Has(html, "by 08:05 on all 3 days: <strong>4 or fewer cars"), c.onEveryDay)
            << c.clearedInTime;
    }
}

// The demand is given in people and in % of the employees, and set against design practice's
// 12 %: more only past 12.5 %, as the page rounds it.
TEST_F(ReportPageTest, TheDemandIsAShareOfTheEmployeesSetAgainstDesignPractice) {
    const struct {
        double demand;
        const char* stated;
        bool more;
    } cases[] = {
        {187.3, "expected to bring 187.3 people, 46.8 % of the employees", true},
        {50.4, "expected to bring 50.4 people, 12.6 % of the employees", true},
        {50.0, "expected to bring 50.0 people, 12.5 % of the employees", false},
        {20.0, "expected to bring 20.0 people, 5.0 % of the employees", false},
    };
    for (const auto& c : cases) {
        std::vector<StudyRow> demanding = rows;
        for (StudyRow& row : demanding) {
            row.expectedDemand = c.demand;
        }
        const std::string html = ReportPage::Html(plan, demanding);
        EXPECT_TRUE(Has(html, c.stated)) << c.demand;
        EXPECT_EQ(Has(html, "this rush brings more, so it asks for more cars"), c.more) << c.demand;
        EXPECT_EQ(Has(html, "this rush brings about that or less."), !c.more) << c.demand;
    }
}

// The rush's deadline follows the scenario's rush, not a time written into the page.
TEST_F(ReportPageTest, TheRushDeadlineFollowsTheScenario) {
    for (StudyRow& row : rows) {
        row.scenario.rushStart = 28800.0F;  // 08:00 to 08:30
    }
    const std::string html = ReportPage::Html(plan, rows);
    EXPECT_TRUE(Has(html, "Every employee at their floor by 08:35 on all 3 days"));
    EXPECT_EQ(html.find("08:05"), std::string::npos);
}

TEST_F(ReportPageTest, WithoutEmployeesThereIsNoRushToJudge) {
    CarCountStudy::Plan nobody = plan;
    nobody.design.cases.front().scenario.employees = 0;
    for (StudyRow& row : rows) {
        row.scenario.employees = 0;
        row[DayFigure::RushCleared] = {};
        row.meets.reset();
    }
    const std::string html = ReportPage::Html(nobody, rows);
    EXPECT_TRUE(Has(html, "With no employees there is no morning rush"));
    EXPECT_FALSE(Has(html, "not cleared"));
    EXPECT_FALSE(Has(html, "The calculation beside the simulation"));
}

// A stopped run has every car count with the days it ran; the page says how many of those asked
// for each has.
TEST_F(ReportPageTest, AStoppedRunSaysWhichCarCountsHaveFewerDays) {
    std::vector<StudyRow> stopped = rows;
    for (StudyRow& row : stopped) {
        row.days = row.scenario.cars <= 2 ? 2 : 1;
    }
    EXPECT_TRUE(Has(ReportPage::Html(plan, stopped),
                    "Stopped early: the car counts 1-2 have 2 of the 3 days asked for, the "
                    "others 1."));
    for (StudyRow& row : stopped) {
        row.days = 2;
    }
    EXPECT_TRUE(Has(ReportPage::Html(plan, stopped),
                    "Stopped early: every car count has 2 of the 3 days asked for."));
    const std::string none = ReportPage::Html(plan, {});
    EXPECT_TRUE(Has(none, "Stopped before any day finished."));
    EXPECT_TRUE(Has(none, "No car count finished."));
}

// Charts with a line per car count show at most eight: every count the answers name, and others
// spread over the rest.
TEST_F(ReportPageTest, ChartsShowTheNamedCarCountsAndOthersSpreadOverAll) {
    std::vector<StudyRow> many;
    for (std::int64_t cars = 1; cars <= 20; ++cars) {
        many.push_back(MadeRow(cars));
    }
    const auto shownOf = [&many](std::vector<std::int64_t> named) {
        std::vector<std::int64_t> shown;
        for (const StudyRow& row : ReportPage::ShownRows(many, named)) {
            shown.push_back(row.scenario.cars);
        }
        return shown;
    };
    EXPECT_EQ(shownOf({}), (std::vector<std::int64_t>{1, 3, 6, 9, 11, 14, 17, 20}));
    EXPECT_EQ(shownOf({12, 4}), (std::vector<std::int64_t>{1, 3, 4, 6, 9, 11, 12, 14}));
    // The sweeps' car counts the same way: of 1 to 12, the answer 11 among them.
    std::vector<std::int64_t> cars;
    for (std::int64_t count = 1; count <= 12; ++count) {
        cars.push_back(count);
    }
    EXPECT_EQ(ReportPage::ShownCarCounts(cars, std::vector<std::int64_t>{11}),
              (std::vector<std::int64_t>{1, 2, 4, 5, 7, 8, 10, 11}));
}

// The sweeps of a design grid mark the values studied and join them faintly; each draws the car
// counts its answers name among its lines.
TEST(ReportPageGridTest, TheSweepsMarkTheValuesStudiedAndDrawTheAnswers) {
    std::vector<Scenario> scenarios;
    for (const std::int64_t capacity : {8, 13}) {
        Scenario scenario = DefaultScenario();
        scenario.carCapacity = capacity;
        scenarios.push_back(scenario);
    }
    std::vector<std::int64_t> cars;
    for (std::int64_t count = 1; count <= 12; ++count) {
        cars.push_back(count);
    }
    const CarCountStudy::Plan plan{Design::Of(scenarios, cars), 3, 1, 60};
    std::vector<StudyRow> rows;
    for (std::size_t scenario = 0; scenario < scenarios.size(); ++scenario) {
        for (const std::int64_t count : cars) {
            StudyRow row = Row(count, 300.0 / static_cast<double>(count), 28740.0, 1.0);
            row.scenario.carCapacity = scenarios[scenario].carCapacity;
            row.scenarioIndex = scenario;
            // Eleven cars of 8 meet the criteria, as the program's building does.
            const bool meets = count >= (scenario == 0 ? 11 : 7);
            row.meets = StudyRow::Judgement{meets, meets, true, true, true, true, true};
            rows.push_back(row);
        }
    }
    const std::string html = ReportPage::Html(plan, rows);
    const std::size_t sweep = html.find("<h2>The rush's wait against the capacity</h2>");
    ASSERT_NE(sweep, std::string::npos);
    const std::string chart = html.substr(sweep, html.find("</figure>", sweep) - sweep);
    EXPECT_TRUE(Has(chart, ">11 cars</text>")) << "the answer of capacity 8";
    EXPECT_TRUE(Has(chart, ">7 cars</text>")) << "the answer of capacity 13";
    EXPECT_EQ(Count(chart, "stroke-opacity=\"0.45\""), 8U) << "eight lines, joined faintly";
    // Ticks at 8 and 13 and nowhere between.
    EXPECT_TRUE(Has(chart, "text-anchor=\"middle\">8</text>"));
    EXPECT_TRUE(Has(chart, "text-anchor=\"middle\">13</text>"));
    EXPECT_FALSE(Has(chart, "text-anchor=\"middle\">10</text>"));
    EXPECT_TRUE(Has(chart, "the faint lines only join the values studied"));
    EXPECT_TRUE(Has(chart, "from a capacity of 8 of those studied"));
}

// The distribution of the waits reaches a little past the 95th-percentile wait of the answer
// and of the car count studied before it, however long the fewest cars' waits.
TEST_F(ReportPageTest, TheWaitDistributionFitsTheDesignsAroundTheAnswer) {
    const std::string html = ReportPage::Html(plan, rows);
    const std::size_t at = html.find("<h2>How long people waited</h2>");
    ASSERT_NE(at, std::string::npos);
    const std::string chart = html.substr(at, html.find("</figure>", at) - at);
    // 11 cars meet the criteria; 8 cars' 95 % wait is 127.5 s: a quarter past it, rounded up
    // to 50 s, 200 s.
    EXPECT_TRUE(Has(chart, "Wait (seconds)")) << chart;
    EXPECT_TRUE(Has(chart, "text-anchor=\"middle\">200</text>"));
    EXPECT_FALSE(Has(chart, "Wait (minutes)"));
}

// The page says why the simulation's answer and the calculation's differ: how full the cars left
// the ground floor in the rush, against how full the calculation loads them.
TEST_F(ReportPageTest, SaysWhyTheSimulatedAndCalculatedAnswersDiffer) {
    std::vector<StudyRow> steady = rows;
    Set(steady[5], DayFigure::RushCarLoad, 4.1);
    const std::string html = ReportPage::Html(plan, steady);
    EXPECT_TRUE(Has(html,
                    "Why the two answers differ: the simulation answers <strong>9 to 11 "
                    "cars</strong>, the calculation none of the car counts studied. With 11 cars "
                    "the simulation's cars left the ground floor in the rush with 4.1 people on "
                    "average, 51.2 % of their capacity, where the calculation loads each with "
                    "6.4. A car leaves as soon as nobody is left to board (it holds for nobody: "
                    "no dwell time)"))
        << html;
    Set(steady[5], DayFigure::RushCarLoad, 8.0);
    EXPECT_TRUE(Has(ReportPage::Html(plan, steady),
                    "A queue stands on the ground floor through the rush, so the cars leave "
                    "fuller than the calculation loads them"));
    EXPECT_FALSE(Has(ReportPage::Html(plan, rows), "Why the two answers differ"))
        << "without the cars' load there is nothing to say";
}

// The command on the page runs the same study again: targets of one's own, the design load and
// days chosen by the study included.
TEST_F(ReportPageTest, TheCommandRunsTheSameStudyAgain) {
    CarCountStudy::Plan own = plan;
    own.criteria = Criteria::Fixed(20.0, 85.5, 15.0);
    own.designLoadPercent = 70.0;
    own.autoDays = true;
    own.maxDays = 300;
    const std::string line = ReportPage::CommandLine(own);
    for (const char* option :
         {" --days auto --max-days 300", " --target-wait 20", " --target-time-to-destination 85.5",
          " --target-handling 15", " --design-load 70"}) {
        EXPECT_TRUE(Has(line, option)) << option << " in " << line;
    }
    const std::string guide = ReportPage::CommandLine(plan);
    EXPECT_FALSE(Has(guide, "--target")) << "the guide's criteria are the default";
    EXPECT_FALSE(Has(guide, "--design-load"));
    EXPECT_TRUE(Has(guide, " --days 3 "));
}

// The faults of the charts: no axis from -1 for car count 0 alone, no fractional car counts,
// error bars that run past a logarithmic axis left open rather than cut at it, and a command
// line that keeps each option whole.
TEST_F(ReportPageTest, ChartsAndCommandLineStayReadableAtTheirEdges) {
    StudyRow none = MadeRow(0, 3);
    none.daysAsked = 3;
    const std::string onlyNoCars =
        ReportPage::Html(StudyPlan({0}, 3, 1, 60), std::vector<StudyRow>{none});
    EXPECT_TRUE(Has(onlyNoCars, "Nobody rode: there is no wait to chart."));
    EXPECT_FALSE(Has(onlyNoCars, ">-1<"));

    const std::vector<StudyRow> two = {Row(1, 2300.0, 34000.0, 0.0), Row(2, 960.0, 30800.0, 0.0)};
    const std::string html = ReportPage::Html(StudyPlan({1, 2}, 3, 1, 60), two);
    EXPECT_FALSE(Has(html, ">1.5<")) << "a car count is whole";
    EXPECT_TRUE(Has(html, "<span class=\"option\"> --employees 400</span>"));

    StudyRow unsure = Row(3, 10.0, 29000.0, 1.0);
    Set(unsure, DayFigure::AverageWait, 10.0, 30.0);
    const std::string open = ReportPage::Html(StudyPlan({1, 2, 3}, 3, 1, 60),
                                              std::vector<StudyRow>{two[0], two[1], unsure});
    EXPECT_TRUE(std::regex_search(open, std::regex("class=\"error\" d=\"[^\"]*L[^\"]*\"")))
        << "an open arrowhead where the bar runs below the axis";
}

// The page's command line runs the study again: every car count and every value of each list
// as the study ran them, and an input given alone (the doors) as well as the lists; the title
// states that input too.
TEST(ReportPageCommandTest, TheCommandLineGivesEveryValueTheStudyRan) {
    const auto with = [](const std::function<void(Scenario&)>& change) {
        Scenario scenario = DefaultScenario();
        change(scenario);
        return scenario;
    };
    const struct {
        CarCountStudy::Plan plan;
        std::vector<std::string> options;
        std::string title;
    } cases[] = {
        {StudyPlan({1, 2, 4}, 3, 1, 60), {" --cars 1-2,4 "}, "400 employees, 3 days"},
        {StudyPlan({2, 3, 5, 6, 7}, 3, 1, 60), {" --cars 2-3,5-7 "}, "400 employees, 3 days"},
        {StudyPlan({3}, 2, 1, 60,
                   {with([](Scenario& s) { s.floorTravelTime = 10.0F; }),
                    with([](Scenario& s) { s.floorTravelTime = 15.0F; })}),
         {" --floor-time 10,15 "},
         "10,15 s a floor"},
        {StudyPlan({1, 2}, 3, 1, 60, {with([](Scenario& s) { s.doorTime = 2.0F; })}),
         {" --cars 1-2 ", " --door-time 2 "},
         "doors 2 s"},
        {StudyPlan({1, 2}, 3, 1, 60, {with([](Scenario& s) { s.transferTime = 0.5F; })}),
         {" --transfer-time 0.5 "},
         "transfer 0.5 s"},
    };
    for (const auto& each : cases) {
        const std::string command = ReportPage::CommandLine(each.plan) + " ";
        for (const std::string& option : each.options) {
            EXPECT_TRUE(Has(command, option)) << command << " lacks" << option;
        }
        EXPECT_TRUE(Has(ReportWords::PlanTitle(each.plan, {}), each.title))
            << ReportWords::PlanTitle(each.plan, {});
    }
}

// A building of the planner's own gets a section of its own: its floors and the people on each
// in words and drawn floor by floor, the car's rated load, and the calculation's stops and
// reversal floor from the populations; the calculation gives the unequal-demand form with them.
// The program's building gets none of it, nor a word more in its command line.
TEST_F(ReportPageTest, StatesTheBuildingWhereTheDesignGivesIt) {
    Scenario building = DefaultScenario();
    building.floors = 10;
    building.population = {50, 50, 50, 50, 50, 50, 50, 50, 0};
    building.ratedLoad = 630;
    std::vector<StudyRow> ownRows = rows;
    for (StudyRow& row : ownRows) {
        const std::int64_t cars = row.scenario.cars;
        row.scenario = building;
        row.scenario.cars = cars;
        row.upPeak = UpPeak::For(row.scenario, cars, 60);
    }
    const CarCountStudy::Plan own = StudyPlan({1, 2, 3, 5, 8, 11}, 3, 21, 60, {building});
    const std::string html = ReportPage::Html(own, ownRows);
    for (const char* stated :
         {"<h2>The building</h2>", "10 floors, the ground floor included",
          "400 people work on the 9 floors above it: 50 on each of floors 2 to 9, none on floor 10",
          "a rated load of 630 kg at 75 kg a person", "stop at S = 5.25 of these 9 floors",
          "turn back H = 7.53 floors",
          "S = 4.60 stops (5.25 with full cars) expected among the N = 9 floors",
          "H = 7.35 floors (7.53 with full cars), the highest reversal floor expected",
          "each bound for a floor drawn in proportion to the people who work there",
          "cars of 8 passengers (a rated load of 630 kg)",
          "10 floors, 50x8,0 people a floor from floor 2", "rated load 630 kg (8 persons)"}) {
        EXPECT_TRUE(Has(html, stated)) << stated;
    }
    const std::string command = ReportPage::CommandLine(own);
    EXPECT_TRUE(Has(command, " --rated-load 630 --floor-time 15")) << command;
    EXPECT_TRUE(Has(command, " --floors 10 --population 50x8,0 --employees 400")) << command;
    EXPECT_FALSE(Has(command, "--capacity")) << "the rated load gives the capacity";
    // The floors drawn: a box for each of the ten, a bar for each of the eight let floors.
    const std::size_t section = html.find("<h2>The building</h2>");
    const std::string drawing =
        html.substr(html.find("<svg", section), html.find("</svg>", section) - section);
    EXPECT_EQ(Count(drawing, "<rect"), 10U + 8U);
    EXPECT_EQ(Count(drawing, "50 (12.5 %)"), 8U);
    EXPECT_EQ(Count(drawing, ">none<"), 1U);

    const std::string program = ReportPage::Html(plan, rows);
    for (const char* unsaid : {"The building", "--floors", "--population", "rated load",
                               "people a floor", "stops expected"}) {
        EXPECT_FALSE(Has(program, unsaid)) << unsaid;
    }
}

TEST_F(ReportPageTest, MarksTheCarCountsThatLeftPeople) {
    rows[0][DayFigure::LeftInSystem] = {3.0, std::nullopt};
    rows[1][DayFigure::LeftInSystem] = {0.5, std::nullopt};
    const std::string html = ReportPage::Html(plan, rows);
    EXPECT_TRUE(Has(html, "Marked * below: 1-2 cars left people waiting or riding"));
    EXPECT_TRUE(Has(html, "<td>100.0*</td>"));
}

// A design grid's page answers for every scenario, charts the rush's wait against each list
// that varies with where each car count stops meeting the criteria, and says what it held.
TEST(ReportPageGridTest, TheGridIsAnsweredAndChartedAlongEachList) {
    const CarCountStudy::Plan plan = SmallDesignGrid();
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 2);
    const std::string html = ReportPage::Html(plan, rows);
    EXPECT_TRUE(Has(html, "A design grid of 4 scenarios: Capacity 8,13; 15 s a floor; doors 2 s"));
    for (const char* option : {" --capacity 8,13", " --floor-time 15", " --door-time 2",
                               " --rush peaked", " --employees 100,400"}) {
        EXPECT_TRUE(Has(html, std::string("<span class=\"option\">") + option + "</span>"))
            << option;
    }
    const std::size_t grid = html.find("<h2>The design grid</h2>");
    ASSERT_NE(grid, std::string::npos);
    const std::string gridTable = html.substr(grid, html.find("</table>", grid) - grid);
    EXPECT_EQ(Count(gridTable, "<tr>"), 5U) << "a heading and a row per scenario";
    EXPECT_TRUE(Has(gridTable,
                    "<td>13</td><td>15</td><td>2</td><td>0.333</td><td>0</td><td>peaked</td>"
                    "<td>400</td>"));
    // Populations and capacities vary; the floor time does not.
    EXPECT_TRUE(Has(html, "<h2>The rush's wait against the population</h2>"));
    EXPECT_TRUE(Has(html, "<h2>The rush's wait against the capacity</h2>"));
    EXPECT_FALSE(Has(html, "against the floor time"));
    EXPECT_TRUE(Has(html, "the rest held (capacity 8, 15 s a floor)"));
    EXPECT_TRUE(Has(html, "the rest held (400 employees, 15 s a floor)"));
    EXPECT_TRUE(std::regex_search(html, std::regex("Meeting all three criteria: 2 cars [^;]+; 5 "
                                                   "cars (up to [0-9]+ employees of those "
                                                   "studied|none of those studied)\\.")))
        << html;
    EXPECT_TRUE(Has(html, "<h2>The first scenario in detail</h2>"));
    EXPECT_FALSE(Has(html, "A day replayed"));

    // The day replayed: of the cars asked for, on the first scenario's first day.
    const DayReplay replay = DayReplay::Run(plan, rows, 3);
    const std::string replayed = ReportPage::Html(plan, rows, replay);
    EXPECT_TRUE(Has(replayed, "<span class=\"option\"> --replay 3</span>"));
    EXPECT_TRUE(Has(replayed, "<h2>A day replayed</h2>"));
    EXPECT_TRUE(Has(replayed,
                    "Day 1 (seed 5) of Capacity 8, 15 s a floor, doors 2 s, transfer "
                    "one frame (0.33 s), dwell 0 s, peaked rush, 100 employees, with 3 cars (as "
                    "asked)"));
    EXPECT_EQ(replay.trace.carFloors.size(), 3U);
    // One chart: a lane per car, the queue beneath.
    EXPECT_EQ(Count(replayed, "<svg "), Count(html, "<svg ") + 1);
    EXPECT_TRUE(Has(replayed, "aria-label=\"Each car's floor in a lane of its own"));
    for (const char* lane : {">Car 1</text>", ">Car 2</text>", ">Car 3</text>"}) {
        EXPECT_EQ(Count(replayed, lane), 1U) << lane;
    }
}

// Named scenarios side by side: which meets the criteria with fewer cars, then each in columns
// car count by car count with its difference from the first, the rush's wait of each charted,
// and the command that runs the building file again.
TEST(ReportPageDesignTest, NamedScenariosStandInColumns) {
    CarCountStudy::Plan plan = TwoNamedScenarios();
    plan.buildingFile = "two.toml";
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 2);
    const std::string html = ReportPage::Html(plan, rows);
    EXPECT_TRUE(Has(html, "<span class=\"option\"> --building two.toml</span>")) << html;
    EXPECT_FALSE(Has(html, "<span class=\"option\"> --sensitivity</span>"));
    EXPECT_TRUE(Has(html, "<h2>The scenarios</h2>"));
    const std::size_t side = html.find("<h2>Side by side</h2>");
    ASSERT_NE(side, std::string::npos);
    const std::string section = html.substr(side, html.find("</table>", side) - side);
    EXPECT_TRUE(Has(section, Escape(ReportWords::FewestOfScenarios(plan, rows))));
    EXPECT_TRUE(Has(section, ">as built</th>"));
    EXPECT_TRUE(Has(section, ">quick</th>"));
    EXPECT_TRUE(Has(section, "<th>Wait \u2212 as built</th>"));
    for (const StudyRow& row : rows) {
        if (row.scenarioIndex == 1) {
            const Comparison* compared = row.Compared(Comparison::Kind::AgainstFirst);
            ASSERT_NE(compared, nullptr);
            EXPECT_TRUE(Has(
                section, "<td>" +
                             Escape(ReportWords::Change((*compared)[DayFigure::RushAverageWait])) +
                             "</td>"))
                << row.scenario.cars;
        }
    }
    EXPECT_EQ(Count(section, "<tr>"), 2 + 4 + 1) << "two headings, four car counts, the answer";
    EXPECT_TRUE(Has(html, "<h2>The rush's wait of each scenario</h2>"));
    EXPECT_TRUE(Has(html, "<h2>The first scenario in detail</h2>"));
    EXPECT_FALSE(Has(html, "The design grid"));
    EXPECT_FALSE(Has(html, "The rush's wait against the")) << "no sweeps of a grid";
}

// One input at a time: which moves the answer most in words, the tornado chart with the inputs
// in their rank, largest on top, and the table; then the base in detail.
TEST(ReportPageDesignTest, TheSensitivityIsATornadoOfTheRankedSteps) {
    const CarCountStudy::Plan plan = StepsAroundTheProgramsDay();
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 2);
    const std::string html = ReportPage::Html(plan, rows);
    EXPECT_TRUE(Has(html, "<span class=\"option\"> --sensitivity</span>"));
    const std::size_t section = html.find("<h2>Which input moves the answer most</h2>");
    ASSERT_NE(section, std::string::npos);
    const Sensitivity sensitivity = Sensitivity::Of(plan, rows);
    const std::size_t tornado = html.find("<svg", section);
    const std::string chart = html.substr(tornado, html.find("</svg>", tornado) - tornado);
    EXPECT_TRUE(Has(chart, ">Fewest cars</text>"));
    EXPECT_TRUE(Has(
        chart, ">(base " +
                   ReportWords::Fewest(sensitivity.baseFewestCars, StudyRow::Blocks(rows).front()) +
                   ")</text>"));
    std::size_t steps = 0;
    std::size_t last = 0;
    for (const Sensitivity::Input& input : sensitivity.ranked) {
        for (const auto& step : {input.down, input.up}) {
            if (step) {
                const std::size_t at = chart.find(">" + step->name + "</text>");
                ASSERT_NE(at, std::string::npos) << step->name;
                EXPECT_GT(at, last) << step->name << " stands below the larger ones";
                last = at;
                ++steps;
                EXPECT_TRUE(Has(html, Cell(step->name)));
            }
        }
    }
    EXPECT_EQ(steps, plan.design.cases.size() - 1);
    // A bar a step, and the key's two.
    EXPECT_EQ(Count(chart, "<rect "), steps + 2);
    EXPECT_TRUE(Has(html, "Its " + sensitivity.ranked.front().axis->name + " moves the wait most"));
    EXPECT_TRUE(Has(html, "<h2>The base in detail</h2>"));
}

}  // namespace
}  // namespace elevator
