#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "report/study/CarCountStudy.h"
#include "report/study/Comparison.h"
#include "report/study/Design.h"
#include "statistics/RunningMean.h"
#include "support/FreshDay.h"
#include "support/Plans.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

DayFigures::Values RushWait(std::optional<double> wait) {
    DayFigures::Values day{};
    day[static_cast<std::size_t>(DayFigure::RushAverageWait)] = wait;
    return day;
}

// Two rows run the same seeds, so they are compared day by day: the paired interval of the
// differences, far tighter than the two averages' own. A day without the figure in either row
// is left out of it.
TEST(ComparisonTest, TwoRowsAreComparedOnTheSameDays) {
    Comparison fewerAgainstMore(Comparison::Kind::NextCar, 0, 4);
    const double fewer[] = {100.0, 160.0, 130.0, 90.0};
    const std::optional<double> more[] = {80.0, 145.0, 110.0, std::nullopt};
    for (std::size_t day = 0; day < 4; ++day) {
        fewerAgainstMore.Add(RushWait(fewer[day]), RushWait(more[day]));
    }
    // Differences 20, 15, 20: mean 55/3, standard deviation sqrt(25/3), t(2) = 4.303.
    const MeanInterval saved = fewerAgainstMore[DayFigure::RushAverageWait];
    ASSERT_TRUE(saved.mean);
    EXPECT_NEAR(*saved.mean, 55.0 / 3.0, 1e-9);
    EXPECT_NEAR(*saved.halfWidth95, 4.303 * std::sqrt(25.0 / 3.0) / std::sqrt(3.0), 1e-3);
    EXPECT_EQ(fewerAgainstMore.Days(), 4);
    EXPECT_FALSE(fewerAgainstMore[DayFigure::AverageWait].mean) << "no day had it";
    EXPECT_EQ(fewerAgainstMore.AgainstCars(), 4);
}

// A design says which of its cells the study compares: each car count with the next one up in
// its scenario where that was studied; each named scenario with the first, and each step of the
// sensitivity with the base, at every car count both have.
TEST(ComparisonTest, TheDesignPairsItsCells) {
    using Kind = Comparison::Kind;
    const auto pairs = [](const Design& design) {
        std::vector<std::tuple<std::size_t, std::size_t, Kind>> found;
        for (const Design::Pair& pair : design.Pairs()) {
            found.emplace_back(pair.of, pair.against, pair.kind);
        }
        return found;
    };
    Scenario larger = DefaultScenario();
    larger.carCapacity = 13;
    using Found = std::vector<std::tuple<std::size_t, std::size_t, Kind>>;
    // Cells 0-2 are 3, 4 and 6 cars of the first scenario, 3-5 the same of the second: 5 and 7
    // cars were not studied.
    EXPECT_EQ(pairs(Design::Of({DefaultScenario(), larger}, {3, 4, 6})),
              (Found{{0, 1, Kind::NextCar}, {3, 4, Kind::NextCar}}));
    // Cells 0-1 are 2 and 3 cars of "as built", 2-3 are 3 and 5 of "larger".
    EXPECT_EQ(
        pairs(Design::Named({{DefaultScenario(), {2, 3}, "as built"}, {larger, {3, 5}, "larger"}})),
        (Found{{0, 1, Kind::NextCar}, {2, 1, Kind::AgainstFirst}}));
    const Design steps = Design::OneAtATime(DefaultScenario(), {4}, 60);
    ASSERT_GT(steps.cases.size(), 1U);
    const Found stepped = pairs(steps);
    ASSERT_EQ(stepped.size(), steps.cases.size() - 1);
    for (std::size_t cell = 1; cell < steps.cases.size(); ++cell) {
        EXPECT_EQ(stepped[cell - 1], std::make_tuple(cell, std::size_t{0}, Kind::AgainstBase));
    }
}

using StudyComparisonTest = FreshDay<>;

// The study hands each seed's days over in order and keeps only the current seed's: what a row
// holds is each of its days against the other row's day of the same seed, one by one.
TEST_F(StudyComparisonTest, TheStudyComparesEachSeedsDaysAsTheyCome) {
    Scenario quick = DefaultScenario();
    quick.floorTravelTime = 10.0F;
    CarCountStudy::Plan plan = StudyPlan({}, 3, 8, 20);
    plan.design = Design::Named({{DefaultScenario(), {2, 3}, "as built"}, {quick, {2}, "quick"}});
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 3);
    ASSERT_EQ(rows.size(), 3U);
    RunningMean saved;
    RunningMean quicker;
    for (std::uint32_t seed = 8; seed < 11; ++seed) {
        const DayFigures two = CarCountStudy::RunDay(WithCars(2), seed, 20);
        const DayFigures three = CarCountStudy::RunDay(WithCars(3), seed, 20);
        const DayFigures quickTwo = CarCountStudy::RunDay(WithCars(2, quick), seed, 20);
        saved.Add(*two[DayFigure::RushAverageWait] - *three[DayFigure::RushAverageWait]);
        quicker.Add(*quickTwo[DayFigure::AverageWait] - *two[DayFigure::AverageWait]);
    }
    const Comparison* next = rows[0].Compared(Comparison::Kind::NextCar);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ((*next)[DayFigure::RushAverageWait].mean, saved.Result().mean);
    EXPECT_EQ((*next)[DayFigure::RushAverageWait].halfWidth95, saved.Result().halfWidth95);
    EXPECT_EQ(rows[1].Compared(Comparison::Kind::NextCar), nullptr) << "4 cars were not studied";
    const Comparison* side = rows[2].Compared(Comparison::Kind::AgainstFirst);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->AgainstScenario(), 0U);
    EXPECT_EQ(side->AgainstCars(), 2);
    EXPECT_EQ(side->Days(), 3);
    EXPECT_EQ((*side)[DayFigure::AverageWait].mean, quicker.Result().mean);
    EXPECT_EQ((*side)[DayFigure::AverageWait].halfWidth95, quicker.Result().halfWidth95);
}

}  // namespace
}  // namespace elevator
