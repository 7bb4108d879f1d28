#pragma once

#include <optional>

namespace elevator {

// The mean of some values and the half-width of its 95 % confidence interval (Student's t);
// none of either without values, and no interval for a single value.
struct MeanInterval {
    std::optional<double> mean;
    std::optional<double> halfWidth95;
};

// Values added one after the other, their mean and its interval. The mean is their sum over
// their count, summed in the order they came; the spread follows Welford's running sums.
class RunningMean {
  public:
    void Add(double value);
    MeanInterval Result() const;
    int Count() const { return count; }

  private:
    double sum = 0.0;
    int count = 0;
    double runningMean = 0.0;
    double squaredDeviations = 0.0;
};

}  // namespace elevator
