#pragma once

#include <array>
#include <cstdint>

#include "report/study/DaySeries.h"
#include "sim/FrameObserver.h"

namespace elevator {

// Keeps, for each five-minute window, the most people waiting on the ground floor at the end of
// any of its frames; frames passed at once leave the queue as it was.
class GroundQueueWatch final : public FrameObserver {
  public:
    using Longest = std::array<std::uint32_t, DaySeries::WindowCount>;

    // `longest` is not owned and must outlive the day.
    explicit GroundQueueWatch(Longest& longest);

    void FrameEnded(SimTime time) override;
    void QuietFramesPassed(SimTime first, SimTime last) override;

  private:
    static std::uint32_t Waiting();

    Longest& longestQueue;
};

}  // namespace elevator
