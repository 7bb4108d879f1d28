#pragma once

#include <string>
#include <vector>

namespace elevator {

// The day's passenger demand as lift-traffic engineers draw it, as inline SVG: people per five
// minutes across the day, those coming in above the axis, those going out below it, those
// going between floors stacked above the incoming in a hatched bar, and each period's window
// shaded and named. The bars differ in fill and pattern, so that the chart reads without colour
// too. Well-formed XML that refers to nothing outside itself.
class DemandChart {
  public:
    // People in the five minutes from `start` (seconds since midnight).
    struct Demand {
        double start = 0.0;
        double incoming = 0.0;
        double outgoing = 0.0;
        double interfloor = 0.0;
    };

    // A window of the day, shaded and named.
    struct Window {
        std::string name;
        double start = 0.0;
        double end = 0.0;
    };

    // `description` says in words what the chart shows; the day runs from `dayStart` to
    // `dayEnd`.
    DemandChart(std::string description, double dayStart, double dayEnd);

    // Adds to the five minutes from `demand.start`.
    void Add(const Demand& demand);
    void Shade(Window window);

    std::string Svg() const;

  private:
    double ToX(double time) const;
    double ToY(double people) const;
    void DrawBars(std::string& svg) const;
    void DrawAxes(std::string& svg) const;
    void DrawKey(std::string& svg) const;

    std::string summary;
    double start;
    double end;
    std::vector<Demand> demands;
    std::vector<Window> windows;
    // The most people above the axis, and below it, in any five minutes; at least one.
    double mostIn = 1.0;
    double mostOut = 1.0;
};

}  // namespace elevator
