#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace elevator {

class CountdownTable;

// A countdown that loses a step once a frame, in single precision, as a car's travel timer and
// the customer countdown do, and keeps count of how far it has come since it was set: while
// every step is the same, it stands at that index of the path a CountdownTable keeps.
class Countdown {
  public:
    explicit Countdown(float from) : value(from) {}

    float Value() const { return value; }

    void Set(float from) {
        value = from;
        start = from;
        taken = 0;
    }

    void Subtract(float step) {
        value -= step;
        // Off the path it stays off.
        if (taken < 0) {
            return;
        }
        if (taken == 0 || step == stepTaken) {
            stepTaken = step;
            ++taken;
        } else {
            taken = OffThePath;
        }
    }

    // Lets `more` be counted down as well, which takes the countdown off its path.
    void Add(float more) {
        value += more;
        taken = OffThePath;
    }

  private:
    friend class CountdownTable;
    friend class CountdownTables;
    static constexpr std::int64_t OffThePath = -1;

    float value;
    // What it was last set to.
    float start = value;
    // The steps taken since the countdown was set, all of `stepTaken`; OffThePath once they
    // differed.
    std::int64_t taken = 0;
    float stepTaken = 0.0F;
    // The table that CountdownTables of serial `tableSerial` found for it last, kept so that
    // it is found again at once while its start stays that table's.
    mutable const CountdownTable* table = nullptr;
    mutable std::uint64_t tableSerial = 0;
};

// The values a countdown takes from its usual start, one step at a time, so that many frames can
// be passed at once and still leave the very value that subtracting frame by frame gives. A
// countdown that stands on the path is found at once; one off it is counted down step by step.
class CountdownTable {
  public:
    // `step` must be above zero.
    CountdownTable(float start, float step);

    float Step() const { return stepSize; }
    float Start() const { return path.front(); }

    // How many subtractions take the countdown to zero or below; 0 if it is there already.
    std::int64_t StepsToZero(const Countdown& countdown) const;

    // How many subtractions take a countdown just set to the table's start to zero or below.
    std::int64_t StepsFromTheStart() const;

    // Passes `steps` subtractions at once. Inline: the frames passed at once pass a timer or
    // two each, nearly always on the path.
    void Pass(Countdown& countdown, std::int64_t steps) const {
        const std::int64_t index = IndexOf(countdown);
        if (index >= 0 && index + steps < static_cast<std::int64_t>(path.size())) {
            countdown.value = path[static_cast<std::size_t>(index + steps)];
            countdown.taken = index + steps;
            countdown.stepTaken = stepSize;
            return;
        }
        PassStepByStep(countdown, steps);
    }

  private:
    friend class CountdownTables;
    // Where the countdown stands on the path, or -1.
    std::int64_t IndexOf(const Countdown& countdown) const {
        const std::int64_t index = countdown.taken;
        const bool sameSteps = index == 0 || (index > 0 && countdown.stepTaken == stepSize);
        if (!sameSteps || countdown.start != path.front() ||
            index >= static_cast<std::int64_t>(path.size()) ||
            path[static_cast<std::size_t>(index)] != countdown.value) {
            return -1;
        }
        return index;
    }
    // Passes `steps` subtractions one at a time, as a countdown off the path must.
    void PassStepByStep(Countdown& countdown, std::int64_t steps) const;

    float stepSize;
    // The start, each value after one more subtraction, down to the first at or below zero.
    std::vector<float> path;
};

// The tables of one step for every start that the countdowns passed with it are set to (a car
// sets its travel timer to a floor's time, or to that and its doors' closing). A table stays
// where it is as long as the tables do, so that a countdown's owner may keep it.
class CountdownTables {
  public:
    explicit CountdownTables(float step);
    CountdownTables(const CountdownTables&) = delete;
    CountdownTables& operator=(const CountdownTables&) = delete;

    float Step() const { return stepSize; }

    // Tells these tables from all others made in the process, those made later at the same
    // place included.
    std::uint64_t Serial() const { return serial; }

    std::int64_t StepsToZero(const Countdown& countdown) const;
    void Pass(Countdown& countdown, std::int64_t steps) const;

    // The table of the countdown's start, or of `start`.
    const CountdownTable& TableOf(const Countdown& countdown) const;
    const CountdownTable& TableFor(float start) const;

  private:
    float stepSize;
    std::uint64_t serial;
    // Made on first use; a day sets its countdowns to a few starts only.
    mutable std::deque<CountdownTable> tables;
    // The table found last, looked at first.
    mutable std::size_t lastFound = 0;
};

}  // namespace elevator
