#pragma once

#include <cstdint>
#include <optional>

#include "common/SimTypes.h"

namespace elevator {

// Simulated seconds per real second.
constexpr float SimSecondsPerRealSecond = 20.0F;

// How a clock's counts become simulated seconds: the 64-bit count converted to double and
// rounded to float, then multiplied by `perCount` and by `factor`, in single precision and in
// that order. A clock of real time has the real seconds of a count and the 20 simulated
// seconds of a real one; a clock of frames (see Clock::SimSecondsPerCount) the simulated
// seconds of a frame and 1, so that a frame is exactly that step.
struct CountScale {
    float perCount = 0.0F;
    float factor = SimSecondsPerRealSecond;

    float ToSimSeconds(std::int64_t counts) const {
        return static_cast<float>(static_cast<double>(counts)) * perCount * factor;
    }
};

// The frames still to come in a day on a clock that reads each frame `gap` counts after the
// one before (a virtual clock whose frames all cost the same). Frame j, counted from 1 after
// the frame just read, has the time step Step() and the time of day TimeOf(j), exactly as the
// day computes them frame by frame.
class FrameSchedule {
  public:
    FrameSchedule(std::int64_t countsSinceStart, std::int64_t gap, CountScale countScale,
                  SimTime dayStart)
        : elapsed(countsSinceStart), frameGap(gap), scale(countScale), start(dayStart) {}

    float Step() const { return scale.ToSimSeconds(frameGap); }

    // The frames that come after the first `frames` of these.
    FrameSchedule After(std::int64_t frames) const {
        return {elapsed + frames * frameGap, frameGap, scale, start};
    }

    // How many of these frames come before the first of `later`, when those are these from one
    // of them on (the same clock's frames of the same gap); none otherwise.
    std::optional<std::int64_t> FramesUntil(const FrameSchedule& later) const {
        const std::int64_t counts = later.elapsed - elapsed;
        if (frameGap <= 0 || later.frameGap != frameGap || later.scale.perCount != scale.perCount ||
            later.scale.factor != scale.factor || later.start != start || counts < 0 ||
            counts % frameGap != 0) {
            return std::nullopt;
        }
        return counts / frameGap;
    }

    SimTime TimeOf(std::int64_t frame) const {
        return scale.ToSimSeconds(elapsed + frame * frameGap) + start;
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
                                    (static_cast<double>(scale.perCount) * scale.factor);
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
    CountScale scale;
    SimTime start;
};

}  // namespace elevator
