#include "report/study/Answers.h"

#include <functional>

namespace elevator {

namespace {

std::optional<std::int64_t> Fewest(std::span<const StudyRow> rows,
                                   const std::function<bool(const StudyRow&)>& does) {
    for (const StudyRow& row : rows) {
        if (does(row)) {
            return row.scenario.cars;
        }
    }
    return std::nullopt;
}

}  // namespace

Answers Answers::Of(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    Answers answers;
    answers.wait = Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->wait; });
    answers.timeToDestination =
        Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->timeToDestination; });
    answers.handling =
        Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->handling; });
    answers.all = Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->All(); });
    answers.calculated = Fewest(rows, [](const StudyRow& row) {
        const auto demand = row.Mean(DayFigure::BusiestFiveMinutesArrivals);
        return row.upPeak && demand && row.upPeak->fiveMinuteCapacity >= *demand;
    });
    answers.calculatedHandling = Fewest(rows, [&plan](const StudyRow& row) {
        return row.upPeak && row.upPeak->fiveMinuteCapacityPercent &&
               *row.upPeak->fiveMinuteCapacityPercent >= plan.criteria.handlingPercent;
    });
    answers.rushByDeadline = Fewest(
        rows, [](const StudyRow& row) { return row.Mean(DayFigure::RushClearedInTime) == 1.0; });
    answers.withinAMinute = Fewest(rows, [](const StudyRow& row) {
        const auto wait = row.Mean(DayFigure::AverageWait);
        return wait && *wait <= 60.0;
    });
    return answers;
}

}  // namespace elevator
