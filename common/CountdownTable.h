#pragma once

#include <cstdint>
#include <vector>

namespace elevator {

// A countdown that loses a step once a frame, in single precision, as a car's travel timer and
// the customer countdown do, and keeps count of how far it has come since it was set: while
// every step is the same, it stands at that index of the path a CountdownTable keeps.
class Countdown {
  public:
    explicit Countdown(float start) : value(start) {}

    float Value() const { return value; }

    void Set(float start) {
        value = start;
        taken = 0;
    }

    void Subtract(float step) {
        value -= step;
        if (taken == 0 || (taken > 0 && step == stepTaken)) {
            stepTaken = step;
            ++taken;
        } else {
            taken = OffThePath;
        }
    }

  private:
    friend class CountdownTable;
    static constexpr std::int64_t OffThePath = -1;

    float value;
    // The steps taken since the countdown was set, all of `stepTaken`; OffThePath once they
    // differed.
    std::int64_t taken = 0;
    float stepTaken = 0.0F;
};

// The values a countdown takes from its usual start, one step at a time, so that many frames can
// be passed at once and still leave the very value that subtracting frame by frame gives. A
// countdown that stands on the path is found at once; one off it is counted down step by step.
class CountdownTable {
  public:
    // `step` must be above zero.
    CountdownTable(float start, float step);

    float Step() const { return stepSize; }

    // How many subtractions take the countdown to zero or below; 0 if it is there already.
    std::int64_t StepsToZero(const Countdown& countdown) const;

    // Passes `steps` subtractions at once.
    void Pass(Countdown& countdown, std::int64_t steps) const;

  private:
    // Where the countdown stands on the path, or -1.
    std::int64_t IndexOf(const Countdown& countdown) const;

    float stepSize;
    // The start, each value after one more subtraction, down to the first at or below zero.
    std::vector<float> path;
};

}  // namespace elevator
