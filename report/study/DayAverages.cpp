#include "report/study/DayAverages.h"

#include <algorithm>
#include <cmath>

namespace elevator {

DayAverages::DayAverages(const Scenario& dayScenario, std::size_t index)
    : scenarioIndex(index),
      windows(dayScenario.dayStart, dayScenario.dayEnd),
      series(windows.Count()) {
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
    waits.insert(waits.end(), day.waits.begin(), day.waits.end());
}

void DayAverages::TakeWaits(StudyRow& row) const {
    if (waits.empty()) {
        row[DayFigure::Percentile95Wait].mean.reset();
        return;
    }
    // Nearest rank, as each day's trip file has it.
    std::vector<double> ranked = waits;
    const auto at =
        ranked.begin() + static_cast<std::ptrdiff_t>((95 * ranked.size() + 99) / 100 - 1);
    std::nth_element(ranked.begin(), at, ranked.end());
    row[DayFigure::Percentile95Wait].mean = *at;
    const double longest = *std::max_element(waits.begin(), waits.end());
    row.waitCounts.assign(
        static_cast<std::size_t>(std::max(longest, 0.0) / StudyRow::WaitBinSeconds) + 1, 0);
    for (const double wait : waits) {
        ++row.waitCounts[static_cast<std::size_t>(std::max(wait, 0.0) / StudyRow::WaitBinSeconds)];
    }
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
        const bool averaged =
            AveragingOf(static_cast<DayFigure>(figure)) != OverDays::EveryDayOrNone ||
            everyDayHad[figure];
        if (averaged) {
            row.averages[figure] = figures[figure].Result();
        }
    }
    TakeWaits(row);
    row.windows = Windows();
    return row;
}

}  // namespace elevator
