/*
 * Gathers the days of one row into running totals and turns them into a StudyRow on request. Add
 * feeds the means, the window sums and the pooled waits; Row only reads them, so it may be called
 * between days.
 */
#include "report/study/DayAverages.h"

#include <algorithm>
#include <cmath>

namespace elevator {

DayAverages::DayAverages(const Scenario& dayScenario, std::size_t index)
    : scenarioIndex(index),
      windows(dayScenario.dayStart, dayScenario.dayEnd),
      series(windows.Count()) {
    // Starts true because Add only ever clears it: one day without a figure settles it for good.
    everyDayHad.fill(true);
}

void DayAverages::Add(const DayFigures& day) {
    ++days;
    for (std::size_t figure = 0; figure < DayFigureCount; ++figure) {
        if (day.values[figure]) {
            figures[figure].Add(*day.values[figure]);
        } else {
            everyDayHad[figure] = false;
        }
    }
    series.Add(day.series);
    waits.AddDay(day.waits);
}

void DayAverages::TakeWaits(StudyRow& row) const {
    // Nearest rank, as each day's trip file has it. The row keeps the waits as they are held,
    // which for a day or a few is the waits themselves rather than their counts.
    const PooledWaits counted = waits.Counted();
    // Ranked over all trips together, so a day with more trips weighs more.
    row[DayFigure::Percentile95Wait] = {counted.Percentile(95), counted.HalfWidth95(95)};
    row.waits = waits;
}

std::vector<StudyRow::Window> DayAverages::Windows() const {
    std::vector<StudyRow::Window> rowWindows(windows.Count());
    for (std::size_t window = 0; window < rowWindows.size(); ++window) {
        StudyRow::Window& each = rowWindows[window];
        each.start = windows.Start(window);
        each.end = windows.Start(window + 1);
        if (days == 0) {
            continue;
        }
        for (const WindowFigureDeclaration& declared : WindowFigures) {
            const double sum = series[declared.figure][window];
            std::optional<double>& figure = each[declared.figure];
            if (declared.per == WindowFigureDeclaration::Per::Day) {
                // Totals are divided only here. Waits of 600 s over 40 requests give 15 s, each
                // trip weighing the same whatever its day; a window without requests keeps no
                // average.
                figure = sum / days;
            } else if (series.requested[window] > 0) {
                figure = sum / series.requested[window];
            }
        }
    }
    return rowWindows;
}

StudyRow DayAverages::Row(const Scenario& scenario) const {
    StudyRow row;
    row.days = days;
    row.scenario = scenario;
    row.scenarioIndex = scenarioIndex;
    for (std::size_t figure = 0; figure < DayFigureCount; ++figure) {
        // If the rush cleared on nine days of ten, RushCleared stays without an average instead of
        // showing that of the nine.
        const bool averaged =
            AveragingOf(static_cast<DayFigure>(figure)) != OverDays::EveryDayOrNone ||
            everyDayHad[figure];
        if (averaged) {
            row.averages[figure] = figures[figure].Result();
        }
    }
    // Follows the loop, which takes the mean of the days' own 95th percentiles, so that the pooled
    // one is written last.
    TakeWaits(row);
    row.windows = Windows();
    return row;
}

}  // namespace elevator
