#pragma once

#include "common/SimTypes.h"
#include "population/TripRecord.h"

namespace elevator {

// Sees what happens in a day as it happens: who comes in, each ride that ends, and every frame
// that has run, for the results a day gives besides its files.
class DayObserver {
  public:
    DayObserver() = default;
    DayObserver(const DayObserver&) = delete;
    DayObserver& operator=(const DayObserver&) = delete;
    virtual ~DayObserver() = default;

    // Someone came into the building at `time`, bound for `destination`.
    virtual void PersonEntered(ActorId id, bool employee, FloorNumber destination,
                               SimTime time) = 0;

    // `rider` stepped out of a car: the ride `trip` is over.
    virtual void TripEnded(ActorId rider, const TripRecord& trip) = 0;

    // The frame at `time` has run.
    virtual void FrameEnded(SimTime time) = 0;

    // The frames from `first` to `last` were passed at once: in none of them did anything but
    // the timers change.
    virtual void QuietFramesPassed(SimTime first, SimTime last) = 0;
};

}  // namespace elevator
