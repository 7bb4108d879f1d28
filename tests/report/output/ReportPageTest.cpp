#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/output/ReportPage.h"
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

// Rows as a study of 1, 2, 3, 5 and 8 cars might give them: waits that fall with more cars and
// a rush that clears later with fewer.
class ReportPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const struct {
            std::int64_t cars;
            double wait;
            double rushCleared;
        } made[] = {{1, 2300.0, 34000.0},
                    {2, 960.0, 30800.0},
                    {3, 520.0, 29700.0},
                    {5, 200.0, 28900.0},
                    {8, 51.0, 28740.0}};
        for (const auto& m : made) {
            StudyRow row = MadeRow(m.cars, 3);
            Set(row, DayFigure::Trips, 500.0);
            Set(row, DayFigure::AverageWait, m.wait, m.wait / 20.0);
            Set(row, DayFigure::Percentile95Wait, 2.5 * m.wait, m.wait / 10.0);
            Set(row, DayFigure::RushCleared, m.rushCleared);
            for (StudyRow::Window& window : row.windows) {
                window.arrivals = 10.0;
                window.averageWait = m.wait;
                window.longestGroundQueue = window.start < 29000.0 ? 100.0 / m.cars : 1.0;
            }
            row.waitCounts.assign(100, 5);
            rows.push_back(row);
        }
    }

    const CarCountStudy::Plan plan{{1, 2, 3, 5, 8}, 3, 21, 60};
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
    EXPECT_NE(html.find("400 employees, 3 days per car count from seed 21, 60 frames/s"),
              std::string::npos);
    EXPECT_NE(html.find("elevator-report --cars 1-3,5,8 --days 3 --seed 21 --employees 400 "
                        "--fps 60"),
              std::string::npos);
    EXPECT_NE(html.find("Fewest cars that keep the average wait within a minute: <strong>8 cars"),
              std::string::npos);
    EXPECT_NE(html.find("Fewest cars that bring all 400 employees to their floor by 08:05: "
                        "<strong>5 cars</strong> (the last arrives at 08:01:40)."),
              std::string::npos);
    EXPECT_NE(html.find("<td>2</td>"), std::string::npos);
    EXPECT_EQ(Count(html, "<tr>"), 1 + rows.size());
    EXPECT_EQ(html.find("Stopped early"), std::string::npos) << "the run was not stopped";
}

// An answer holds at its very threshold and not a tenth of a second past it.
TEST_F(ReportPageTest, TheAnswersHoldAtTheirExactThresholds) {
    const struct {
        double wait;
        double rushCleared;
        bool withinAMinute;
        bool clearedInTime;
    } cases[] = {
        {59.95, 29099.95, true, true},
        {60.0, 29100.0, true, true},
        // Past it, though the clock would still show 08:05:00.
        {60.05, 29100.05, false, false},
    };
    for (const auto& c : cases) {
        StudyRow row = MadeRow(4, 3);
        Set(row, DayFigure::AverageWait, c.wait);
        Set(row, DayFigure::RushCleared, c.rushCleared);
        const std::string html = ReportPage::Html({{4}, 3, 1, 60}, std::vector<StudyRow>{row});
        EXPECT_EQ(html.find("within a minute: <strong>4 cars") != std::string::npos,
                  c.withinAMinute)
            << c.wait;
        EXPECT_EQ(html.find("by 08:05: <strong>4 cars") != std::string::npos, c.clearedInTime)
            << c.rushCleared;
    }
}

// The rush's deadline follows the scenario's rush, not a time written into the page.
TEST_F(ReportPageTest, TheRushDeadlineFollowsTheScenario) {
    CarCountStudy::Plan later = plan;
    later.scenario.rushStart = 28800.0F;  // 08:00 to 08:30
    const std::string html = ReportPage::Html(later, rows);
    EXPECT_NE(html.find("to their floor by 08:35: <strong>2 cars</strong>"), std::string::npos);
    EXPECT_EQ(html.find("08:05"), std::string::npos);
}

// A stopped run has every car count with the days it ran; the page says how many of those asked
// for each has.
TEST_F(ReportPageTest, AStoppedRunSaysWhichCarCountsHaveFewerDays) {
    std::vector<StudyRow> stopped = rows;
    for (StudyRow& row : stopped) {
        row.days = row.cars <= 2 ? 2 : 1;
    }
    EXPECT_NE(ReportPage::Html(plan, stopped)
                  .find("Stopped early: the car counts 1-2 have 2 of the 3 days asked for, the "
                        "others 1."),
              std::string::npos);
    for (StudyRow& row : stopped) {
        row.days = 2;
    }
    EXPECT_NE(ReportPage::Html(plan, stopped)
                  .find("Stopped early: every car count has 2 of the 3 days asked for."),
              std::string::npos);
    const std::string none = ReportPage::Html(plan, {});
    EXPECT_NE(none.find("Stopped before any day finished."), std::string::npos);
    EXPECT_NE(none.find("No car count finished."), std::string::npos);
}

TEST_F(ReportPageTest, ChartsWithALinePerCarCountShowAtMostEightSpreadOverAll) {
    std::vector<StudyRow> many;
    for (std::int64_t cars = 1; cars <= 20; ++cars) {
        many.push_back(MadeRow(cars));
    }
    std::vector<std::int64_t> shown;
    for (const StudyRow& row : ReportPage::ShownRows(many)) {
        shown.push_back(row.cars);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 3, 6, 9, 11, 14, 17, 20}));
}

}  // namespace
}  // namespace elevator
