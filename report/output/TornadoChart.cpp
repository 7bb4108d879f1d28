/*
 * Builds an SVG tornado chart as one string, in viewBox units. AddRow stores a row and widens the
 * span of values that ToX later maps to horizontal positions, so all rows have to be added before
 * Svg is called. Svg then writes the key, the notes heading, the grid with its ticks, the rows and
 * last the base line; later elements cover earlier ones.
 */
#include "report/output/TornadoChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "report/output/SvgChart.h"

namespace elevator {

namespace {

// In viewBox units, so the picture scales as a whole; from left to right it holds the names, the
// plot and the notes.
constexpr double Width = 720.0;
// The steps' names stand left of the plot, the second answer right of it.
constexpr double NamesRight = 168.0;
constexpr double PlotLeft = 176.0;
constexpr double PlotRight = 574.0;
constexpr double NotesLeft = 590.0;
// Room at each end of the plot for the change written beside a bar.
constexpr double LabelRoom = 58.0;
// Leaves room above the rows for the key, down to y 20, and for the base's name at y 32.
constexpr double Top = 44.0;
// Holds two bars of 14 with gaps of 6 above and between them, which leaves 6 below: 6 + 14 + 6 +
// 14 + 6 = 46.
constexpr double RowHeight = 46.0;
constexpr double BarHeight = 14.0;
// Holds the tick texts 18 below the plot and the axis label 42 below it.
constexpr double AxisRoom = 52.0;
constexpr const char* DownColour = "#0072B2";
constexpr const char* UpColour = "#D55E00";

// Ticks come from adding a step again and again, so the one at zero may be a tiny remainder such
// as 1e-17; it is written as 0.
std::string Tick(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::abs(value) < 1e-9 ? 0.0 : value);
    return text;
}

// The sign is set by hand so that a gain shows its plus; no change counts as a gain.
std::string Signed(double value) {
    return (value >= 0.0 ? "+" : "-") + SvgChart::Coordinate(std::abs(value));
}

}  // namespace

// The span starts as the base alone, so the base stays inside it whatever rows follow.
TornadoChart::TornadoChart(std::string description, std::string valueLabel, double base,
                           std::string baseLabel, std::string noteLabel)
    : summary(std::move(description)),
      axisLabel(std::move(valueLabel)),
      baseValue(base),
      baseName(std::move(baseLabel)),
      notesName(std::move(noteLabel)),
      lowest(base),
      highest(base) {}

void TornadoChart::AddRow(Row row) {
    // A missing end of an interval falls back on the bar's value, so the span covers bars and
    // whiskers alike.
    for (const std::optional<Bar>& bar : {row.down, row.up}) {
        if (bar) {
            lowest = std::min({lowest, bar->value, bar->low.value_or(bar->value)});
            highest = std::max({highest, bar->value, bar->high.value_or(bar->value)});
        }
    }
    // The row is moved away here, so its bars have to be read before.
    rows.push_back(std::move(row));
}

// Maps the span to x 234 to 516, which keeps 58 free at either end. With a span from 20 to 40, the
// value 30 lands at 234 + 0.5 * 282 = 375. An empty span counts as 1 to avoid dividing by zero.
double TornadoChart::ToX(double value) const {
    const double span = highest > lowest ? highest - lowest : 1.0;
    const double left = PlotLeft + LabelRoom;
    const double right = PlotRight - LabelRoom;
    return left + (value - lowest) / span * (right - left);
}

