/*
 * Collects demand in five-minute windows and draws it as one SVG picture. Add sums what falls in
 * the same window and keeps the largest totals each way, and these set the vertical scale that ToY
 * uses. Svg then draws the shaded windows, axes, bars and key in that order, since later shapes
 * cover earlier ones. Because the scale comes from the running maxima, the picture fits the data
 * added before Svg is called.
 */
#include "report/output/DemandChart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "report/output/SvgChart.h"
#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

constexpr double Width = 720.0;
constexpr double PlotLeft = 78.0;
constexpr double PlotRight = 700.0;
// The windows' names stand above the plot.
constexpr double PlotTop = 34.0;
constexpr double PlotHeight = 300.0;
// Space under the plot for the hour labels, the axis title and the key, whose text stands 62 below
// the plot and so leaves 12 to the lower edge.
constexpr double KeyRoom = 74.0;
constexpr double FiveMinutes = 300.0;
constexpr double Hour = 3600.0;
constexpr const char* IncomingColour = "#0072B2";
constexpr const char* OutgoingColour = "#D55E00";
constexpr const char* InterfloorColour = "#009E73";

using Svg = SvgChart;

std::string Rect(double x, double y, double width, double height, const std::string& fill,
                 const std::string& more = "") {
    return "<rect x=\"" + Svg::Coordinate(x) + "\" y=\"" + Svg::Coordinate(y) + "\" width=\"" +
           Svg::Coordinate(width) + "\" height=\"" + Svg::Coordinate(height) + "\" fill=\"" + fill +
           "\"" + more + "/>";
}

std::string Line(double x1, double y1, double x2, double y2, const char* type) {
    return "<line class=\"" + std::string(type) + "\" x1=\"" + Svg::Coordinate(x1) + "\" x2=\"" +
           Svg::Coordinate(x2) + "\" y1=\"" + Svg::Coordinate(y1) + "\" y2=\"" +
           Svg::Coordinate(y2) + "\"/>";
}

}  // namespace

// The day is stretched to at least an hour, so ToX never divides by zero, even when both ends are
// equal.
DemandChart::DemandChart(std::string description, double dayStart, double dayEnd)
    : summary(std::move(description)), start(dayStart), end(std::max(dayEnd, dayStart + Hour)) {}

void DemandChart::Add(const Demand& demand) {
    // Windows are matched by exactly equal start times, so callers must give the same value for
    // the same five minutes; 28800 and 28801 would become two overlapping bars.
    const auto same = std::find_if(demands.begin(), demands.end(), [&demand](const Demand& each) {
        return each.start == demand.start;
    });
    Demand& window = same == demands.end() ? demands.emplace_back(Demand{demand.start}) : *same;
    window.incoming += demand.incoming;
    window.outgoing += demand.outgoing;
    window.interfloor += demand.interfloor;
    // Taken from the window's sums after adding, not from the single demand: 4 incoming and then 3
    // more in the same window need room for 7. Interfloor counts here because it is stacked on the
    // incoming.
    mostIn = std::max(mostIn, window.incoming + window.interfloor);
    mostOut = std::max(mostOut, window.outgoing);
}

void DemandChart::Shade(Window window) { windows.push_back(std::move(window)); }

double DemandChart::ToX(double time) const {
    // Times outside the day land on the plot's nearer edge. For a day from 0 to 86400, noon
    // (43200) gives 78 + 0.5 * 622 = 389.
    return PlotLeft +
           (std::clamp(time, start, end) - start) / (end - start) * (PlotRight - PlotLeft);
}

// Takes people above the axis as positive and those below as negative. With mostIn 30 and mostOut
// 10 the axis lies at 34 + 300 * 30 / 40 = 259; 30 people reach 34, the plot's top, and -10 reach
// 334, its bottom. Both maxima start at 1, so the sum is not zero on a day without demand.
double DemandChart::ToY(double people) const {
    // The axis splits the plot between the most above it and the most below.
    const double axis = PlotTop + PlotHeight * mostIn / (mostIn + mostOut);
    return axis - people / (mostIn + mostOut) * PlotHeight;
}

void DemandChart::DrawBars(std::string& svg) const {
    // A bar fills 0.8 of its five minutes, and the shift of 0.125 bar widths below is 0.1 of them,
    // which centres it. Over a 24-hour day that is about 2.16 * 0.8 = 1.7 units; on longer days
    // the width stops at 1 so that bars stay visible.
    const double barWidth = std::max(1.0, (ToX(start + FiveMinutes) - ToX(start)) * 0.8);
    for (const Demand& demand : demands) {
        const double x = ToX(demand.start) + barWidth * 0.125;
        const double axis = ToY(0.0);
        if (demand.incoming > 0.0) {
            svg += Rect(x, ToY(demand.incoming), barWidth, axis - ToY(demand.incoming),
                        IncomingColour);
        }
        if (demand.interfloor > 0.0) {
            // The hatched bar runs from the top of the incoming bar to the sum of both, so it
            // stands on the axis when nobody comes in.
            const double top = ToY(demand.incoming + demand.interfloor);
            svg += Rect(x, top, barWidth, ToY(demand.incoming) - top, "url(#interfloor-hatch)",
                        std::string(" stroke=\"") + InterfloorColour + "\" stroke-width=\"0.6\"");
        }
        if (demand.outgoing > 0.0) {
            // Y grows downwards in SVG, so the outgoing bar starts at the axis and its height is
            // the lower end minus the axis.
            svg += Rect(x, axis, barWidth, ToY(-demand.outgoing) - axis, OutgoingColour);
        }
    }
}

