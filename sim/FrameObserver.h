#pragma once

#include "common/SimTypes.h"

namespace elevator {

// Sees a day's frames as they end, for the figures that depend on the moment rather than on
// the trips (how long a queue was).
class FrameObserver {
  public:
    FrameObserver() = default;
    FrameObserver(const FrameObserver&) = delete;
    FrameObserver& operator=(const FrameObserver&) = delete;
    virtual ~FrameObserver() = default;

    // The frame at `time` has run.
    virtual void FrameEnded(SimTime time) = 0;

    // The frames from `first` to `last` were passed at once: in none of them did anything but
    // the timers change.
    virtual void QuietFramesPassed(SimTime first, SimTime last) = 0;
};

}  // namespace elevator
