/*
 * Folds each value into running totals, so the mean and its interval need no stored values.
 */
#include "statistics/RunningMean.h"

#include <cmath>

#include "statistics/StudentT.h"

namespace elevator {

void RunningMean::Add(double value) {
    sum += value;
    ++count;
    const double deviation = value - runningMean;
    runningMean += deviation / count;
    // The deviations before and after the update: 2 then 4 adds 2 * 1 = 2.
    squaredDeviations += deviation * (value - runningMean);
}

MeanInterval RunningMean::Result() const {
    MeanInterval result;
    if (count > 0) {
        result.mean = sum / count;
    }
    if (count >= 2) {
        result.halfWidth95 =
            StudentT::HalfWidth95(count, std::sqrt(squaredDeviations / (count - 1)));
    }
    return result;
}

}  // namespace elevator
