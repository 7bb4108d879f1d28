/*
 * Keeps time as a plain count that moves by the cost of each reading, by sleeping, by skipped
 * frames and by explicit advances. FrameGap foretells the distance between readings, so that
 * SkipFrames can pass many frames in one step.
 */
#include "sim/VirtualClock.h"

#include <algorithm>

namespace elevator {

VirtualClock::VirtualClock(std::int64_t countsPerSecond, std::int64_t countsAfterEachReading)
    : frequency(countsPerSecond), costOfReading(countsAfterEachReading) {}

VirtualClock::VirtualClock(Frames frames)
    : frequency(frames.perSecond), costOfReading(1), simSecondsPerCount(frames.step) {}

std::optional<float> VirtualClock::SimSecondsPerCount() const { return simSecondsPerCount; }

std::int64_t VirtualClock::Frequency() const { return frequency; }

std::int64_t VirtualClock::Now() {
    const std::int64_t reading = current;
    current += costOfReading;
    return reading;
}

void VirtualClock::SleepUntil(std::int64_t count) { current = std::max(current, count); }

std::optional<std::int64_t> VirtualClock::FrameGap(std::int64_t lastReading,
                                                   std::int64_t minimumGap) const {
    // Only while nothing but readings has moved the clock since the last one.
    if (current != lastReading + costOfReading) {
        return std::nullopt;
    }
    // With a cost of 5 and a minimum gap of 20, a reading at 100 leaves 105 and the sleep goes to
    // 120, a gap of 20; a cost of 30 already passes 120, so the gap is 30.
    return std::max(costOfReading, minimumGap);
}

void VirtualClock::SkipFrames(std::int64_t frames, std::int64_t minimumGap) {
    current += frames * std::max(costOfReading, minimumGap);
}

void VirtualClock::Advance(std::int64_t counts) { current += counts; }

std::int64_t VirtualClock::Peek() const { return current; }

}  // namespace elevator
