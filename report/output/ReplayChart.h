#pragma once

#include <cstdint>
#include <string>

#include "sim/DayResult.h"

namespace elevator {

// One day replayed as inline SVG, readable at one car or twenty: a lane per car, in which a
// line follows the car's floor (the ground floor at the lane's foot, the top floor at its
// head, so that a sloping line is a car travelling and a flat one a car standing), and beneath
// the lanes the people waiting on the ground floor, filled, as its value over time. One time
// axis serves both, its ticks drawn through them. Well-formed XML referring to nothing outside
// itself.
class ReplayChart {
  public:
    // `trace` from `start` (a time of day in seconds) to its end, of a building whose top
    // floor is `topFloor`; `description` says in words what it shows.
    ReplayChart(std::string description, const DayResult::Trace& trace, double start,
                std::int64_t topFloor);

    std::string Svg() const;

  private:
    double ToX(double time) const;
    // The lanes' and the queue's parts of the picture: every other lane shaded beneath the
    // time's grid, and the cars' lines above it.
    void DrawLaneShading(std::string& svg) const;
    void DrawLanes(std::string& svg) const;
    void DrawQueue(std::string& svg, double top) const;
    void DrawTimeAxis(std::string& svg, double top, double bottom) const;

    std::string summary;
    const DayResult::Trace& trace;
    double startTime;
    std::int64_t floors;
    double laneHeight;
};

}  // namespace elevator
