#pragma once

#include "common/Clock.h"

namespace elevator {

// A clock that only moves when told to: sleeping jumps straight to the wake-up count, and each
// reading can be followed by a fixed amount of elapsed time, which stands for the work of the
// frame that the reading starts. With no such cost the frame pacing alone sets the frame rate.
class VirtualClock final : public Clock {
  public:
    static constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

    explicit VirtualClock(std::int64_t countsPerSecond = NanosecondsPerSecond,
                          std::int64_t countsAfterEachReading = 0);

    // A clock of `perSecond` frames a real second, each one count that stands for exactly
    // `step` simulated seconds (see Clock::SimSecondsPerCount), each reading followed by one
    // frame.
    struct Frames {
        int perSecond;
        float step;
    };
    explicit VirtualClock(Frames frames);

    std::int64_t Frequency() const override;
    std::int64_t Now() override;
    void SleepUntil(std::int64_t count) override;
    std::optional<std::int64_t> FrameGap(std::int64_t lastReading,
                                         std::int64_t minimumGap) const override;
    void SkipFrames(std::int64_t frames, std::int64_t minimumGap) override;
    std::optional<float> SimSecondsPerCount() const override;

    // Lets `counts` pass, as real time passes while a user answers a prompt.
    void Advance(std::int64_t counts);

    // The current count, without the cost of a reading.
    std::int64_t Peek() const;

  private:
    std::int64_t frequency;
    std::int64_t costOfReading;
    std::int64_t current = 0;
    std::optional<float> simSecondsPerCount;
};

}  // namespace elevator
