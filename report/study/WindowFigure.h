#pragma once

#include <array>
#include <cstddef>

namespace elevator {

// The figures of the day per clock-aligned five-minute window (see DayWindows), each declared
// once in WindowFigures: what every output calls it, and how the days' sums make it.
enum class WindowFigure : std::size_t {
    // People who came into the building, and trips that ended.
    Arrivals,
    Delivered,
    // Of the finished trips requested in the window.
    AverageWait,
    AverageTimeToDestination,
    // The most people seen waiting on the ground floor at the end of a frame.
    LongestGroundQueue,
    // Not a figure: how many there are.
    Count,
};

constexpr std::size_t WindowFigureCount = static_cast<std::size_t>(WindowFigure::Count);

struct WindowFigureDeclaration {
    // How the days' sums of a window make the figure: per day, or per trip requested in the
    // window (none where nobody called a car in it).
    enum class Per { Day, TripRequested };

    WindowFigure figure;
    // The series CSV's column.
    const char* csvName;
    Per per;
};

// Every figure, in the order of WindowFigure, which is the series CSV's order.
constexpr std::array<WindowFigureDeclaration, WindowFigureCount> WindowFigures = {{
    {WindowFigure::Arrivals, "arrivals", WindowFigureDeclaration::Per::Day},
    {WindowFigure::Delivered, "delivered", WindowFigureDeclaration::Per::Day},
    {WindowFigure::AverageWait, "average_wait", WindowFigureDeclaration::Per::TripRequested},
    {WindowFigure::AverageTimeToDestination, "average_time_to_destination",
     WindowFigureDeclaration::Per::TripRequested},
    {WindowFigure::LongestGroundQueue, "longest_ground_floor_queue",
     WindowFigureDeclaration::Per::Day},
}};

constexpr bool DeclaredInOrder() {
    for (std::size_t index = 0; index < WindowFigureCount; ++index) {
        if (WindowFigures[index].figure != static_cast<WindowFigure>(index) ||
            WindowFigures[index].csvName == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(DeclaredInOrder(), "every window figure is declared once, in its order");

}  // namespace elevator
