/*
 * Draws a traced day as one SVG string, the cars' lanes above and the ground floor's queue below.
 * `Svg` works out the heights from the number of cars and calls the drawing methods, which append
 * to the same string. They share `ToX`, so a moment has the same x in the lanes, the queue and the
 * ticks. Vertical positions are worked out separately for each lane and for the queue, with y
 * growing downwards as SVG has it.
 */
#include "report/output/ReplayChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "report/output/SvgChart.h"
#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

// Lengths in the units of the picture's own coordinates. The space left of `PlotLeft` holds the
// labels, and the total height is missing here because it depends on the number of cars.
constexpr double Width = 720.0;
constexpr double PlotLeft = 78.0;
constexpr double PlotRight = 700.0;
constexpr double LanesTop = 8.0;
// Between a lane's edge and the lines in it.
constexpr double LanePadding = 3.0;
constexpr double QueueGap = 18.0;
constexpr double QueueHeight = 140.0;
constexpr double AxisRoom = 52.0;
constexpr const char* CarColour = "#0072B2";
constexpr const char* QueueColour = "#D55E00";

// Coordinates to a tenth of a unit, which keeps long paths short; the text is cut at the buffer's
// size, never written past it.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A lane's height: taller for a few cars, never so low that a floor cannot be told.
double LaneHeightFor(std::size_t cars) {
    // Three cars take 3 × 36 = 108 units and twenty take 20 × 22 = 440, so the picture still grows
    // with the cars, but more slowly.
    if (cars <= 6) {
        return 36.0;
    }
    return cars <= 12 ? 28.0 : 22.0;
}

}  // namespace

// The trace is held by reference, so it must outlive the chart. A top floor below 2 is raised to
// 2, because the lanes divide by the number of floors less one.
ReplayChart::ReplayChart(std::string description, const DayResult::Trace& dayTrace, double start,
                         std::int64_t topFloor)
    : summary(std::move(description)),
      trace(dayTrace),
      startTime(start),
      floors(std::max<std::int64_t>(topFloor, 2)),
      laneHeight(LaneHeightFor(dayTrace.carFloors.size())) {}

// Times outside the trace are held at the plot's edges. The span is at least one second, which
// avoids dividing by zero when the trace ends where it starts. From 8:00 to 10:00, 9:00 is
// halfway: 78 + 0.5 × 622 = 389.
double ReplayChart::ToX(double time) const {
    const double span = std::max(1.0, static_cast<double>(trace.until) - startTime);
    return PlotLeft + (std::clamp(time, startTime, startTime + span) - startTime) / span *
                          (PlotRight - PlotLeft);
}

void ReplayChart::DrawLaneShading(std::string& svg) const {
    // Cars count from zero here, so the shaded lanes are those labelled Car 1, Car 3 and so on.
    for (std::size_t car = 0; car < trace.carFloors.size(); car += 2) {
        svg += "<rect x=\"" + Number(PlotLeft) + "\" y=\"" +
               Number(LanesTop + static_cast<double>(car) * laneHeight) + "\" width=\"" +
               Number(PlotRight - PlotLeft) + "\" height=\"" + Number(laneHeight) +
               "\" fill=\"#f3f3f3\"/>";
    }
}

void ReplayChart::DrawLanes(std::string& svg) const {
    for (std::size_t car = 0; car < trace.carFloors.size(); ++car) {
        const double top = LanesTop + static_cast<double>(car) * laneHeight;
        const double foot = top + laneHeight - LanePadding;
        const double head = top + LanePadding;
        // Floor 1 lands on the foot and the top floor on the head. In the first lane of height 36
        // the foot is 41 and the head 11, so floor 4 of 10 lies at 41 - 3/9 × 30 = 31.
        const auto toY = [&](double floor) {
            return foot - (floor - 1.0) / static_cast<double>(floors - 1) * (foot - head);
        };
        svg += "<text x=\"" + Number(PlotLeft - 6) + "\" y=\"" + Number(top + laneHeight / 2 + 4) +
               "\" text-anchor=\"end\">Car " + std::to_string(car + 1) + "</text>";
        // The ground floor and the top floor of the lane.
        for (const double floor : {1.0, static_cast<double>(floors)}) {
            svg += "<line class=\"grid\" x1=\"" + Number(PlotLeft) + "\" x2=\"" +
                   Number(PlotRight) + "\" y1=\"" + Number(toY(floor)) + "\" y2=\"" +
                   Number(toY(floor)) + "\"/>";
        }
        // The first point moves the pen and the later ones draw lines; a car without points gets
        // its label and grid but no path.
        std::string path;
        for (const DayResult::TracePoint& point : trace.carFloors[car]) {
            path += path.empty() ? "M" : "L";
            path += Number(ToX(point.time)) + "," + Number(toY(point.value));
        }
        if (!path.empty()) {
            svg += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + CarColour +
                   "\" stroke-width=\"1.5\"/>";
        }
    }
}

