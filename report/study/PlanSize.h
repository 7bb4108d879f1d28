#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace elevator {

// What a study's plan asks of the machine, known before anything of it is built: its cells (each
// scenario at each of its car counts), its days, and an estimate of how long they take on the
// run's threads and of the memory they hold, from what they were measured to cost on a virtual
// machine with 15 AMD EPYC cores (see the README). The time follows the days' cost (see
// CarCountStudy::ExpectedCost); the memory the rows and table lines of the cells, the waits of
// their trips (kept for the percentiles, each until counting them per tenth of a second takes
// less: it does not grow with the days past that) and, where it is written, each cell's
// series. A plan beyond MostBytes or MostSeconds is refused.
class PlanSize {
  public:
    // Four gigabytes: a sixth of this machine's memory, so that a run leaves room for other work.
    // About 150,000 cells of one day; the days of a cell add to it only until its waits are
    // counted rather than kept.
    static constexpr double MostBytes = 4e9;
    // Four hours: longer than a user waits for a table they can narrow. The most memory allows
    // takes about an hour on this machine's 15 cores, so the limit binds on fewer threads.
    static constexpr double MostSeconds = 4.0 * 3600.0;

    // `days` days of every cell, run on `threads` threads side by side; `series` where the day
    // per five minutes is written.
    PlanSize(int days, unsigned threads, bool series);

    // `cases` scenarios, each at the car counts `cars`, of `employees` employees and `floors`
    // floors on average.
    void Add(double cases, std::span<const std::int64_t> cars, double employees, double floors);

    double Cells() const { return cells; }
    double Days() const { return cells * static_cast<double>(daysPerCell); }
    // How long the days take on the plan's threads, and the memory the run holds at its most.
    double Seconds() const;
    double Bytes() const;

    bool BeyondTheLimits() const;
    // Its size and the limits it passes, for a plan beyond them: "the plan of 20020000 days (2
    // scenarios at 1001 car counts, 10000 days each) would take about 2 hours on 15 threads and
    // 4.8 GB of memory, more than the 4 GB a run may take".
    std::string Words() const;

  private:
    int daysPerCell;
    unsigned threads;
    bool withSeries;
    double cases = 0.0;
    double cells = 0.0;
    // Of every cell, added up: the cost of one of its days, the memory of its waits, and its
    // floors.
    double costOfADay = 0.0;
    double waitBytes = 0.0;
    double floorsOfCells = 0.0;
    // The car counts of the cases added, where they are the same for all (as in a grid).
    std::optional<double> carCounts;
    bool carCountsVary = false;
};

}  // namespace elevator
