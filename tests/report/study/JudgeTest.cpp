#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "report/study/Answers.h"
#include "report/study/CarCountStudy.h"
#include "support/Periods.h"
#include "support/Plans.h"
#include "support/StudyRows.h"

namespace elevator {
namespace {

// A row whose rush waited `wait` and took `toDestination` to arrive, kept up `sustained`
// people per five minutes (none: no standing queue to tell) out of a busiest `demand`, and on
// which every employee arrived unless told otherwise.
StudyRow Rush(std::int64_t cars, double wait, double toDestination, std::optional<double> sustained,
              double demand = 188.0, bool everyoneCame = true, double spread = 0.5) {
    StudyRow row = MadeRow(cars, 4);
    Set(row, DayFigure::RushAverageWait, wait, spread);
    Set(row, DayFigure::RushAverageTimeToDestination, toDestination, spread);
    if (sustained) {
        Set(row, DayFigure::SustainedFiveMinutes, *sustained, spread);
    }
    Set(row, DayFigure::BusiestFiveMinutesArrivals, demand, spread);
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
        // The guide's relief: a wait up to 30 s where the time to destination is at most 80 s,
        // a time to destination up to 110 s where the wait is under 25 s.
        {"a longer wait with a quick ride", Rush(9, 30.0, 80.0, 48.0), true, true, true},
        {"a longer wait with a ride past 80 s", Rush(9, 30.0, 80.05, 48.0), false, true, true},
        {"a wait past the relief", Rush(9, 30.05, 70.0, 48.0), false, true, true},
        {"a long ride with a short wait", Rush(9, 24.9, 110.0, 48.0), true, true, true},
        {"a long ride with the wait at its target", Rush(9, 25.0, 105.0, 48.0), true, false, true},
        {"a ride past the relief", Rush(9, 20.0, 110.05, 48.0), true, false, true},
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

// Targets of one's own are fixed: neither relief of the guide applies to them.
TEST(JudgeTest, TargetsOfOnesOwnAreFixed) {
    CarCountStudy::Plan plan = StudyPlan({9}, 4, 1, 60);
    plan.criteria = Criteria::Fixed(25.0, 90.0, 12.0);
    for (const auto& [wait, toDestination] : {std::pair{30.0, 80.0}, std::pair{24.9, 110.0}}) {
        std::vector<StudyRow> rows = {Rush(9, wait, toDestination, 48.0)};
        CarCountStudy::Judge(plan, rows);
        EXPECT_FALSE(rows[0].meets->All()) << wait << " s and " << toDestination << " s";
    }
}

// A verdict is decided where it holds at both ends of its figures' intervals; the fewest cars
// meeting the criteria is decided where the verdicts at it and at one fewer are.
TEST(JudgeTest, AnAnswerIsDecidedOnlyWhereNoIntervalHoldsTheTarget) {
    const struct {
        const char* situation;
        double wait;
        double spread;
        bool meets;
        bool decided;
    } cases[] = {
        {"met, the interval below the target", 23.0, 1.9, true, true},
        {"met, the interval reaching past it", 23.0, 2.1, true, false},
        {"not met, the interval above it", 27.0, 1.9, false, true},
        {"not met, the interval reaching below it", 27.0, 2.1, false, false},
    };
    for (const auto& c : cases) {
        std::vector<StudyRow> rows = {Rush(9, c.wait, 85.0, 100.0, 188.0, true, c.spread)};
        CarCountStudy::Judge(StudyPlan({9}, 4, 1, 60), rows);
        EXPECT_EQ(rows[0].meets->All(), c.meets) << c.situation;
        EXPECT_EQ(rows[0].meets->allDecided, c.decided) << c.situation;
        EXPECT_EQ(rows[0].meets->waitDecided, c.decided) << c.situation;
        EXPECT_TRUE(rows[0].meets->handlingDecided) << c.situation;
    }
    // 10 cars wait 25.9 +- 2.5 s, 11 cars 23.1 +- 3.1 s: 11 meet the criteria, but neither
    // interval keeps clear of 25 s. With 400 days' intervals both are decided.
    for (const auto& [spread, decided] : {std::pair{3.0, false}, std::pair{0.4, true}}) {
        std::vector<StudyRow> rows = {Rush(10, 25.9, 91.2, 100.0, 188.0, true, spread),
                                      Rush(11, 23.1, 88.3, 100.0, 188.0, true, spread)};
        const CarCountStudy::Plan plan = StudyPlan({10, 11}, 4, 1, 60);
        CarCountStudy::Judge(plan, rows);
        const Answers answers = Answers::Of(plan, rows);
        EXPECT_EQ(answers.all, 11);
        EXPECT_EQ(answers.decided.all, decided) << spread;
    }
    // One day gives no interval: nothing it meets is decided; a rush that did not clear is.
    std::vector<StudyRow> rows = {Rush(9, 10.0, 70.0, 48.0, 188.0, true, 0.0),
                                  Rush(9, 10.0, 70.0, 48.0, 188.0, false)};
    for (StudyRow& row : rows) {
        for (StudyRow::Averaged& figure : row.averages) {
            figure.halfWidth95.reset();
        }
    }
    CarCountStudy::Judge(StudyPlan({9}, 1, 1, 60), rows);
    EXPECT_FALSE(rows[0].meets->allDecided);
    EXPECT_TRUE(rows[1].meets->allDecided);
}

// The handling's verdict is decided where its interval keeps clear of the target, and the
// verdict on all three only where the handling's is too: with the wait and the time to
// destination far within theirs, 48.2 +- 0.5 of 400 people is 12.05 +- 0.125 %, astride 12 %.
TEST(JudgeTest, TheHandlingsIntervalDecidesItsVerdictAndTheVerdictOnAll) {
    const struct {
        double sustained;
        bool handling;
        bool decided;
    } cases[] = {
        {60.0, true, true},   {48.6, true, true},  {48.2, true, false},
        {47.8, false, false}, {47.4, false, true},
    };
    for (const auto& c : cases) {
        std::vector<StudyRow> rows = {Rush(9, 10.0, 70.0, c.sustained)};
        CarCountStudy::Judge(StudyPlan({9}, 4, 1, 60), rows);
        EXPECT_EQ(rows[0].meets->handling, c.handling) << c.sustained;
        EXPECT_EQ(rows[0].meets->handlingDecided, c.decided) << c.sustained;
        EXPECT_TRUE(rows[0].meets->waitDecided) << c.sustained;
        EXPECT_TRUE(rows[0].meets->timeToDestinationDecided) << c.sustained;
        EXPECT_EQ(rows[0].meets->allDecided, c.decided) << c.sustained;
    }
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
    // The calculation covers the rush's expected busiest five minutes, 187.3 people, not the
    // days' 188: loaded to 80 %, 6.4 people every 124.27 s a car, 15.45 people in five minutes;
    // 12 cars carry 185.4, 13 cars 200.9. Full, 19.15 a car: 10 carry 191.5.
    EXPECT_EQ(answers.calculated, std::nullopt) << "13 are not studied";
    EXPECT_EQ(answers.calculatedFullCars, 10);
    EXPECT_EQ(answers.calculatedHandling, 8);
    std::vector<StudyRow> more = {Rush(12, 10.0, 70.0, 250.0), Rush(13, 9.0, 69.0, 260.0)};
    const CarCountStudy::Plan morePlan = StudyPlan({12, 13}, 4, 1, 60);
    CarCountStudy::Judge(morePlan, more);
    EXPECT_EQ(Answers::Of(morePlan, more).calculated, 13);
    ASSERT_TRUE(more[0].expectedDemand);
    EXPECT_NEAR(*more[0].expectedDemand, 187.31, 0.01);
}

// A row of a period of traffic whose passengers waited `wait` and took `toDestination`, the
// cars delivering at most `delivered` of them in five minutes, and `left` never arriving.
StudyRow Period(const TrafficPeriod& period, std::int64_t cars, double wait, double toDestination,
                double delivered, double left = 0.0) {
    StudyRow row = MadeRow(cars, 4);
    row.scenario.SetPeriod(period);
    Set(row, DayFigure::RushAverageWait, wait);
    Set(row, DayFigure::RushAverageTimeToDestination, toDestination);
    Set(row, DayFigure::BusiestFiveMinutesDeliveries, delivered);
    Set(row, DayFigure::BusiestFiveMinutesArrivals, 70.0);
    Set(row, DayFigure::SustainedFiveMinutes, 500.0);
    Set(row, DayFigure::LeftInSystem, left);
    return row;
}

// A period is judged on its own targets, those it has: the wait, the time to destination and
// the most of its passengers delivered in five minutes, in % of the building's people; nothing
// is met on days some passenger never arrived, and a period without targets is not judged. It
// has no round-trip calculation.
TEST(JudgeTest, APeriodIsJudgedOnItsOwnTargets) {
    TrafficPeriod lunch = LunchPeriod();
    lunch.targetWait = 40.0;
    lunch.targetHandlingPercent = 13.0;
    TrafficPeriod timed = lunch;
    timed.targetTimeToDestination = 100.0;
    // Each target alone: the figures it does not have are met however far they are.
    const auto only = [](auto target, double value) {
        TrafficPeriod period = LunchPeriod();
        period.*target = value;
        return period;
    };
    const TrafficPeriod waitOnly = only(&TrafficPeriod::targetWait, 40.0);
    const TrafficPeriod timeOnly = only(&TrafficPeriod::targetTimeToDestination, 100.0);
    const TrafficPeriod handlingOnly = only(&TrafficPeriod::targetHandlingPercent, 13.0);
    const struct {
        const char* situation;
        StudyRow row;
        bool wait;
        bool timeToDestination;
        bool handling;
    } cases[] = {
        // 13 % of 400 people: 52 delivered in five minutes.
        {"at its targets", Period(lunch, 4, 40.0, 500.0, 52.0), true, true, true},
        {"just past them", Period(lunch, 4, 40.05, 500.0, 51.9), false, true, false},
        {"a time to destination of its own", Period(timed, 4, 30.0, 100.05, 60.0), true, false,
         true},
        {"a passenger never arrived", Period(lunch, 4, 30.0, 90.0, 60.0, 0.25), false, false,
         false},
        {"a wait target alone", Period(waitOnly, 4, 30.0, 900.0, 1.0), true, true, true},
        {"a wait target alone, past it", Period(waitOnly, 4, 41.0, 90.0, 60.0), false, true, true},
        {"a time to destination alone", Period(timeOnly, 4, 500.0, 90.0, 1.0), true, true, true},
        {"a handling target alone", Period(handlingOnly, 4, 500.0, 900.0, 52.0), true, true, true},
    };
    for (const auto& c : cases) {
        std::vector<StudyRow> rows = {c.row};
        CarCountStudy::Judge(StudyPlan({4}, 4, 1, 60, {c.row.scenario}), rows);
        ASSERT_TRUE(rows[0].meets) << c.situation;
        EXPECT_EQ(rows[0].meets->wait, c.wait) << c.situation;
        EXPECT_EQ(rows[0].meets->timeToDestination, c.timeToDestination) << c.situation;
        EXPECT_EQ(rows[0].meets->handling, c.handling) << c.situation;
        EXPECT_FALSE(rows[0].upPeak) << "no calculation of two-way traffic";
    }
    std::vector<StudyRow> shown = {Period(LunchPeriod(), 4, 30.0, 90.0, 60.0)};
    CarCountStudy::Judge(StudyPlan({4}, 4, 1, 60, {shown[0].scenario}), shown);
    EXPECT_FALSE(shown[0].meets) << "no targets: shown, not judged";
}

// A building judged on several periods needs the fewest cars that meet every judged period's
// criteria at once, which may be more than any one of them needs; a period without targets
// does not count.
TEST(JudgeTest, TheAnswerOfEveryPeriodIsTheFewestThatMeetAllAtOnce) {
    TrafficPeriod lunch = LunchPeriod();
    lunch.targetWait = 40.0;
    Scenario lunchDay = DefaultScenario();
    lunchDay.SetPeriod(lunch);
    Scenario shownDay = DefaultScenario();
    shownDay.SetPeriod(TrafficPeriod::Of("evening", 61200.0F, 30, 12.0, 0.05, 0.9, 0.05));
    std::vector<StudyRow> rows = {
        Rush(3, 20.0, 80.0, 50.0),          Rush(4, 20.0, 80.0, 60.0),
        Rush(5, 31.0, 80.0, 60.0),          Period(lunch, 3, 45.0, 90.0, 60.0),
        Period(lunch, 4, 39.0, 90.0, 60.0), Period(lunch, 5, 30.0, 90.0, 60.0)};
    rows.push_back(Period(shownDay.period.value(), 3, 999.0, 999.0, 1.0));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].scenarioIndex = row / 3;
    }
    const CarCountStudy::Plan plan =
        StudyPlan({3, 4, 5}, 4, 1, 60, {DefaultScenario(), lunchDay, shownDay});
    ASSERT_EQ(plan.design.Groups(), (std::vector<std::size_t>{0, 0, 0}));
    CarCountStudy::Judge(plan, rows);
    const std::vector<Answers::Periods> buildings = Answers::Buildings(plan, rows);
    ASSERT_EQ(buildings.size(), 1U);
    ASSERT_EQ(buildings.front().size(), 3U);
    // The up-peak alone: 3 cars; lunch alone: 4 cars; both: 4 cars.
    EXPECT_EQ(Answers::Of(plan, buildings.front()[0]).all, 3);
    EXPECT_EQ(Answers::Of(plan, buildings.front()[1]).all, 4);
    EXPECT_EQ(Answers::EveryPeriod(buildings.front()), 4);
    EXPECT_EQ(rows[0].meetsEveryPeriod, false);
    EXPECT_EQ(rows[1].meetsEveryPeriod, true);
    EXPECT_EQ(rows[2].meetsEveryPeriod, false) << "5 cars: the up-peak's wait is past its target";
    EXPECT_EQ(rows[4].meetsEveryPeriod, true) << "the same on each period's row";
    EXPECT_EQ(rows[6].meetsEveryPeriod, false)
        << "the same on the row of a period not judged: 3 cars miss lunch's wait";
}

}  // namespace
}  // namespace elevator
