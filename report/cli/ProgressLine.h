#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace elevator {

// A long run's progress on a terminal: days done, days in all and about how long is left,
// written over itself on one line, at most ten times a second.
class ProgressLine {
  public:
    // `out` is not owned; when `shown` is false nothing is written.
    ProgressLine(std::ostream& out, bool shown);

    // `workDone` is the share of the run's work done (see CarCountStudy::Progress).
    void Update(std::size_t done, std::size_t total, double workDone);

    // With the days chosen by the study, a round begins: the line says so before the days,
    // and the time left is that of the round.
    void Round(int round, std::size_t undecided, std::size_t cases, int days);

    // Takes the line off the terminal.
    void Clear();

    // "Round 2, 3 of 6 scenarios undecided, to 20 days: " (of one scenario, "undecided").
    static std::string RoundText(int round, std::size_t undecided, std::size_t cases, int days);

    // "Day 120 of 2000, about 3 s left": the work left at the rate of the work done.
    static std::string Text(std::size_t done, std::size_t total, double workDone,
                            double secondsSoFar);

  private:
    using Clock = std::chrono::steady_clock;

    std::ostream& output;
    bool isShown;
    Clock::time_point started;
    Clock::time_point lastWritten;
    bool written = false;
    std::string roundText;
};

}  // namespace elevator
