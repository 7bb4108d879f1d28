/*
 * Answers questions about finished rows: which comparison a row has, what its cars handled, and
 * where one scenario's rows end. Handling and HandlingPercent both rest on HandlingFigure, so the
 * choice of figure is made in one place.
 */
#include "report/study/StudyRow.h"

namespace elevator {

const Comparison* StudyRow::Compared(Comparison::Kind kind) const {
    for (const Comparison& comparison : comparisons) {
        if (comparison.GetKind() == kind) {
            return &comparison;
        }
    }
    return nullptr;
}

StudyRow::Averaged StudyRow::HandlingFigure() const {
    // A period is settled first, so its row never falls back on the morning's figures.
    if (scenario.period) {
        return (*this)[DayFigure::BusiestFiveMinutesDeliveries];
    }
    return Mean(DayFigure::SustainedFiveMinutes) ? (*this)[DayFigure::SustainedFiveMinutes]
                                                 : (*this)[DayFigure::BusiestFiveMinutesArrivals];
}

std::optional<double> StudyRow::Handling() const { return HandlingFigure().mean; }

std::optional<double> StudyRow::HandlingPercent() const {
    const auto handling = Handling();
    // Guards the division; with 500 employees, 60 people handled are 12 %.
    if (!handling || scenario.employees <= 0) {
        return std::nullopt;
    }
    return 100.0 * *handling / static_cast<double>(scenario.employees);
}

std::vector<std::span<const StudyRow>> StudyRow::Blocks(std::span<const StudyRow> rows) {
    std::vector<std::span<const StudyRow>> blocks;
    std::size_t first = 0;
    // Runs one past the last row to close the final block, and tests for the end before reading a
    // row. Scenarios 0,0,1 give blocks of two and one; no rows give no blocks. The blocks are
    // views, so the rows must outlive them.
    for (std::size_t index = 1; index <= rows.size(); ++index) {
        if (index == rows.size() || rows[index].scenarioIndex != rows[first].scenarioIndex) {
            blocks.push_back(rows.subspan(first, index - first));
            first = index;
        }
    }
    return blocks;
}

}  // namespace elevator
