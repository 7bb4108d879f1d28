#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "population/MersenneTwister.h"

namespace elevator {

// A Poisson draw of a fixed mean that gives, from the same engine, the very numbers that this
// build's std::poisson_distribution<int> of that mean gives, and leaves the engine as it
// leaves it (a seed keeps giving the rush it always gave), at a fraction of the cost: of a mean
// of 12 or more, the rejection method's log-factorials of whole numbers are found once and then
// read back, and the logarithm of its exponential draw is taken only in the few tries (under
// 1 %) whose outcome its bounds leave open.
//
// Like std::lgamma, a draw writes the process-wide signgam: draws must not run side by side.
class PoissonDraw {
  public:
    explicit PoissonDraw(double mean);

    int operator()(MersenneTwister& engine);

  private:
    // A uniform draw in [0, 1), as the standard distributions take one.
    static double Uniform(MersenneTwister& engine);
    // A standard normal draw, as std::normal_distribution<double> gives it: Marsaglia's polar
    // method, which finds two at a time and keeps the second for the next draw.
    double Normal(MersenneTwister& engine);
    int DrawByRejection(MersenneTwister& engine);
    // lgamma(n) of a whole number n.
    double LogGamma(double n);
    // Whether the rejection method rejects its try of x, with w, against the exponential draw
    // -log(oneLess).
    bool Rejects(double x, double w, double oneLess);
    // Bounds of -log(oneLess), for oneLess in (0, 1], from its power of two and its mantissa's
    // first bits.
    std::pair<double, double> ExponentialBounds(double oneLess) const;

    double mean;
    // Of a mean below 12: the product of uniform draws stops at or below exp(-mean).
    double productThreshold = 0.0;
    // Of a larger mean, the method's constants, worked out as the library works them out.
    double floorMean = 0.0;
    double logMean = 0.0;
    double logFactorialOfFloor = 0.0;
    double sqrtFloor = 0.0;
    double width = 0.0;
    double sqrtHalfWidth = 0.0;
    double inverseWidth = 0.0;
    double c2b = 0.0;
    double cb = 0.0;
    // The bounds of the method's five parts on the scale of its first uniform draw, and its
    // tail's scale.
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;
    double c4 = 0.0;
    double c5 = 0.0;
    double c = 0.0;
    double twiceWidth = 0.0;
    // Of a uniform draw's complement in (0, 1], its mantissa's first bits pick one of these
    // parts of its octave, whose ends bound its logarithm: log(1 + i / Parts) for i from 0 to
    // Parts.
    static constexpr int PartBits = 6;
    static constexpr std::size_t Parts = std::size_t{1} << PartBits;
    std::array<double, Parts + 1> logOfParts{};
    // The second of the normal draw's pair, kept for the next normal draw.
    double keptNormal = 0.0;
    bool normalKept = false;
    // lgamma(n) for whole n below the table's size once found, NaN before.
    std::vector<double> logGammas;
    // The table's size, as a double the draw compares a whole number with.
    double logGammasEnd = 0.0;
};

}  // namespace elevator
