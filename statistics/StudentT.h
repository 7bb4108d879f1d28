#pragma once

#include <optional>

namespace elevator {

// Student's t distribution, for how sure an average over a few days is.
class StudentT {
  public:
    // The t value that 97.5 % of the distribution with `degreesOfFreedom` (at least 1) lies
    // below: the factor of a two-sided 95 % confidence interval. Each thread finds that of a
    // number of degrees of freedom once and keeps it.
    static double Quantile975(int degreesOfFreedom);

    // The half-width of the 95 % confidence interval of the mean of `count` values whose
    // sample standard deviation is `standardDeviation`; none for fewer than two values.
    static std::optional<double> HalfWidth95(int count, double standardDeviation);
};

}  // namespace elevator
