#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Scenario.h"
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

    int Days() const { return days; }

  private:
    // One figure over the days that had it, with its spread.
    class Figure {
      public:
        void Add(double value);
        StudyRow::Averaged Averaged() const;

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
    std::array<Figure, DayFigureCount> figures{};
    // Whether every day so far had each figure.
    std::array<bool, DayFigureCount> everyDayHad{};
    // The days' series, summed window by window.
    DaySeries series;
    std::vector<std::uint64_t> waitCounts;
};

}  // namespace elevator
