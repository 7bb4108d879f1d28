#include "report/study/UpPeak.h"

#include "common/FrameSchedule.h"

namespace elevator {

namespace {

// The estimate holds from half to four fifths of the capacity.
constexpr double LightestLoadOfTheFormula = 0.5;
constexpr double HeaviestLoadOfTheFormula = 0.8;

}  // namespace

double UpPeak::TransferSeconds(const Scenario& scenario, int framesPerSecond) {
    return scenario.transferTime ? static_cast<double>(*scenario.transferTime)
                                 : static_cast<double>(SimSecondsPerRealSecond) / framesPerSecond;
}

std::optional<UpPeak> UpPeak::For(const Scenario& scenario, std::int64_t cars, int framesPerSecond,
                                  double load) {
    if (cars <= 0 || framesPerSecond <= 0) {
        return std::nullopt;
    }
    // Everyone of the rush goes from the ground floor to the top floor.
    const auto floorsTravelled = static_cast<double>(scenario.TopFloor() - GroundFloorNumber);
    const double floorTime = scenario.floorTravelTime;
    constexpr double Stops = 1.0;
    const double doorTime = scenario.doorTime;
    const double transferTime = TransferSeconds(scenario, framesPerSecond);

    UpPeak upPeak;
    upPeak.load = load;
    upPeak.passengers = load * static_cast<double>(scenario.carCapacity);
    upPeak.roundTripSeconds = 2.0 * floorsTravelled * floorTime + (Stops + 1.0) * doorTime +
                              2.0 * upPeak.passengers * transferTime;
    upPeak.intervalSeconds = upPeak.roundTripSeconds / static_cast<double>(cars);
    upPeak.fiveMinuteCapacity = 300.0 * upPeak.passengers / upPeak.intervalSeconds;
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
