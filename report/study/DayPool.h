#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "report/study/DayFigures.h"

namespace elevator {

// Runs the days numbered 0 to count - 1 on worker threads, each day by `runDay` on the thread
// that takes it (each thread has its own simulation), and hands every day's figures to `onDay`
// on the calling thread in number order, whatever order the days finish in. A worker takes a
// day only while few enough finished days wait to be handed over, so memory does not grow
// with the count. Once `stopRequested` says so (it is asked between days and several times a
// second), no further day is begun. A day that a stop cut short (`runDay` gives none) is not
// handed over, nor is any day after it. Where the system gives fewer threads than asked for, the
// days run on those it gave, or on the calling thread if it gave none. What `runDay` throws ends
// the run too, and reaches the caller once the days under way are over.
class DayPool {
  public:
    using RunDay = std::function<std::optional<DayFigures>(std::size_t day)>;
    using OnDay = std::function<void(std::size_t day, const DayFigures& figures)>;
    using StopRequested = std::function<bool()>;

    // Returns how many days were handed over: `count`, or fewer after a stop.
    static std::size_t Run(std::size_t count, unsigned threads, const RunDay& runDay,
                           const OnDay& onDay, const StopRequested& stopRequested = {});
};

}  // namespace elevator
