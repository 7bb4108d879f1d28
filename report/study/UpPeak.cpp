#include "report/study/UpPeak.h"

#include "common/FrameSchedule.h"

namespace elevator {

double UpPeak::TransferSeconds(const Scenario& scenario, int framesPerSecond) {
    return scenario.transferTime ? static_cast<double>(*scenario.transferTime)
                                 : static_cast<double>(SimSecondsPerRealSecond) / framesPerSecond;
}

std::optional<UpPeak> UpPeak::For(const Scenario& scenario, std::int64_t cars,
                                  int framesPerSecond) {
    if (cars <= 0 || framesPerSecond <= 0) {
        return std::nullopt;
    }
    // Everyone of the rush goes from the ground floor to the top floor.
    const auto floorsTravelled = static_cast<double>(scenario.TopFloor() - GroundFloorNumber);
    const double floorTime = scenario.floorTravelTime;
    constexpr double Stops = 1.0;
    const double doorTime = scenario.doorTime;
    const double transferTime = TransferSeconds(scenario, framesPerSecond);
    const auto passengers = static_cast<double>(scenario.carCapacity);

    UpPeak upPeak;
    upPeak.roundTripSeconds = 2.0 * floorsTravelled * floorTime + (Stops + 1.0) * doorTime +
                              2.0 * passengers * transferTime;
    upPeak.intervalSeconds = upPeak.roundTripSeconds / static_cast<double>(cars);
    upPeak.fiveMinuteCapacity = 300.0 * passengers / upPeak.intervalSeconds;
    if (scenario.employees > 0) {
        upPeak.fiveMinuteCapacityPercent =
            100.0 * upPeak.fiveMinuteCapacity / static_cast<double>(scenario.employees);
    }
    return upPeak;
}

}  // namespace elevator
