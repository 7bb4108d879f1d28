#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "report/study/WindowFigure.h"

namespace elevator {

// A day's sums per clock-aligned five-minute window of the day (see DayWindows), or the sums of
// several days, window by window: of each window figure (see WindowFigure), and the finished
// trips requested in the window, by which the figures per trip are divided.
struct DaySeries {
    DaySeries() = default;
    explicit DaySeries(std::size_t windows);

    // Adds another day's sums, window by window.
    void Add(const DaySeries& day);

    std::size_t Windows() const { return requested.size(); }

    std::vector<double>& operator[](WindowFigure figure) {
        return sums[static_cast<std::size_t>(figure)];
    }
    const std::vector<double>& operator[](WindowFigure figure) const {
        return sums[static_cast<std::size_t>(figure)];
    }

    std::array<std::vector<double>, WindowFigureCount> sums;
    std::vector<double> requested;
};

}  // namespace elevator
