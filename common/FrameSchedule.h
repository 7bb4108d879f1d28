#pragma once

#include <cstdint>

#include "common/SimTypes.h"

namespace elevator {

// Simulated seconds per real second.
constexpr float SimSecondsPerRealSecond = 20.0F;

// Counts of the real clock to simulated seconds: the 64-bit difference converted to double
// and rounded to float, then multiplied by the seconds per count and by 20, in single precision
// and in that order.
inline float ToSimSeconds(std::int64_t counts, float secondsPerCount) {
    return static_cast<float>(static_cast<double>(counts)) * secondsPerCount *
           SimSecondsPerRealSecond;
}

// The frames still to come in a day on a clock that reads each frame `gap` counts after the
// one before (a virtual clock whose frames all cost the same). Frame j, counted from 1 after
// the frame just read, has the time step Step() and the time of day TimeOf(j), exactly as the
// day computes them frame by frame.
class FrameSchedule {
  public:
    FrameSchedule(std::int64_t countsSinceStart, std::int64_t gap, float secondsPerCount,
                  SimTime dayStart)
        : elapsed(countsSinceStart),
          frameGap(gap),
          secsPerCount(secondsPerCount),
          start(dayStart) {}

    float Step() const { return ToSimSeconds(frameGap, secsPerCount); }

    SimTime TimeOf(std::int64_t frame) const {
        return ToSimSeconds(elapsed + frame * frameGap, secsPerCount) + start;
    }

    // How many of frames 1 to `limit` come before `time`, or at it when `including` it. The
    // times never fall from one frame to the next, so these frames come first. The frame is
    // found from the time in double precision and then checked against the day's own single-
    // precision times, which lie within a frame or two of it.
    std::int64_t FramesBefore(SimTime time, std::int64_t limit, bool including = false) const {
        const auto comesBefore = [&](std::int64_t frame) {
            const SimTime at = TimeOf(frame);
            return at < time || (including && at == time);
        };
        const double countsToTime = (static_cast<double>(time) - static_cast<double>(start)) /
                                    (static_cast<double>(secsPerCount) * SimSecondsPerRealSecond);
        const double estimate =
            (countsToTime - static_cast<double>(elapsed)) / static_cast<double>(frameGap);
        std::int64_t frames = estimate <= 0.0 ? 0
                              : estimate >= static_cast<double>(limit)
                                  ? limit
                                  : static_cast<std::int64_t>(estimate);
        while (frames < limit && comesBefore(frames + 1)) {
            ++frames;
        }
        while (frames > 0 && !comesBefore(frames)) {
            --frames;
        }
        return frames;
    }

  private:
    std::int64_t elapsed;
    std::int64_t frameGap;
    float secsPerCount;
    SimTime start;
};

}  // namespace elevator
