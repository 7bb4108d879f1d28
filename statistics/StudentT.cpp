#include "statistics/StudentT.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

namespace elevator {

namespace {

// ln Γ(k / 2) for a whole k ≥ 1, by the recurrence Γ(x + 1) = x Γ(x) from Γ(1) = 1 and
// Γ(1/2) = √π; exact enough and free of lgamma, which is not safe on several threads.
double LogGammaOfHalf(int k) {
    double logGamma = k % 2 == 0 ? 0.0 : 0.5 * std::log(std::numbers::pi);
    for (double x = k % 2 == 0 ? 1.0 : 0.5; x + 1.0 <= 0.5 * k; x += 1.0) {
        logGamma += std::log(x);
    }
    return logGamma;
}

// The continued fraction of the regularised incomplete beta function, by Lentz's method.
double BetaContinuedFraction(double a, double b, double x) {
    constexpr double Tiny = 1e-300;
    constexpr int MaxTerms = 1000;
    double c = 1.0;
    double d = 1.0 - (a + b) * x / (a + 1.0);
    d = 1.0 / (std::abs(d) < Tiny ? Tiny : d);
    double fraction = d;
    for (int m = 1; m <= MaxTerms; ++m) {
        const double even = m * (b - m) * x / ((a + 2.0 * m - 1.0) * (a + 2.0 * m));
        const double odd = -(a + m) * (a + b + m) * x / ((a + 2.0 * m) * (a + 2.0 * m + 1.0));
        for (const double term : {even, odd}) {
            d = 1.0 + term * d;
            d = 1.0 / (std::abs(d) < Tiny ? Tiny : d);
            c = 1.0 + term / c;
            c = std::abs(c) < Tiny ? Tiny : c;
            fraction *= c * d;
        }
        if (std::abs(c * d - 1.0) < 1e-15) {
            break;
        }
    }
    return fraction;
}

// I_x(ν/2, 1/2): the share of the t distribution with ν degrees of freedom beyond ±t, for
// x = ν / (ν + t²).
double TwoTails(int degreesOfFreedom, double t) {
    const double a = 0.5 * degreesOfFreedom;
    const double b = 0.5;
    const double x = degreesOfFreedom / (degreesOfFreedom + t * t);
    const double logBeta =
        LogGammaOfHalf(degreesOfFreedom) + LogGammaOfHalf(1) - LogGammaOfHalf(degreesOfFreedom + 1);
    const double front = std::exp(a * std::log(x) + b * std::log1p(-x) - logBeta);
    if (x < (a + 1.0) / (a + b + 2.0)) {
        return front * BetaContinuedFraction(a, b, x) / a;
    }
    return 1.0 - front * BetaContinuedFraction(b, a, 1.0 - x) / b;
}

// The quantile by bisection: the two tails beyond ±t hold 5 % together; they shrink as t grows.
double FindQuantile975(int degreesOfFreedom) {
    double below = 0.0;
    double above = 1000.0;
    for (int halving = 0; halving < 200 && above - below > 1e-12; ++halving) {
        const double middle = 0.5 * (below + above);
        (TwoTails(degreesOfFreedom, middle) > 0.05 ? below : above) = middle;
    }
    return 0.5 * (below + above);
}

// The degrees of freedom whose quantiles a thread keeps once found: a study asks for those of
// its few day counts over and over, for every figure of every row.
constexpr int KeptDegreesOfFreedom = 1 << 16;

}  // namespace

double StudentT::Quantile975(int degreesOfFreedom) {
    if (degreesOfFreedom < 1 || degreesOfFreedom >= KeptDegreesOfFreedom) {
        return FindQuantile975(degreesOfFreedom);
    }
    thread_local std::vector<double> found;
    const auto index = static_cast<std::size_t>(degreesOfFreedom);
    if (index >= found.size()) {
        found.resize(index + 1, std::numeric_limits<double>::quiet_NaN());
    }
    if (std::isnan(found[index])) {
        found[index] = FindQuantile975(degreesOfFreedom);
    }
    return found[index];
}

std::optional<double> StudentT::HalfWidth95(int count, double standardDeviation) {
    if (count < 2) {
        return std::nullopt;
    }
    return Quantile975(count - 1) * standardDeviation / std::sqrt(static_cast<double>(count));
}

}  // namespace elevator
