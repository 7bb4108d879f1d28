#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "report/study/StudyRow.h"
#include "statistics/DayWindows.h"

namespace elevator {

// A row made by hand, as if `days` days of `cars` cars had given it: every window of the
// program's day, and no figure until one is set.
inline StudyRow MadeRow(std::int64_t cars, int days = 10) {
    StudyRow row;
    row.scenario.cars = cars;
    row.days = days;
    const DayWindows windows(DefaultScenario().dayStart, DefaultScenario().dayEnd);
    for (std::size_t window = 0; window < windows.Count(); ++window) {
        StudyRow::Window each;
        each.start = windows.Start(window);
        each.end = windows.Start(window + 1);
        row.windows.push_back(each);
    }
    return row;
}

// Sets one figure of a made row.
inline StudyRow& Set(StudyRow& row, DayFigure figure, double mean,
                     std::optional<double> halfWidth = std::nullopt) {
    row[figure] = {mean, halfWidth};
    return row;
}

}  // namespace elevator