void ReplayChart::DrawQueue(std::string& svg, double top) const {
    // Starting at one keeps the scale above zero when nobody ever waits, as `toY` divides by its
    // top.
    double longest = 1.0;
    for (const DayResult::TracePoint& point : trace.groundQueue) {
        longest = std::max(longest, point.value);
    }
    // People are whole, so the step is rounded up to a whole number of at least one. The top is
    // then the next multiple of it: with a step of 5, a longest queue of 13 gives a scale up to
    // 15.
    const double step = std::max(1.0, std::ceil(SvgChart::RoundStep(longest, 4)));
    const double highest = std::ceil(longest / step) * step;
    const double bottom = top + QueueHeight;
    const auto toY = [&](double value) { return bottom - value / highest * QueueHeight; };
    for (double value = 0.0; value <= highest + 1e-9; value += step) {
        svg += "<line class=\"grid\" x1=\"" + Number(PlotLeft) + "\" x2=\"" + Number(PlotRight) +
               "\" y1=\"" + Number(toY(value)) + "\" y2=\"" + Number(toY(value)) + "\"/>";
        svg += "<text x=\"" + Number(PlotLeft - 6) + "\" y=\"" + Number(toY(value) + 4) +
               "\" text-anchor=\"end\">" + ReportFormat::Fixed(value, 0) + "</text>";
    }
    // The trace holds each change at its old and its new length, so its points make a step.
    std::string line;
    for (const DayResult::TracePoint& point : trace.groundQueue) {
        line +=
            (line.empty() ? "M" : "L") + Number(ToX(point.time)) + "," + Number(toY(point.value));
    }
    if (!line.empty()) {
        // The area follows the line, drops to the baseline at the last time, runs back to the
        // first and closes. It is a path apart from the line so that the stroke does not outline
        // its sides and foot.
        const std::string area =
            line + "L" + Number(ToX(trace.groundQueue.back().time)) + "," + Number(bottom) + "L" +
            Number(ToX(trace.groundQueue.front().time)) + "," + Number(bottom) + "Z";
        svg += std::string("<path d=\"") + area + "\" fill=\"" + QueueColour +
               "\" fill-opacity=\"0.25\" stroke=\"none\"/>";
        svg += std::string("<path d=\"") + line + "\" fill=\"none\" stroke=\"" + QueueColour +
               "\" stroke-width=\"1.25\"/>";
    }
    svg += "<text class=\"label\" transform=\"translate(18," + Number(top + QueueHeight / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">People waiting</text>";
}

void ReplayChart::DrawTimeAxis(std::string& svg, double top, double bottom) const {
    const double end = trace.until;
    // Takes the first step that cuts the time into at most eight parts: three hours make 12
    // quarters, too many, but 6 half hours. A day too long even for two-hour steps keeps those.
    double tickStep = 900.0;
    for (const double step : {900.0, 1800.0, 3600.0, 7200.0}) {
        tickStep = step;
        if ((end - startTime) / step <= 8.0) {
            break;
        }
    }
    // The first tick is the first multiple of the step at or after the start: from 8:10 with half
    // hours it is 8:30. The small margin keeps a tick that falls right on the end.
    for (double tick = std::ceil(startTime / tickStep) * tickStep; tick <= end + 1e-6;
         tick += tickStep) {
        svg += "<line class=\"grid\" x1=\"" + Number(ToX(tick)) + "\" x2=\"" + Number(ToX(tick)) +
               "\" y1=\"" + Number(top) + "\" y2=\"" + Number(bottom) + "\"/>";
        svg += "<text x=\"" + Number(ToX(tick)) + "\" y=\"" + Number(bottom + 19) +
               "\" text-anchor=\"middle\">" + ReportFormat::HoursAndMinutes(tick) + "</text>";
    }
    svg += "<path class=\"frame\" d=\"M" + Number(PlotLeft) + "," + Number(top) + "V" +
           Number(bottom) + "H" + Number(PlotRight) + "\"/>";
    svg += "<text class=\"label\" x=\"" + Number((PlotLeft + PlotRight) / 2) + "\" y=\"" +
           Number(bottom + 40) + "\" text-anchor=\"middle\">Time of day (hh:mm)</text>";
}

// With three cars the lanes end at 116, the queue runs from 134 to 274 and the picture is 326
// high; the last 52 units hold the axis labels.
std::string ReplayChart::Svg() const {
    const double lanesBottom = LanesTop + static_cast<double>(trace.carFloors.size()) * laneHeight;
    const double queueTop = lanesBottom + QueueGap;
    const double queueBottom = queueTop + QueueHeight;
    const double height = queueBottom + AxisRoom;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(Width) +
                      " " + Number(height) + "\" role=\"img\" aria-label=\"" +
                      SvgChart::Escape(summary) + "\">";
    // SVG paints in the order written, so the shading must come first, or it would hide the grid
    // and the cars' lines.
    DrawLaneShading(svg);
    DrawTimeAxis(svg, LanesTop, queueBottom);
    DrawLanes(svg);
    DrawQueue(svg, queueTop);
    svg += "</svg>";
    return svg;
}

}  // namespace elevator
