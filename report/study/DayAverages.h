#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "report/study/DayFigures.h"
#include "report/study/StudyRow.h"
#include "statistics/DayWindows.h"

namespace elevator {

// One car count's days, added one after the other, and their averages. The days must be added
// in the same order for the same row: floating-point sums depend on it.
class DayAverages {
  public:
    // The days of `cars` cars in the scenario `scenario`.
    DayAverages(std::int64_t cars, const Scenario& scenario);

    void Add(const DayFigures& day);

    // The averages of the days added so far.
    StudyRow Row() const;

  private:
    // A figure averaged over the days that had it, with its spread.
    class Figure {
      public:
        void Add(double value);
        std::optional<double> Mean() const;
        std::optional<double> HalfWidth95() const;

      private:
        double sum = 0.0;
        int count = 0;
        // Welford's running mean and sum of squared deviations, for the spread.
        double runningMean = 0.0;
        double squaredDeviations = 0.0;
    };

    std::vector<StudyRow::Window> Windows() const;

    std::int64_t carCount;
    std::int64_t employeeCount;
    DayWindows windows;
    int days = 0;
    double trips = 0.0;
    Figure averageWait;
    Figure percentile95Wait;
    Figure longestWait;
    Figure worstWindow;
    Figure averageRide;
    Figure toDestination;
    double busiestWindowArrivals = 0.0;
    double rushClearedSum = 0.0;
    bool rushAlwaysCleared = true;
    double leftInSystem = 0.0;
    // The days' series, summed window by window.
    DaySeries series;
    std::vector<std::uint64_t> waitCounts;
};

}  // namespace elevator
