#include "population/PoissonDraw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace elevator {

namespace {

// Below this mean the draw multiplies uniform draws; from it on it rejects.
constexpr double RejectionFrom = 12.0;

// A double's bits: its mantissa's, and its exponent's bias.
constexpr int MantissaBits = 52;
constexpr std::int64_t ExponentBias = 1023;

// How far the bounds of an exponential draw reach beyond its exact ones: far more than the
// maths library's error in the logarithm (under an ulp) and the bounds' own rounding.
constexpr double BoundsMargin = 1e-9;

// From this on a double is a whole number.
constexpr double WholeFrom = 4503599627370496.0;  // 2^52

// std::floor and std::ceil, bit for bit (the sign of a zero too), without the call into the
// maths library that a build for every x86-64 makes of them.
double Floor(double value) {
    if (!(std::abs(value) < WholeFrom)) {
        return value;
    }
    double whole = static_cast<double>(static_cast<std::int64_t>(value));
    if (whole > value) {
        whole -= 1.0;
    }
    return std::copysign(whole, value);
}

double Ceil(double value) {
    if (!(std::abs(value) < WholeFrom)) {
        return value;
    }
    double whole = static_cast<double>(static_cast<std::int64_t>(value));
    if (whole < value) {
        whole += 1.0;
    }
    return std::copysign(whole, value);
}

}  // namespace

PoissonDraw::PoissonDraw(double poissonMean) : mean(poissonMean) {
    if (mean < RejectionFrom) {
        productThreshold = std::exp(-mean);
        return;
    }
    // Devroye, Non-Uniform Random Variate Generation (1986), ch. X, 3.3 and 3.4, with its
    // errata, in the library's order of operations, so that every constant is the same double.
    floorMean = std::floor(mean);
    logMean = std::log(mean);
    logFactorialOfFloor = std::lgamma(floorMean + 1);
    sqrtFloor = std::sqrt(floorMean);
    const double quarterPi = 0.7853981633974483096156608458198757L;
    const double dx = std::sqrt(2 * floorMean * std::log(32 * floorMean / quarterPi));
    width = std::round(std::max<double>(6.0, std::min(floorMean, dx)));
    const double cx = 2 * floorMean + width;
    sqrtHalfWidth = std::sqrt(cx / 2);
    inverseWidth = 1 / cx;
    c2b = std::sqrt(quarterPi * cx) * std::exp(inverseWidth);
    cb = 2 * cx * std::exp(-width * inverseWidth * (1 + width / 2)) / width;
    const double sqrtHalfPi = 1.2533141373155002512078826424055226L;
    const double eToOneIn78 = 1.0129030479320018583185514777512983L;
    c1 = sqrtFloor * sqrtHalfPi;
    c2 = c2b + c1;
    c3 = c2 + 1;
    c4 = c3 + 1;
    c5 = c4 + eToOneIn78;
    c = cb + c5;
    twiceWidth = 2 * (2 * floorMean + width);
    static const auto logs = [] {
        std::array<double, Parts + 1> ends{};
        for (std::size_t part = 0; part <= Parts; ++part) {
            ends[part] = std::log(1.0 + static_cast<double>(part) / static_cast<double>(Parts));
        }
        return ends;
    }();
    logOfParts = logs;
    // The draws of a mean m fall within a few times the square root of m of it.
    logGammas.assign(static_cast<std::size_t>(2 * floorMean + 64),
                     std::numeric_limits<double>::quiet_NaN());
    logGammasEnd = static_cast<double>(logGammas.size());
}

double PoissonDraw::Uniform(MersenneTwister& engine) {
    // As std::generate_canonical<double, 53> makes it of two 32-bit numbers, the first the
    // lower: the sum rounded once, its scaling exact.
    const auto [first, second] = engine.NextTwo();
    const double lower = first;
    const double upper = second;
    const double drawn = (lower + upper * 4294967296.0) / 18446744073709551616.0;
    return drawn < 1.0 ? drawn : std::nextafter(1.0, 0.0);
}

