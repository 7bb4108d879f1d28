#include <gtest/gtest.h>

#include <vector>

#include "report/study/Answers.h"
#include "report/study/CarCountStudy.h"
#include "support/Plans.h"
#include "support/StudyRows.h"

namespace elevator {
namespace {

// A row whose rush waited `wait` and took `toDestination` to arrive, kept up `sustained`
// people per five minutes (none: no standing queue to tell) out of a busiest `demand`, and on
// which every employee arrived unless told otherwise.
StudyRow Rush(std::int64_t cars, double wait, double toDestination, std::optional<double> sustained,
              double demand = 188.0, bool everyoneCame = true) {
    StudyRow row = MadeRow(cars, 4);
    Set(row, DayFigure::RushAverageWait, wait);
    Set(row, DayFigure::RushAverageTimeToDestination, toDestination);
    if (sustained) {
        Set(row, DayFigure::SustainedFiveMinutes, *sustained);
    }
    Set(row, DayFigure::BusiestFiveMinutesArrivals, demand);
    if (everyoneCame) {
        Set(row, DayFigure::RushCleared, 28700.0);
    }
    return row;
}

// Each criterion holds at its very target; the handling is the capacity the cars kept up while
// a queue stood, or, where none stood, the busiest five minutes they kept up with; nothing is
// met on days some employee never arrived.
TEST(JudgeTest, EachCriterionIsJudgedOnTheSimulationAtItsTarget) {
    const struct {
        const char* situation;
        StudyRow row;
        bool wait;
        bool timeToDestination;
        bool handling;
    } cases[] = {
        {"at every target", Rush(9, 25.0, 90.0, 48.0), true, true, true},
        {"just past them", Rush(9, 25.05, 90.05, 47.9), false, false, false},
        {"no standing queue, the demand kept up with", Rush(12, 10.0, 70.0, std::nullopt, 60.0),
         true, true, true},
        {"no standing queue and a small demand", Rush(12, 10.0, 70.0, std::nullopt, 40.0), true,
         true, false},
        {"an employee never arrived", Rush(9, 10.0, 70.0, 100.0, 188.0, false), false, false,
         false},
    };
    for (const auto& c : cases) {
        std::vector<StudyRow> rows = {c.row};
        CarCountStudy::Judge(StudyPlan({c.row.scenario.cars}, 4, 1, 60), rows);
        ASSERT_TRUE(rows[0].meets) << c.situation;
        EXPECT_EQ(rows[0].meets->wait, c.wait) << c.situation;
        EXPECT_EQ(rows[0].meets->timeToDestination, c.timeToDestination) << c.situation;
        EXPECT_EQ(rows[0].meets->handling, c.handling) << c.situation;
        EXPECT_EQ(rows[0].meets->All(), c.wait && c.timeToDestination && c.handling);
        ASSERT_TRUE(rows[0].upPeak);
    }
    StudyRow nobody = Rush(3, 10.0, 70.0, 50.0);
    nobody.scenario.employees = 0;
    std::vector<StudyRow> rows = {nobody};
    CarCountStudy::Judge(StudyPlan({3}, 4, 1, 60), rows);
    EXPECT_FALSE(rows[0].meets) << "no rush, nothing to judge";
}

// The answers are the fewest car counts that do each thing, whatever lies beyond them.
TEST(JudgeTest, TheAnswersAreTheFewestThatDoEachThing) {
    std::vector<StudyRow> rows = {Rush(8, 60.0, 120.0, 140.0), Rush(10, 26.0, 91.0, 175.0),
                                  Rush(11, 23.0, 88.0, 195.0), Rush(12, 15.0, 80.0, 210.0)};
    const CarCountStudy::Plan plan = StudyPlan({8, 10, 11, 12}, 4, 1, 60);
    CarCountStudy::Judge(plan, rows);
    const Answers answers = Answers::Of(plan, rows);
    EXPECT_EQ(answers.all, 11);
    EXPECT_EQ(answers.wait, 11);
    EXPECT_EQ(answers.handling, 8);
    // HC5 of 8 people every 125.33 s a car: 10 cars carry 191.5, past the 188 who came.
    EXPECT_EQ(answers.calculated, 10);
    EXPECT_EQ(answers.calculatedHandling, 8);
}

}  // namespace
}  // namespace elevator
