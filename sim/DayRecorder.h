#pragma once

#include "common/Scenario.h"
#include "sim/DayObserver.h"
#include "sim/DayResult.h"
#include "statistics/DayWindows.h"

namespace elevator {

class Floor;

// Gathers a day's result as the day runs; Finish adds who was still in the building.
class DayRecorder final : public DayObserver {
  public:
    explicit DayRecorder(const Scenario& scenario);

    // Keeps the day's trace up to `until` (see DayResult::Trace).
    void TraceUntil(SimTime until);

    void PersonEntered(ActorId id, bool employee, FloorNumber destination, SimTime time) override;
    void PassengerAppeared(ActorId id, FloorNumber origin, FloorNumber destination,
                           SimTime time) override;
    void TripEnded(ActorId rider, const TripRecord& trip) override;
    void CarLeftGroundFloor(std::int64_t car, std::size_t riders, SimTime time) override;
    void FrameEnded(SimTime time) override;
    void QuietFramesPassed(SimTime first, SimTime last) override;
    bool FollowsCarFloors(SimTime time) const override;

    // Counts who is still waiting or riding, and hands the result over.
    DayResult Finish(int status);

  private:
    std::uint32_t GroundFloorWaiting();
    // Adds to the trace what changed by the end of `time`'s frame.
    void Trace(SimTime time, std::uint32_t waiting);
    // The ground floor's queue as `time`'s frame ended: how long, and whether it was empty.
    void SawGroundFloor(SimTime time, std::uint32_t waiting);
    // The window of a frame's time; the frames of a day come in time order.
    std::size_t WindowOf(SimTime time);

    DayWindows windows;
    std::size_t window = 0;
    double windowEnd = -1.0;
    // The ground floor's queue at the end of the last frame seen, which the window's longest
    // queue holds; none before the first frame, whose window is new.
    std::uint32_t seenInWindow = 0;
    // The last frame at whose end nobody waited on the ground floor; before the first, none.
    SimTime groundFloorLastEmpty = -1.0F;
    const Floor* groundFloor = nullptr;
    bool groundFloorFound = false;
    // For the trace: whether each car was moving when last seen.
    std::vector<bool> carsMoving;
    DayResult result;
};

}  // namespace elevator
