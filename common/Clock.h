#pragma once

#include <cstdint>
#include <optional>

namespace elevator {

// The high-resolution counter that drives the simulated clock: a monotonic count with a
// constant number of counts per second. The frame pacing sleeps through it too, so a virtual
// clock makes whole days run without waiting.
class Clock {
  public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Counts per second; constant for the life of the clock.
    virtual std::int64_t Frequency() const = 0;

    // The current count; never decreases.
    virtual std::int64_t Now() = 0;

    // Returns once the count has reached `count` (at once if it already has).
    virtual void SleepUntil(std::int64_t count) = 0;

    // When the clock can tell in advance how far apart the coming frames will be read (a
    // virtual clock whose frames all cost the same), that distance, for frames paced
    // `minimumGap` apart (each sleeps until the last reading plus it, then reads) of which the
    // last was read at `lastReading`; none for a real clock.
    virtual std::optional<std::int64_t> FrameGap(std::int64_t lastReading,
                                                 std::int64_t minimumGap) const {
        (void)lastReading;
        (void)minimumGap;
        return std::nullopt;
    }

    // Where each count is one frame of a known simulated length (a virtual clock of frames),
    // that length, which the day takes as its step; none for a clock of real time, whose
    // counts the day turns into simulated seconds at 20 a real second.
    virtual std::optional<float> SimSecondsPerCount() const { return std::nullopt; }

    // Moves the clock past `frames` such frames as their sleeps and readings would; only
    // called when FrameGap gave a distance.
    virtual void SkipFrames(std::int64_t frames, std::int64_t minimumGap) {
        (void)frames;
        (void)minimumGap;
    }
};

// Frames start at least 1/60 of a real second apart, so that the frame loop neither holds a
// core nor floods the terminal: the program's own pace.
constexpr int MaxFramesPerSecond = 60;

// The counts of one frame at `framesPerSecond`, rounded up, so that frames paced this far apart
// never come faster than that.
constexpr std::int64_t CountsPerFrame(std::int64_t countsPerSecond, std::int64_t framesPerSecond) {
    return (countsPerSecond + framesPerSecond - 1) / framesPerSecond;
}

}  // namespace elevator
