#pragma once

#include <cstddef>
#include <cstdint>

#include "common/SimTypes.h"
#include "common/TripRecord.h"

namespace elevator {

// Sees what happens in a day as it happens: who comes in, each ride that ends, each car that
// leaves the ground floor, and every frame that has run, for the results a day gives besides
// its files. Each event is ignored unless the observer says otherwise.
class DayObserver {
  public:
    DayObserver() = default;
    DayObserver(const DayObserver&) = delete;
    DayObserver& operator=(const DayObserver&) = delete;
    virtual ~DayObserver() = default;

    // Someone came into the building at `time`, bound for `destination`.
    virtual void PersonEntered(ActorId /*id*/, bool /*employee*/, FloorNumber /*destination*/,
                               SimTime /*time*/) {}

    // A period's passenger appeared on `origin` at `time`, bound for `destination`.
    virtual void PassengerAppeared(ActorId /*id*/, FloorNumber /*origin*/,
                                   FloorNumber /*destination*/, SimTime /*time*/) {}

    // `rider` stepped out of a car: the ride `trip` is over.
    virtual void TripEnded(ActorId /*rider*/, const TripRecord& /*trip*/) {}

    // Car `car` left the ground floor at `time` with `riders` aboard.
    virtual void CarLeftGroundFloor(std::int64_t /*car*/, std::size_t /*riders*/,
                                    SimTime /*time*/) {}

    // The frame at `time` has run.
    virtual void FrameEnded(SimTime /*time*/) {}

    // The frames from `first` to `last` were passed at once: in none of them did anything but
    // the timers and the floors of moving cars change, or people get on or off cars away from
    // the ground floor (each ride that ended told as it ended). The ground floor's queue stayed
    // as it was.
    virtual void QuietFramesPassed(SimTime /*first*/, SimTime /*last*/) {}

    // Whether the observer looks at the cars' floors at the end of the frames from `time` on;
    // if not, the frames in which moving cars only pass floors may be passed at once. Once it
    // says not, it is not asked again that day.
    virtual bool FollowsCarFloors(SimTime /*time*/) const { return false; }
};

}  // namespace elevator
