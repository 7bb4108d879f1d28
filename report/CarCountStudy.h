#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "common/SimTypes.h"
#include "sim/TripStatistics.h"

namespace elevator {

// What one whole day gave, run on a virtual clock with no screen and no files.
struct DayFigures {
    TripStatistics trips;
    // When the last employee reached its floor; none if someone of the rush never did.
    std::optional<SimTime> rushCleared;
    // People still waiting on a floor or riding a car when the day ended.
    std::size_t leftInSystem = 0;
    // Everyone who came into the building.
    std::size_t people = 0;
};

// One car count's figures, averaged over its days. A wait or ride figure is averaged over the
// days that completed at least one trip and is none if no day did.
struct StudyRow {
    std::int64_t cars = 0;
    int days = 0;
    double trips = 0.0;
    std::optional<double> averageWait;
    std::optional<double> percentile95Wait;
    std::optional<double> longestWait;
    std::optional<double> worstWindowAverageWait;
    std::optional<double> averageRide;
    std::optional<double> averageTimeToDestination;
    double busiestWindowArrivals = 0.0;
    // None unless the rush cleared on every day.
    std::optional<double> rushCleared;
    double leftInSystem = 0.0;
};

// Runs whole seeded days of the simulation as fast as the machine allows.
class CarCountStudy {
  public:
    // One day with `cars` cars, its random engine seeded with `seed`, its virtual clock giving
    // `framesPerSecond` frames per real second (at most the program's own pace).
    static DayFigures RunDay(std::int64_t cars, std::uint32_t seed, int framesPerSecond);

    // `days` days, day k seeded with firstSeed + k, so that every car count sees the same
    // arrivals. `onDayDone`, if set, is called after each day.
    static StudyRow Run(std::int64_t cars, int days, std::uint32_t firstSeed, int framesPerSecond,
                        const std::function<void()>& onDayDone = {});
};

}  // namespace elevator
