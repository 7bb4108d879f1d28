#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Scenario.h"
#include "report/study/DayFigures.h"
#include "report/study/StudyRow.h"
#include "statistics/DayWindows.h"
#include "statistics/PooledWaits.h"
#include "statistics/RunningMean.h"

namespace elevator {

// One car count's days, added one after the other, and their averages. The days must be added
// in the same order for the same row: floating-point sums depend on it.
class DayAverages {
  public:
    // The days of `scenario`, number `scenarioIndex` of its study. The scenario is not kept: a
    // study holds one of these for each of its cells, which have their scenarios already.
    DayAverages(const Scenario& scenario, std::size_t scenarioIndex);

    void Add(const DayFigures& day);

    // The averages of the days added so far, which ran `scenario`.
    StudyRow Row(const Scenario& scenario) const;

    int Days() const { return days; }

  private:
    std::vector<StudyRow::Window> Windows() const;
    // The 95th-percentile wait of all the days' trips together, and the waits themselves.
    void TakeWaits(StudyRow& row) const;

    std::size_t scenarioIndex;
    DayWindows windows;
    int days = 0;
    // Each figure over the days that had it.
    std::array<RunningMean, DayFigureCount> figures{};
    // Whether every day so far had each figure.
    std::array<bool, DayFigureCount> everyDayHad{};
    // The days' series, summed window by window.
    DaySeries series;
    // Every trip's wait of all the days, in memory that does not grow with them.
    PooledWaits waits;
};

}  // namespace elevator
