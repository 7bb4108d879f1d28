#pragma once

#include <cstdint>
#include <vector>

namespace elevator {

// A countdown that loses the same step once a frame, in single precision, as a car's travel
// timer and the customer countdown do. The values it takes from its usual start are kept, so
// that many frames can be passed at once and still leave the very value that subtracting frame
// by frame gives; a value off that path is counted down one step at a time.
class CountdownTable {
  public:
    // `step` must be above zero.
    CountdownTable(float start, float step);

    float Step() const { return stepSize; }

    // How many subtractions take `value` to zero or below; 0 if it is there already.
    std::int64_t StepsToZero(float value) const;

    // `value` after `steps` subtractions.
    float After(float value, std::int64_t steps) const;

  private:
    // The index of `value` on the path from the start, or -1.
    std::int64_t IndexOf(float value) const;

    float stepSize;
    // The start, each value after one more subtraction, down to the first at or below zero.
    std::vector<float> path;
};

}  // namespace elevator
