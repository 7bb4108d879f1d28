#include "report/study/ExpectedDemand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace elevator {

namespace {

constexpr std::int64_t MinutesInFive = 5;

// The probabilities of 0 to `last` of a Poisson distribution of mean `mean`, from logarithms so
// that a large mean does not underflow (and without lgamma, which is not safe on several
// threads).
std::vector<double> PoissonProbabilities(double mean, std::int64_t last) {
    std::vector<double> probabilities;
    double logFactorial = 0.0;
    for (std::int64_t k = 0; k <= last; ++k) {
        if (k > 0) {
            logFactorial += std::log(static_cast<double>(k));
        }
        const double logMean = mean > 0.0 ? std::log(mean) : 0.0;
        probabilities.push_back(
            mean > 0.0 ? std::exp(-mean + static_cast<double>(k) * logMean - logFactorial)
                       : (k == 0 ? 1.0 : 0.0));
    }
    return probabilities;
}

double Peaked(const Scenario& scenario) {
    const std::vector<double> perMinute =
        PoissonProbabilities(scenario.rushMinuteMean, scenario.rushMinutes - 1);
    double inTheRush = 0.0;
    for (const double probability : perMinute) {
        inTheRush += probability;
    }
    if (inTheRush <= 0.0) {
        return 0.0;
    }
    // Of the employees + 1 draws those in the rush come, but no more than the employees:
    // E[min(A, N)] for A ~ Binomial(N + 1, inTheRush) is (N + 1) inTheRush - inTheRush^(N + 1).
    const auto draws = static_cast<double>(scenario.employees + 1);
    const double coming = draws * inTheRush - std::pow(inTheRush, draws);
    double busiest = 0.0;
    for (std::size_t first = 0; first < perMinute.size(); ++first) {
        double share = 0.0;
        for (std::size_t minute = first; minute < std::min(perMinute.size(), first + MinutesInFive);
             ++minute) {
            share += perMinute[minute];
        }
        busiest = std::max(busiest, coming * share / inTheRush);
    }
    return busiest;
}

// E[min(N, X)] for X ~ Poisson(P % of N): the first five minutes bring that many at the
// stream's rate, and none after the last employee.
double Steady(const Scenario& scenario) {
    const std::int64_t employees = scenario.employees;
    const double mean = scenario.steadyPercent / 100.0 * static_cast<double>(employees);
    const std::vector<double> probabilities = PoissonProbabilities(mean, employees);
    double expected = 0.0;
    double below = 0.0;
    for (std::int64_t k = 0; k < employees; ++k) {
        expected += static_cast<double>(k) * probabilities[static_cast<std::size_t>(k)];
        below += probabilities[static_cast<std::size_t>(k)];
    }
    return expected + static_cast<double>(employees) * std::max(0.0, 1.0 - below);
}

}  // namespace

double ExpectedDemand::BusiestFiveMinutes(const Scenario& scenario) {
    if (scenario.employees <= 0) {
        return 0.0;
    }
    return scenario.rush == Scenario::Rush::Peaked ? Peaked(scenario) : Steady(scenario);
}

}  // namespace elevator
