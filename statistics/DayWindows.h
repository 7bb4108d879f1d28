#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "common/SimTypes.h"

namespace elevator {

// The clock-aligned five-minute windows of a day (07:30:00 to 07:34:59, 07:35:00 to 07:39:59,
// ...), from the window of the day's first frame to that of its last, which falls at most one
// step of 20 simulated seconds (one frame at one frame a second) past the end of the day.
class DayWindows {
  public:
    static constexpr int LengthSeconds = 300;
    static constexpr double Length = LengthSeconds;
    static constexpr double LongestFrameStep = 20.0;

    // The window of `time` counted from midnight.
    static std::int64_t FromMidnight(SimTime time) { return WholeFromMidnight(time, Length); }

    // The whole spans of `seconds` from midnight to `time` (of 60 seconds, its minute).
    static std::int64_t WholeFromMidnight(SimTime time, double seconds) {
        const double spans = time / seconds;
        // At or after midnight, truncating is the floor, without a call for it.
        return spans >= 0.0 ? static_cast<std::int64_t>(spans)
                            : static_cast<std::int64_t>(std::floor(spans));
    }

    DayWindows(SimTime dayStart, SimTime dayEnd)
        : first(FromMidnight(dayStart)),
          windowCount(static_cast<std::size_t>(
              FromMidnight(static_cast<SimTime>(dayEnd + LongestFrameStep)) - first + 1)) {}

    std::size_t Count() const { return windowCount; }

    // The window of `time`, counted from the day's first; times outside the day count in its
    // first or last window.
    std::size_t Of(SimTime time) const {
        const std::int64_t window = FromMidnight(time) - first;
        return window < 0 ? 0 : std::min(static_cast<std::size_t>(window), windowCount - 1);
    }

    // When window `window` begins, in seconds since midnight.
    double Start(std::size_t window) const {
        return (static_cast<double>(first) + static_cast<double>(window)) * Length;
    }

  private:
    std::int64_t first;
    std::size_t windowCount;
};

}  // namespace elevator
