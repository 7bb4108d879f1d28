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

// Whether the fewest cars meeting a criterion is decided: its verdict at the answer and at the
// car count studied before it, or at the most studied where none meets it.
bool IsDecided(std::span<const StudyRow> rows, std::optional<std::int64_t> answer,
               bool StudyRow::Judgement::*decided) {
    const auto decidedAt = [&](const StudyRow& row) { return row.meets && (*row.meets).*decided; };
    if (rows.empty()) {
        return false;
    }
    if (!answer) {
        return decidedAt(rows.back());
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].scenario.cars == *answer) {
            return decidedAt(rows[index]) && (index == 0 || decidedAt(rows[index - 1]));
        }
    }
    return false;
}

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
    answers.all = Fewest(rows, [](const StudyRow& row) { return row.meets && row.meets->All(); });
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
    answers.rushByDeadline = Fewest(
        rows, [](const StudyRow& row) { return row.Mean(DayFigure::RushClearedInTime) == 1.0; });
    answers.withinAMinute = Fewest(rows, [](const StudyRow& row) {
        const auto wait = row.Mean(DayFigure::AverageWait);
        return wait && *wait <= 60.0;
    });
    return answers;
}

}  // namespace elevator