std::string TornadoChart::Svg() const {
    // The height follows the rows: three of them end the plot at 44 + 3 * 46 = 182 and make the
    // picture 234 high.
    const double plotBottom = Top + static_cast<double>(rows.size()) * RowHeight;
    const double height = plotBottom + AxisRoom;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      SvgChart::Coordinate(Width) + " " + SvgChart::Coordinate(height) +
                      "\" role=\"img\" aria-label=\"" + SvgChart::Escape(summary) + "\">";
    // The key: which bar is which step, and the base.
    svg += "<rect x=\"" + SvgChart::Coordinate(PlotLeft) +
           "\" y=\"8\" width=\"14\" height=\"12\" fill=\"" + DownColour + "\"/>" +
           SvgChart::Text(PlotLeft + 20, 18, "one step down", "start") + "<rect x=\"" +
           SvgChart::Coordinate(PlotLeft + 130) + "\" y=\"9\" width=\"13\" height=\"11\" " +
           "fill=\"#ffffff\" stroke=\"" + UpColour + "\" stroke-width=\"2.5\"/>" +
           SvgChart::Text(PlotLeft + 150, 18, "one step up", "start") + "";
    // The column's heading, a line of it for each line end.
    double lineY =
        18.0 - 8.0 * static_cast<double>(std::count(notesName.begin(), notesName.end(), '\n'));
    // The bound includes the size itself, so that an empty heading still passes once and ends. A
    // heading of two lines starts at y 10 and ends at 26, below which the rows begin.
    for (std::size_t start = 0; start <= notesName.size();) {
        const std::size_t end = std::min(notesName.find('\n', start), notesName.size());
        svg += SvgChart::Text(NotesLeft, lineY, notesName.substr(start, end - start), "start",
                              " class=\"label\"");
        lineY += 16.0;
        start = end + 1;
    }
    // The ticks of the figure's axis, and the base.
    const double step = SvgChart::RoundStep(std::max(highest - lowest, 1e-9) * 1.6, 8);
    // Starts and stops 0.3 of the span beyond the values, while the frame lies 58 / 282, about
    // 0.21, beyond them. The ticks thus reach both edges, and those outside are skipped below.
    for (double tick = std::ceil((lowest - (highest - lowest) * 0.3) / step) * step;
         tick <= highest + (highest - lowest) * 0.3; tick += step) {
        const double x = ToX(tick);
        if (x < PlotLeft || x > PlotRight) {
            continue;
        }
        svg += "<line class=\"grid\" x1=\"" + SvgChart::Coordinate(x) + "\" y1=\"" +
               SvgChart::Coordinate(Top - 6) + "\" x2=\"" + SvgChart::Coordinate(x) + "\" y2=\"" +
               SvgChart::Coordinate(plotBottom) + "\"/>" +
               SvgChart::Text(x, plotBottom + 18, Tick(tick), "middle");
    }
    svg += "<line class=\"frame\" x1=\"" + SvgChart::Coordinate(PlotLeft) + "\" y1=\"" +
           SvgChart::Coordinate(plotBottom) + "\" x2=\"" + SvgChart::Coordinate(PlotRight) +
           "\" y2=\"" + SvgChart::Coordinate(plotBottom) + "\"/>" +
           SvgChart::Text((PlotLeft + PlotRight) / 2.0, plotBottom + 42, axisLabel, "middle",
                          " class=\"label\"");
    const double base = ToX(baseValue);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const double rowTop = Top + static_cast<double>(index) * RowHeight;
        if (index > 0) {
            svg += "<line class=\"grid\" x1=\"0\" y1=\"" + SvgChart::Coordinate(rowTop) +
                   "\" x2=\"" + SvgChart::Coordinate(Width) + "\" y2=\"" +
                   SvgChart::Coordinate(rowTop) + "\"/>";
        }
        // The order sets the slots: the step down above, the step up below.
        const std::pair<const std::optional<Bar>*, bool> bars[] = {{&rows[index].down, true},
                                                                   {&rows[index].up, false}};
        for (std::size_t which = 0; which < 2; ++which) {
            const auto& [bar, down] = bars[which];
            // A missing step leaves its slot empty; the other bar keeps its place.
            if (!*bar) {
                continue;
            }
            const double y = rowTop + 6.0 + static_cast<double>(which) * (BarHeight + 6.0);
            const double middle = y + BarHeight / 2.0;
            const double end = ToX((*bar)->value);
            const double left = std::min(base, end);
            // A step that changes nothing still shows as a bar one unit wide.
            const double width = std::max(std::abs(end - base), 1.0);
            svg += SvgChart::Text(NamesRight, middle + 4, (*bar)->name, "end");
            // A stroke lies half outside its edge, so the outlined bar is drawn 1.25 lower and 2.5
            // less high, and looks as high as the filled one.
            svg += down ? "<rect x=\"" + SvgChart::Coordinate(left) + "\" y=\"" +
                              SvgChart::Coordinate(y) + "\" width=\"" +
                              SvgChart::Coordinate(width) + "\" height=\"" +
                              SvgChart::Coordinate(BarHeight) + "\" fill=\"" + DownColour + "\"/>"
                        : "<rect x=\"" + SvgChart::Coordinate(left) + "\" y=\"" +
                              SvgChart::Coordinate(y + 1.25) + "\" width=\"" +
                              SvgChart::Coordinate(width) + "\" height=\"" +
                              SvgChart::Coordinate(BarHeight - 2.5) +
                              "\" fill=\"#ffffff\" stroke=\"" + UpColour +
                              "\" stroke-width=\"2.5\"/>";
            // The whisker needs both ends: a line along the bar's middle with a cap of 8 units at
            // either end.
            if ((*bar)->low && (*bar)->high) {
                const double low = ToX(*(*bar)->low);
                const double high = ToX(*(*bar)->high);
                svg += "<path class=\"error\" stroke=\"#1a1a1a\" d=\"M" +
                       SvgChart::Coordinate(low) + "," + SvgChart::Coordinate(middle) + "H" +
                       SvgChart::Coordinate(high) + "M" + SvgChart::Coordinate(low) + "," +
                       SvgChart::Coordinate(middle - 4) + "V" + SvgChart::Coordinate(middle + 4) +
                       "M" + SvgChart::Coordinate(high) + "," + SvgChart::Coordinate(middle - 4) +
                       "V" + SvgChart::Coordinate(middle + 4) + "\"/>";
            }
            // The change stands beyond the bar's end or the interval's, whichever is farther from
            // the base, and its anchor makes it grow outwards into the room ToX keeps free.
            const bool right = end >= base;
            const double outer = right ? std::max(end, (*bar)->high ? ToX(*(*bar)->high) : end)
                                       : std::min(end, (*bar)->low ? ToX(*(*bar)->low) : end);
            svg += SvgChart::Text(outer + (right ? 5.0 : -5.0), middle + 4,
                                  Signed((*bar)->value - baseValue), right ? "start" : "end");
            svg += SvgChart::Text(NotesLeft, middle + 4, (*bar)->note, "start");
        }
    }
    // Drawn after the bars, so that the base line stays visible across them.
    svg += "<line class=\"reference\" x1=\"" + SvgChart::Coordinate(base) + "\" y1=\"" +
           SvgChart::Coordinate(Top - 8) + "\" x2=\"" + SvgChart::Coordinate(base) + "\" y2=\"" +
           SvgChart::Coordinate(plotBottom) + "\"/>" +
           SvgChart::Text(base, Top - 12, baseName, "middle", " class=\"reference-label\"");
    return svg + "</svg>";
}

}  // namespace elevator