double PoissonDraw::Normal(MersenneTwister& engine) {
    // In the library's order of operations, its mean of 0 and deviation of 1 included.
    const double deviation = 1.0;
    const double centre = 0.0;
    if (normalKept) {
        normalKept = false;
        return keptNormal * deviation + centre;
    }
    double x = 0.0;
    double y = 0.0;
    double r2 = 0.0;
    do {
        x = 2.0 * Uniform(engine) - 1.0;
        y = 2.0 * Uniform(engine) - 1.0;
        r2 = x * x + y * y;
    } while (r2 > 1.0 || r2 == 0.0);
    const double scale = std::sqrt(-2 * std::log(r2) / r2);
    keptNormal = x * scale;
    normalKept = true;
    return y * scale * deviation + centre;
}

int PoissonDraw::operator()(MersenneTwister& engine) {
    if (mean >= RejectionFrom) {
        return DrawByRejection(engine);
    }
    int count = 0;
    double product = 1.0;
    do {
        product *= Uniform(engine);
        ++count;
    } while (product > productThreshold);
    return count - 1;
}

double PoissonDraw::LogGamma(double n) {
    if (!(n < logGammasEnd)) {
        return std::lgamma(n);
    }
    double& found = logGammas[static_cast<std::size_t>(n)];
    if (std::isnan(found)) {
        found = std::lgamma(n);
    }
    return found;
}

std::pair<double, double> PoissonDraw::ExponentialBounds(double oneLess) const {
    const auto bits = std::bit_cast<std::uint64_t>(oneLess);
    const auto power =
        static_cast<double>(static_cast<std::int64_t>(bits >> MantissaBits) - ExponentBias);
    const auto part = static_cast<std::size_t>(bits >> (MantissaBits - PartBits)) % Parts;
    const double whole = -power * std::numbers::ln2;
    return {whole - logOfParts[part + 1] - BoundsMargin, whole - logOfParts[part] + BoundsMargin};
}

bool PoissonDraw::Rejects(double x, double w, double oneLess) {
    // x + m + 1 is a whole number of at least 1 here.
    const double bound = logFactorialOfFloor - LogGamma(x + floorMean + 1);
    const double spent = x * logMean;
    // The test is whether w - e - spent > bound. Its left side, rounding and all, never grows
    // as e grows: if the largest e that oneLess allows rejects, e does, and if the smallest
    // accepts, e does. Only where the bound falls between the two is e itself needed.
    const auto [least, most] = ExponentialBounds(oneLess);
    if (w - most - spent > bound) {
        return true;
    }
    if (!(w - least - spent > bound)) {
        return false;
    }
    const double e = -std::log(oneLess);
    return w - e - spent > bound;
}

int PoissonDraw::DrawByRejection(MersenneTwister& engine) {
    const double nearlyHalf = (1 - std::numeric_limits<double>::epsilon()) / 2;
    const double largest = std::numeric_limits<int>::max() + nearlyHalf;
    const double m = floorMean;
    const double oneIn78 = 0.0128205128205128205128205128205128L;
    double x = 0.0;
    bool reject = true;
    do {
        const double u = c * Uniform(engine);
        // The exponential draw e = -log(oneLess), taken only where the test needs it.
        const double oneLess = 1.0 - Uniform(engine);
        double w = 0.0;
        if (u <= c1) {
            const double n = Normal(engine);
            const double y = -std::abs(n) * sqrtFloor - 1;
            x = Floor(y);
            w = -n * n / 2;
            if (x < -m) {
                continue;
            }
        } else if (u <= c2) {
            const double n = Normal(engine);
            const double y = 1 + std::abs(n) * sqrtHalfWidth;
            x = Ceil(y);
            w = y * (2 - y) * inverseWidth;
            if (x > width) {
                continue;
            }
        } else if (u <= c3) {
            x = -1;
        } else if (u <= c4) {
            x = 0;
        } else if (u <= c5) {
            x = 1;
            w = oneIn78;
        } else {
            const double v = -std::log(1.0 - Uniform(engine));
            const double y = width + v * twiceWidth / width;
            x = Ceil(y);
            w = -width * inverseWidth * (1 + y / 2);
        }
        reject = Rejects(x, w, oneLess);
        reject |= x + m >= largest;
    } while (reject);
    return static_cast<int>(x + m + nearlyHalf);
}

}  // namespace elevator
