#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "report/study/Sensitivity.h"
#include "support/Plans.h"
#include "support/StudyRows.h"

namespace elevator {

namespace {

// The rows of a design of one input at a time around the program's day at 10 to 12 cars, as if
// its days had given them: each step's rush wait at each car count is the base's and the
// step's change on every one of two days, `spread` apart; a row meets the criteria where its
// wait is within 25 s.
struct Stepped {
    CarCountStudy::Plan plan = StudyPlan({}, 2, 1, 60);
    std::vector<StudyRow> rows;

    Stepped(const std::map<std::string, double>& changes, double baseWaitAt11, double spread) {
        plan.design = Design::OneAtATime(DefaultScenario(), {10, 11, 12}, 60);
        for (std::size_t scenario = 0; scenario < plan.design.cases.size(); ++scenario) {
            const Design::Case& step = plan.design.cases[scenario];
            const auto change = changes.find(step.name);
            const double by = change == changes.end() ? 0.0 : change->second;
            for (const std::int64_t cars : step.cars) {
                const double base = baseWaitAt11 + 10.0 * static_cast<double>(11 - cars);
                StudyRow row = MadeRow(cars, 2);
                row.scenario = step.scenario;
                row.scenario.cars = cars;
                row.scenarioIndex = scenario;
                Set(row, DayFigure::RushAverageWait, base + by);
                const bool quick = base + by <= 25.0;
                row.meets = StudyRow::Judgement{quick, quick, quick};
                if (scenario > 0) {
                    Comparison against(Comparison::Kind::AgainstBase, 0, cars);
                    for (const double half : {-spread / 2.0, spread / 2.0}) {
                        DayFigures::Values day{};
                        DayFigures::Values baseDay{};
                        day[static_cast<std::size_t>(DayFigure::RushAverageWait)] =
                            base + by + half;
                        baseDay[static_cast<std::size_t>(DayFigure::RushAverageWait)] = base;
                        against.Add(day, baseDay);
                    }
                    row.comparisons.push_back(against);
                }
                rows.push_back(row);
            }
        }
    }
};

// The steps are taken at the base's fewest cars meeting the criteria and ranked by how far
// apart their two changes put the wait, the base between: a step each way outranks a larger
// step one way.
TEST(SensitivityTest, RanksTheInputsByHowFarTheirStepsMoveTheWait) {
    const Stepped study({{"capacity 6", 12.0},
                         {"capacity 10", -3.0},
                         {"floor time 13 s", -8.0},
                         {"floor time 17 s", 9.0},
                         {"door time 1 s", 16.0},
                         {"population 360", 1.0},
                         {"population 440", 2.0}},
                        20.0, 2.0);
    const Sensitivity sensitivity = Sensitivity::Of(study.plan, study.rows);
    EXPECT_EQ(sensitivity.baseFewestCars, 11) << "11 cars wait 20 s, 10 cars 30 s";
    EXPECT_EQ(sensitivity.cars, 11);
    EXPECT_EQ(sensitivity.baseWait.mean, 20.0);
    std::vector<std::string> ranked;
    std::vector<double> swings;
    for (const Sensitivity::Input& input : sensitivity.ranked) {
        ranked.push_back(input.axis->key);
        swings.push_back(input.swing);
    }
    // The transfer time's and the dwell time's steps change nothing; of the population's, the
    // larger counts.
    EXPECT_EQ(ranked, (std::vector<std::string>{"floor-time", "door-time", "capacity", "employees",
                                                "transfer-time", "dwell-time"}));
    EXPECT_EQ(swings, (std::vector<double>{17.0, 16.0, 15.0, 2.0, 0.0, 0.0}));
    const Sensitivity::Input& floor = sensitivity.ranked.front();
    ASSERT_TRUE(floor.down && floor.up);
    EXPECT_EQ(floor.down->name, "floor time 13 s");
    EXPECT_EQ(floor.down->wait, 12.0);
    EXPECT_DOUBLE_EQ(*floor.down->waitChange.mean, -8.0);
    // Two days 2 s apart: t(1) = 12.706 times 2 / sqrt 2 / sqrt 2.
    EXPECT_NEAR(*floor.down->waitChange.halfWidth95, 12.706, 1e-3);
    EXPECT_EQ(floor.down->fewestCars, 10) << "10 cars wait 22 s a step down";
    EXPECT_EQ(floor.up->fewestCars, 12) << "11 cars wait 29 s a step up";
    EXPECT_FALSE(sensitivity.ranked[1].down) << "the doors take no time to step down from";
    EXPECT_FALSE(sensitivity.ranked[1].up->fewestCars) << "no car count studied is enough";
}

// Where the base meets the criteria with none of its car counts, the steps are taken at the
// most studied.
TEST(SensitivityTest, WithoutAnAnswerTheStepsAreTakenAtTheMostCars) {
    const Stepped study({{"capacity 10", -30.0}}, 60.0, 0.0);
    const Sensitivity sensitivity = Sensitivity::Of(study.plan, study.rows);
    EXPECT_FALSE(sensitivity.baseFewestCars);
    EXPECT_EQ(sensitivity.cars, 12);
    EXPECT_EQ(sensitivity.baseWait.mean, 50.0);
    ASSERT_FALSE(sensitivity.ranked.empty());
    EXPECT_EQ(sensitivity.ranked.front().axis->key, "capacity");
    EXPECT_EQ(sensitivity.ranked.front().up->fewestCars, 12) << "12 cars wait 20 s";
}

}  // namespace
}  // namespace elevator