void DemandChart::DrawAxes(std::string& svg) const {
    const double plotBottom = PlotTop + PlotHeight;
    // The people each way, ticked at round numbers both ways from the axis.
    const double step = SvgChart::RoundStep(mostIn + mostOut, 8);
    // Starting at a whole multiple of the step makes the ticks pass through zero: with mostOut 12
    // and a step of 5 they begin at -10. The small allowance keeps the top tick when repeated
    // adding has drifted just above mostIn.
    for (double people = -std::floor(mostOut / step) * step; people <= mostIn + 1e-9;
         people += step) {
        svg += Line(PlotLeft, ToY(people), PlotRight, ToY(people), "grid");
        // Labels drop the sign, as the numbers below the axis count people too.
        svg += Svg::Text(PlotLeft - 6, ToY(people) + 4, ReportFormat::Fixed(std::abs(people), 0),
                         "end");
    }
    svg += Line(PlotLeft, ToY(0.0), PlotRight, ToY(0.0), "frame");
    // The first tick is the first full hour within the day: a start at 27000 (07:30) gives 28800
    // (08:00).
    for (double hour = std::ceil(start / Hour) * Hour; hour <= end; hour += Hour) {
        svg += Line(ToX(hour), plotBottom, ToX(hour), plotBottom + 5, "tick");
        svg += Svg::Text(ToX(hour), plotBottom + 19, ReportFormat::HoursAndMinutes(hour), "middle");
    }
    svg += "<path class=\"frame\" d=\"M" + Svg::Coordinate(PlotLeft) + "," +
           Svg::Coordinate(PlotTop) + "V" + Svg::Coordinate(plotBottom) + "H" +
           Svg::Coordinate(PlotRight) + "\"/>";
    svg += Svg::Text((PlotLeft + PlotRight) / 2, plotBottom + 40, "Time of day (hh:mm)", "middle",
                     " class=\"label\"");
    svg += "<text class=\"label\" transform=\"translate(18," +
           Svg::Coordinate(PlotTop + PlotHeight / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">People per five minutes (in above, out "
           "below)</text>";
}

void DemandChart::DrawKey(std::string& svg) const {
    const double y = PlotTop + PlotHeight + 62;
    struct Entry {
        const char* fill;
        const char* more;
        const char* name;
    };
    const Entry entries[] = {
        {IncomingColour, "", "incoming"},
        {"url(#interfloor-hatch)", " stroke=\"#009E73\"", "interfloor"},
        {OutgoingColour, "", "outgoing"},
    };
    double x = PlotLeft;
    for (const Entry& entry : entries) {
        svg += Rect(x, y - 10, 14, 12, entry.fill, entry.more) +
               Svg::Text(x + 20, y, entry.name, "start");
        x += (PlotRight - PlotLeft) / 3.0;
    }
}

std::string DemandChart::Svg() const {
    const double height = PlotTop + PlotHeight + KeyRoom;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      Svg::Coordinate(Width) + " " + Svg::Coordinate(height) +
                      "\" role=\"img\" aria-label=\"" + Svg::Escape(summary) + "\">";
    // The bars and the key refer to this pattern by its id, so a new name has to be changed in all
    // three places.
    svg += std::string(
               "<defs><pattern id=\"interfloor-hatch\" width=\"4\" height=\"4\" "
               "patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(45)\">"
               "<rect width=\"4\" height=\"4\" fill=\"#ffffff\"/>"
               "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"4\" stroke=\"") +
           InterfloorColour + "\" stroke-width=\"2.5\"/></pattern></defs>";
    for (const Window& window : windows) {
        const double left = ToX(window.start);
        const double right = ToX(window.end);
        // At least one unit wide, so a window that is empty or clamped to one edge of the day
        // still leaves a mark.
        svg += Rect(left, PlotTop, std::max(right - left, 1.0), PlotHeight, "#ececec");
        svg += Svg::Text((left + right) / 2, PlotTop - 8, window.name, "middle",
                         " class=\"reference-label\"");
    }
    DrawAxes(svg);
    DrawBars(svg);
    DrawKey(svg);
    return svg + "</svg>";
}

}  // namespace elevator
