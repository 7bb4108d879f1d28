#pragma once

#include <cstdint>

#include "report/DayFigures.h"
#include "report/StudyRow.h"

namespace elevator {

// One car count's days, added one after the other, and their averages. The days must be added
// in the same order for the same row: floating-point sums depend on it.
class DayAverages {
  public:
    explicit DayAverages(std::int64_t cars);

    void Add(const DayFigures& day);

    // The averages of the days added so far.
    StudyRow Row() const;

  private:
    // Averages a figure over the days that completed a trip.
    class Mean {
      public:
        void Add(double value);
        std::optional<double> Get() const;

      private:
        double sum = 0.0;
        int count = 0;
    };

    std::int64_t carCount;
    int days = 0;
    double trips = 0.0;
    Mean averageWait;
    Mean percentile95Wait;
    Mean longestWait;
    Mean worstWindow;
    Mean averageRide;
    Mean toDestination;
    double busiestWindowArrivals = 0.0;
    double rushClearedSum = 0.0;
    bool rushAlwaysCleared = true;
    double leftInSystem = 0.0;
};

}  // namespace elevator
