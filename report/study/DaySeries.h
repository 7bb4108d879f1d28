#pragma once

#include <cstddef>
#include <vector>

namespace elevator {

// A day's figures per clock-aligned five-minute window of the day (see DayWindows), or the sums
// of several days' figures, window by window.
struct DaySeries {
    DaySeries() = default;
    explicit DaySeries(std::size_t windows);

    // Adds another day's figures, window by window.
    void Add(const DaySeries& day);

    std::size_t Windows() const { return arrivals.size(); }

    // People who came into the building.
    std::vector<double> arrivals;
    // Trips that ended.
    std::vector<double> delivered;
    // Finished trips requested in the window, and their waits and times to destination.
    std::vector<double> requested;
    std::vector<double> waitSum;
    std::vector<double> toDestinationSum;
    // The most people seen waiting on the ground floor at the end of a frame.
    std::vector<double> longestGroundQueue;
};

}  // namespace elevator
