#include "report/study/DayAverages.h"

#include <cmath>

#include "statistics/StudentT.h"

namespace elevator {

void DayAverages::Figure::Add(double value) {
    sum += value;
    ++count;
    const double deviation = value - runningMean;
    runningMean += deviation / count;
    squaredDeviations += deviation * (value - runningMean);
}

StudyRow::Averaged DayAverages::Figure::Averaged() const {
    StudyRow::Averaged averaged;
    if (count > 0) {
        averaged.mean = sum / count;
    }
    if (count >= 2) {
        averaged.halfWidth95 =
            StudentT::HalfWidth95(count, std::sqrt(squaredDeviations / (count - 1)));
    }
    return averaged;
}

DayAverages::DayAverages(std::int64_t cars, const Scenario& scenario)
    : carCount(cars),
      employeeCount(scenario.employees),
      windows(scenario.dayStart, scenario.dayEnd),
      series(windows.Count()),
      waitCounts(DayFigures::WaitBins, 0) {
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
    for (std::size_t bin = 0; bin < day.waitCounts.size() && bin < waitCounts.size(); ++bin) {
        waitCounts[bin] += day.waitCounts[bin];
    }
}

std::vector<StudyRow::Window> DayAverages::Windows() const {
    std::vector<StudyRow::Window> rowWindows(windows.Count());
    for (std::size_t window = 0; window < rowWindows.size(); ++window) {
        StudyRow::Window& perDay = rowWindows[window];
        perDay.start = windows.Start(window);
        perDay.end = windows.Start(window + 1);
        if (days == 0) {
            continue;
        }
        perDay.arrivals = series.arrivals[window] / days;
        perDay.delivered = series.delivered[window] / days;
        perDay.longestGroundQueue = series.longestGroundQueue[window] / days;
        if (series.requested[window] > 0) {
            perDay.averageWait = series.waitSum[window] / series.requested[window];
            perDay.averageTimeToDestination =
                series.toDestinationSum[window] / series.requested[window];
        }
    }
    return rowWindows;
}

StudyRow DayAverages::Row() const {
    StudyRow row;
    row.cars = carCount;
    row.days = days;
    row.employees = employeeCount;
    for (std::size_t figure = 0; figure < DayFigureCount; ++figure) {
        const bool averaged =
            AveragingOf(static_cast<DayFigure>(figure)) != OverDays::EveryDayOrNone ||
            everyDayHad[figure];
        if (averaged) {
            row.averages[figure] = figures[figure].Averaged();
        }
    }
    row.windows = Windows();
    row.waitCounts = waitCounts;
    return row;
}

}  // namespace elevator
