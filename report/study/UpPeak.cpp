#include "report/study/UpPeak.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "common/FrameSchedule.h"

namespace elevator {

namespace {

// The wait estimate holds from half to four fifths of the capacity.
constexpr double LightestLoadOfTheFormula = 0.5;
constexpr double HeaviestLoadOfTheFormula = 0.8;

// The share of the rush bound for each floor above the ground floor, floor 2 first: the
// population's, or all of it for the top floor where there is none (or nobody in it).
std::vector<double> Shares(const Scenario& scenario) {
    const auto floorsAbove = static_cast<std::size_t>(scenario.TopFloor() - GroundFloorNumber);
    std::vector<double> shares(floorsAbove, 0.0);
    const auto& population = scenario.population;
    const auto people =
        static_cast<double>(std::accumulate(population.begin(), population.end(), std::int64_t{0}));
    if (people <= 0.0 || population.size() != floorsAbove) {
        if (!shares.empty()) {
            shares.back() = 1.0;
        }
        return shares;
    }
    for (std::size_t floor = 0; floor < floorsAbove; ++floor) {
        shares[floor] = static_cast<double>(population[floor]) / people;
    }
    return shares;
}

}  // namespace

double UpPeak::TransferSeconds(const Scenario& scenario, int framesPerSecond) {
    return scenario.transferTime ? static_cast<double>(*scenario.transferTime)
                                 : static_cast<double>(SimSecondsPerRealSecond) / framesPerSecond;
}

std::optional<UpPeak> UpPeak::For(const Scenario& scenario, std::int64_t cars,
                                  int framesPerSecond) {
    return For(scenario, cars, framesPerSecond, static_cast<double>(scenario.carCapacity));
}

std::optional<UpPeak> UpPeak::For(const Scenario& scenario, std::int64_t cars, int framesPerSecond,
                                  double passengers) {
    if (cars <= 0 || framesPerSecond <= 0) {
        return std::nullopt;
    }
    const std::vector<double> shares = Shares(scenario);
    const auto floorsAbove = static_cast<double>(shares.size());
    // The chances, added up over the floors, that no passenger is bound for a floor, and that
    // the car turns back at a floor below the top or lower: every passenger is bound for it or
    // a floor below it.
    double unvisited = 0.0;
    double turnsAtOrBelow = 0.0;
    double upToHere = 0.0;
    for (std::size_t floor = 0; floor < shares.size(); ++floor) {
        unvisited += std::pow(1.0 - shares[floor], passengers);
        upToHere += shares[floor];
        if (floor + 1 < shares.size()) {
            turnsAtOrBelow += std::pow(upToHere, passengers);
        }
    }
    const double floorTime = scenario.floorTravelTime;
    const double doorTime = scenario.doorTime;
    const double transferTime = TransferSeconds(scenario, framesPerSecond);

    UpPeak upPeak;
    upPeak.load =
        scenario.carCapacity > 0 ? passengers / static_cast<double>(scenario.carCapacity) : 1.0;
    upPeak.passengers = passengers;
    upPeak.expectedStops = floorsAbove - unvisited;
    upPeak.highestReversal = floorsAbove - turnsAtOrBelow;
    upPeak.roundTripSeconds = 2.0 * upPeak.highestReversal * floorTime +
                              (upPeak.expectedStops + 1.0) * doorTime +
                              2.0 * passengers * transferTime;
    upPeak.intervalSeconds = upPeak.roundTripSeconds / static_cast<double>(cars);
    upPeak.fiveMinuteCapacity = 300.0 * passengers / upPeak.intervalSeconds;
    if (scenario.employees > 0) {
        upPeak.fiveMinuteCapacityPercent =
            100.0 * upPeak.fiveMinuteCapacity / static_cast<double>(scenario.employees);
    }
    return upPeak;
}

std::optional<double> UpPeak::AverageWaitEstimate() const {
    if (load > HeaviestLoadOfTheFormula) {
        return std::nullopt;
    }
    if (load < LightestLoadOfTheFormula) {
        return 0.4 * intervalSeconds;
    }
    const double heavier = 1.8 * load - 0.77;
    return (0.4 + heavier * heavier) * intervalSeconds;
}

}  // namespace elevator
