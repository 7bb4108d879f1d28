/*
 * Finds the fewest cars that satisfy a planner's questions, from study rows that ascend in cars.
 * Of asks one question after another through Fewest, then has IsDecided look at the verdicts
 * around the answers on the criteria. Buildings gathers the blocks of rows by building, and
 * EveryPeriod looks for one car count that does for all judged periods of such a building, trying
 * counts through MeetEveryPeriod.
 */
#include "report/study/Answers.h"

#include <algorithm>
#include <functional>

namespace elevator {

namespace {

// Takes the first row that passes, which is the fewest cars just because the rows ascend. Where 3
// cars pass and 4 fail, the answer is still 3.
std::optional<std::int64_t> Fewest(std::span<const StudyRow> rows,
                                   const std::function<bool(const StudyRow&)>& does) {
    for (const StudyRow& row : rows) {
        if (does(row)) {
            return row.scenario.cars;
        }
    }
    return std::nullopt;
}

// Whether the fewest cars meeting a criterion is decided: its verdict at the answer and at the
// car count studied before it, or at the most studied where none meets it.
bool IsDecided(std::span<const StudyRow> rows, std::optional<std::int64_t> answer,
               bool StudyRow::Judgement::*decided) {
    // A row without a judgement counts as undecided.
    const auto decidedAt = [&](const StudyRow& row) { return row.meets && (*row.meets).*decided; };
    if (rows.empty()) {
        return false;
    }
    // The last row has the most cars, as the rows ascend.
    if (!answer) {
        return decidedAt(rows.back());
    }
    // With 2, 3, 4 and 5 cars studied and 4 the answer, the verdicts at 4 and at 3 both have to be
    // decided; an answer in the first row needs just its own.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].scenario.cars == *answer) {
            return decidedAt(rows[index]) && (index == 0 || decidedAt(rows[index - 1]));
        }
    }
    return false;
}

// A missing figure on either side covers nothing; a capacity equal to the demand does cover it.
bool Covers(const std::optional<UpPeak>& upPeak, const std::optional<double>& demand) {
    return upPeak && demand && upPeak->fiveMinuteCapacity >= *demand;
}

}  // namespace

Answers Answers::Of(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    using Judgement = StudyRow::Judgement;
    Answers answers;
    answers.wait = Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->wait; });
    answers.timeToDestination =
        Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->timeToDestination; });
    answers.handling =
        Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->handling; });
    // Searched on its own, as the largest of the three answers above need not itself meet all
    // criteria.
    answers.all = Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->All(); });
    // The values follow the order of the fields in Decided.
    answers.decided = {
        IsDecided(rows, answers.wait, &Judgement::waitDecided),
        IsDecided(rows, answers.timeToDestination, &Judgement::timeToDestinationDecided),
        IsDecided(rows, answers.handling, &Judgement::handlingDecided),
        IsDecided(rows, answers.all, &Judgement::allDecided)};
    answers.calculated = Fewest(
        rows, [](const StudyRow& row) { return Covers(row.designUpPeak, row.expectedDemand); });
    answers.calculatedFullCars =
        Fewest(rows, [](const StudyRow& row) { return Covers(row.upPeak, row.expectedDemand); });
    answers.calculatedHandling = Fewest(rows, [&plan](const StudyRow& row) {
        return row.designUpPeak && row.designUpPeak->fiveMinuteCapacityPercent &&
               *row.designUpPeak->fiveMinuteCapacityPercent >= plan.criteria.handlingPercent;
    });
    // Compared with exactly 1, so a mean of 0.95 over the days does not pass.
    answers.rushByDeadline = Fewest(
        rows, [](const StudyRow& row) { return row.Mean(DayFigure::RushClearedInTime) == 1.0; });
    answers.withinAMinute = Fewest(rows, [](const StudyRow& row) {
        const auto wait = row.Mean(DayFigure::AverageWait);
        return wait && *wait <= 60.0;
    });
    return answers;
}

// The spans point into the given rows, which have to outlive the result.
std::vector<Answers::Periods> Answers::Buildings(const CarCountStudy::Plan& plan,
                                                 std::span<const StudyRow> rows) {
    const std::vector<std::size_t> groups = plan.design.Groups();
    std::vector<Periods> buildings;
    for (const std::span<const StudyRow> block : StudyRow::Blocks(rows)) {
        const std::size_t group = groups[block.front().scenarioIndex];
        // Group numbers may leave holes: after groups 0 and 2 the entry 1 is empty and is erased
        // below, so a place in the result is not a group number.
        if (group >= buildings.size()) {
            buildings.resize(group + 1);
        }
        buildings[group].push_back(block);
    }
    std::erase_if(buildings, [](const Periods& periods) { return periods.empty(); });
    return buildings;
}

// A block whose first row has no judgement is passed over. In a judged one, a car count that was
// not studied fails, as no row matches it.
std::optional<bool> Answers::MeetEveryPeriod(std::span<const std::span<const StudyRow>> periods,
                                             std::int64_t cars) {
    bool judged = false;
    bool allMeet = true;
    for (const std::span<const StudyRow> block : periods) {
        if (!block.front().meets) {
            continue;
        }
        judged = true;
        allMeet = allMeet && std::any_of(block.begin(), block.end(), [cars](const StudyRow& row) {
                      return row.scenario.cars == cars && row.meets && row.meets->All();
                  });
    }
    return judged ? std::optional<bool>(allMeet) : std::nullopt;
}

std::optional<std::int64_t> Answers::EveryPeriod(
    std::span<const std::span<const StudyRow>> periods) {
    // The car counts of all the periods, from the fewest.
    std::vector<std::int64_t> cars;
    for (const std::span<const StudyRow> block : periods) {
        for (const StudyRow& row : block) {
            cars.push_back(row.scenario.cars);
        }
    }
    // Repeated counts stay in, as they get the same verdict again; the order makes the first
    // success the fewest.
    std::sort(cars.begin(), cars.end());
    for (const std::int64_t count : cars) {
        if (MeetEveryPeriod(periods, count).value_or(false)) {
            return count;
        }
    }
    return std::nullopt;
}

}  // namespace elevator
