#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/SimTypes.h"
#include "sim/Simulation.h"
#include "statistics/TripStatistics.h"

namespace elevator {

// A day's figures per clock-aligned five-minute window, from the window of 07:25:00 to that of
// the day's last frame (17:30:00 to 17:34:59).
struct DaySeries {
    static constexpr double WindowLength = TripStatistics::WindowLength;
    static constexpr auto FirstWindow =
        static_cast<std::int64_t>(Simulation::DayStart / WindowLength);
    // Every frame of a day falls before closing time plus one step of at most 20 s.
    static constexpr std::size_t WindowCount =
        static_cast<std::size_t>((Simulation::DayEnd - Simulation::DayStart) / WindowLength) + 1;

    // The window of `time`, counted from 07:25:00; times outside the day count in its first
    // or last window.
    static std::size_t WindowOf(SimTime time) {
        const std::int64_t window = TripStatistics::WindowOf(time) - FirstWindow;
        return window < 0 ? 0 : std::min(static_cast<std::size_t>(window), WindowCount - 1);
    }

    // When window `window` begins, in seconds since midnight.
    static double WindowStart(std::size_t window) {
        return (FirstWindow + static_cast<double>(window)) * WindowLength;
    }

    // People who came into the building.
    std::array<std::uint32_t, WindowCount> arrivals{};
    // Trips that ended.
    std::array<std::uint32_t, WindowCount> delivered{};
    // Finished trips requested in the window, and their waits and times to destination.
    std::array<std::uint32_t, WindowCount> requested{};
    std::array<double, WindowCount> waitSum{};
    std::array<double, WindowCount> toDestinationSum{};
    // The most people seen waiting on the ground floor at the end of a frame.
    std::array<std::uint32_t, WindowCount> longestGroundQueue{};
};

}  // namespace elevator
