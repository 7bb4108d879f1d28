/*
 * Draws a line chart as a single SVG string: axes with grid and reference lines, then the data
 * lines with markers and error bars, then a legend. The constructor completes both axes, so the
 * drawing methods can count on a range that is not empty, a tick step and a tick format. Lines and
 * references are collected first, and Svg then renders them without changing the chart. ToX and
 * ToY place the data in the view box, and a line's index ties its style to its legend entry.
 */
#include "report/output/SvgChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace elevator {

namespace {

// All positions are in view box units, where y grows downwards: PlotBottom is the larger number,
// and a negative offset moves up.
constexpr double Width = 720.0;
constexpr double PlotLeft = 78.0;
constexpr double PlotRight = 700.0;
constexpr double PlotTop = 16.0;
constexpr double PlotBottom = 300.0;
// Has to stay below the x axis label, whose baseline is at PlotBottom + 40 = 340.
constexpr double LegendTop = 352.0;
constexpr double LegendRowHeight = 22.0;
// Long names take a wider column.
constexpr std::size_t LongName = 22;
constexpr std::size_t MostMarkersPerLine = 12;

// Colours that stay apart for the colour-blind (Okabe and Ito), each with a dash pattern and
// a marker of its own.
struct Style {
    const char* colour;
    const char* dashes;
    const char* marker;
};

// A line takes the style at its index, and the ninth starts again at the first. Empty dashes mean
// a solid line. The marker words are matched in Marker, so a new one needs a branch there.
constexpr std::array<Style, 8> Styles = {{
    {"#0072B2", "", "circle"},
    {"#D55E00", "9 4", "square"},
    {"#009E73", "2 3", "triangle"},
    {"#CC79A7", "11 3 2 3", "diamond"},
    {"#E69F00", "5 5", "down"},
    {"#56B4E9", "14 4 2 4 2 4", "cross"},
    {"#000000", "1 3", "plus"},
    {"#8A6D00", "7 2", "bar"},
}};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// %g drops trailing zeros, so 2.50 reads "2.5" and 10.0 reads "10"; from a million on it turns to
// exponents ("1e+06").
std::string DefaultTick(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Shapes with an area are filled, while cross and plus are open paths and need a stroke to show at
// all. A word that matches no branch is drawn as the upright bar at the end.
std::string Marker(const Style& style, double x, double y) {
    const std::string fill = std::string(" fill=\"") + style.colour + "\"";
    const std::string stroke = std::string(" stroke=\"") + style.colour + "\" stroke-width=\"2\"";
    const auto at = [&](double dx, double dy) { return Number(x + dx) + "," + Number(y + dy); };
    const std::string kind = style.marker;
    if (kind == "circle") {
        return "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"4\"" + fill + "/>";
    }
    if (kind == "square") {
        return "<rect x=\"" + Number(x - 3.5) + "\" y=\"" + Number(y - 3.5) +
               "\" width=\"7\" height=\"7\"" + fill + "/>";
    }
    if (kind == "triangle") {
        return "<polygon points=\"" + at(0, -5) + " " + at(4.5, 3.5) + " " + at(-4.5, 3.5) + "\"" +
               fill + "/>";
    }
    if (kind == "down") {
        return "<polygon points=\"" + at(0, 5) + " " + at(4.5, -3.5) + " " + at(-4.5, -3.5) + "\"" +
               fill + "/>";
    }
    if (kind == "diamond") {
        return "<polygon points=\"" + at(0, -5) + " " + at(5, 0) + " " + at(0, 5) + " " +
               at(-5, 0) + "\"" + fill + "/>";
    }
    if (kind == "cross") {
        return "<path d=\"M" + at(-4, -4) + "L" + at(4, 4) + "M" + at(-4, 4) + "L" + at(4, -4) +
               "\"" + stroke + "/>";
    }
    if (kind == "plus") {
        return "<path d=\"M" + at(-5, 0) + "L" + at(5, 0) + "M" + at(0, -5) + "L" + at(0, 5) +
               "\"" + stroke + "/>";
    }
    return "<rect x=\"" + Number(x - 1.5) + "\" y=\"" + Number(y - 5) +
           "\" width=\"3\" height=\"10\"" + fill + "/>";
}

}  // namespace

// `lowest` must be above zero, since ToY divides by it and YTicks takes its logarithm. Only the y
// axis heeds the flag: ToX is linear throughout.
SvgChart::Axis SvgChart::Axis::Logarithmic(std::string axisLabel, double lowest, double highest) {
    Axis axis(std::move(axisLabel), lowest, highest);
    axis.logarithmic = true;
    // Keeps the constructor from deriving a step; YTicks does not use it on a logarithmic axis.
    axis.tickStep = 1.0;
    return axis;
}

SvgChart::SvgChart(std::string description, Axis x, Axis y)
    : summary(std::move(description)), xAxis(std::move(x)), yAxis(std::move(y)) {
    for (Axis* axis : {&xAxis, &yAxis}) {
        // Comes before the step below, which is derived from the range: a range of zero would put
        // log10(0) into RoundStep. An axis from 5 to 5 becomes 5 to 6. The negated comparison also
        // catches a NaN maximum.
        if (!(axis->max > axis->min)) {
            axis->max = axis->min + 1.0;
        }
        if (!axis->tickText) {
            axis->tickText = DefaultTick;
        }
        if (!(axis->tickStep > 0.0)) {
            axis->tickStep = RoundStep(axis->max - axis->min, 8);
        }
    }
}

SvgChart::Axis SvgChart::Axis::WholeNumbers(std::string axisLabel, double lowest, double highest) {
    Axis axis(std::move(axisLabel), lowest, highest);
    // Rounded up so that no tick falls on a fraction: 0 to 20 gives 20 / 8 = 2.5, hence a step of
    // 3 and ticks at 0, 3, 6 up to 18.
    axis.tickStep = std::max(1.0, std::ceil(RoundStep(std::max(highest - lowest, 1.0), 8)));
    return axis;
}

// The order of the calls sets each line's style, its place in the legend and which line is painted
// over which.
void SvgChart::AddLine(Line line) { lines.push_back(std::move(line)); }

void SvgChart::AddReference(double y, std::string label) {
    references.push_back({y, std::move(label)});
}

// Finds the smallest round step that is no finer than span / mostTicks. For a span of 30 and 8
// ticks the rough step is 3.75 and the power 1, so 1, 2 and 2.5 are too small and 5 is taken. The
// span must be above zero.
double SvgChart::RoundStep(double span, int mostTicks) {
    const double rough = span / mostTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // Covers rounding in log10 and pow that leaves even the factor 10 just short of the rough
    // step.
    return 10.0 * power;
}

std::string SvgChart::Coordinate(double value) { return Number(value); }

// `attributes` is put in as it stands, right after a closing quote, so it has to begin with a
// blank when not empty; only the text is escaped.
std::string SvgChart::Text(double x, double y, const std::string& text, const char* anchor,
                           const char* attributes) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" +
           attributes + ">" + Escape(text) + "</text>";
}

// Quotes are replaced too because the result also goes into an attribute, the aria-label. Working
// character by character keeps the ampersands of the entities from being escaped again.
std::string SvgChart::Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

double SvgChart::ToX(double x) const {
    return PlotLeft + (x - xAxis.min) / (xAxis.max - xAxis.min) * (PlotRight - PlotLeft);
}

double SvgChart::ToY(double y) const {
    // A value beyond the axis is drawn on the edge of the plot, which also keeps the logarithm
    // below away from zero and negative values. ToX does not clamp.
    const double clamped = std::clamp(y, yAxis.min, yAxis.max);
    // The share of the way up the axis. On a logarithmic axis from 1 to 100, a value of 10 has
    // share 0.5 and lands at 300 - 0.5 * 284 = 158.
    const double share = yAxis.logarithmic
                             ? std::log(clamped / yAxis.min) / std::log(yAxis.max / yAxis.min)
                             : (clamped - yAxis.min) / (yAxis.max - yAxis.min);
    return PlotBottom - share * (PlotBottom - PlotTop);
}

std::vector<double> SvgChart::YTicks() const {
    std::vector<double> ticks;
    if (yAxis.logarithmic) {
        // Starts at the power of ten at or below the minimum and filters each candidate: 3 to 40
        // gives 5, 10 and 20.
        for (double decade = std::pow(10.0, std::floor(std::log10(yAxis.min))); decade <= yAxis.max;
             decade *= 10.0) {
            for (const double factor : {1.0, 2.0, 5.0}) {
                if (factor * decade >= yAxis.min && factor * decade <= yAxis.max) {
                    ticks.push_back(factor * decade);
                }
            }
        }
        return ticks;
    }
    // Starts at the first multiple of the step not below the minimum: 4 for a minimum of 3 and a
    // step of 2. The small tolerance keeps the last tick when repeated adding has drifted just
    // past the maximum.
    for (double y = std::ceil(yAxis.min / yAxis.tickStep) * yAxis.tickStep;
         y <= yAxis.max + yAxis.tickStep * 1e-9; y += yAxis.tickStep) {
        ticks.push_back(y);
    }
    return ticks;
}

void SvgChart::DrawAxes(std::string& svg) const {
    svg += "<g class=\"axes\">";
    for (const double y : YTicks()) {
        svg += "<line class=\"grid\" x1=\"" + Number(PlotLeft) + "\" x2=\"" + Number(PlotRight) +
               "\" y1=\"" + Number(ToY(y)) + "\" y2=\"" + Number(ToY(y)) + "\"/>";
        svg += "<text x=\"" + Number(PlotLeft - 6) + "\" y=\"" + Number(ToY(y) + 4) +
               "\" text-anchor=\"end\">" + Escape(yAxis.tickText(y)) + "</text>";
    }
    std::vector<double> xTicks = xAxis.ticks;
    // Ticks the axis brings along are used as they are, with no check against its range; only
    // without them are they derived from the step.
    if (xTicks.empty()) {
        for (double x = std::ceil(xAxis.min / xAxis.tickStep) * xAxis.tickStep;
             x <= xAxis.max + xAxis.tickStep * 1e-9; x += xAxis.tickStep) {
            xTicks.push_back(x);
        }
    }
    for (const double x : xTicks) {
        svg += "<line class=\"tick\" x1=\"" + Number(ToX(x)) + "\" x2=\"" + Number(ToX(x)) +
               "\" y1=\"" + Number(PlotBottom) + "\" y2=\"" + Number(PlotBottom + 5) + "\"/>";
        svg += "<text x=\"" + Number(ToX(x)) + "\" y=\"" + Number(PlotBottom + 19) +
               "\" text-anchor=\"middle\">" + Escape(xAxis.tickText(x)) + "</text>";
    }
    svg += "<path class=\"frame\" d=\"M" + Number(PlotLeft) + "," + Number(PlotTop) + "V" +
           Number(PlotBottom) + "H" + Number(PlotRight) + "\"/>";
    svg += "<text class=\"label\" x=\"" + Number((PlotLeft + PlotRight) / 2) + "\" y=\"" +
           Number(PlotBottom + 40) + "\" text-anchor=\"middle\">" + Escape(xAxis.label) + "</text>";
    svg += "<text class=\"label\" transform=\"translate(18," + Number((PlotTop + PlotBottom) / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">" + Escape(yAxis.label) + "</text>";
    for (const Reference& reference : references) {
        svg += "<line class=\"reference\" x1=\"" + Number(PlotLeft) + "\" x2=\"" +
               Number(PlotRight) + "\" y1=\"" + Number(ToY(reference.y)) + "\" y2=\"" +
               Number(ToY(reference.y)) + "\"/>";
        svg += "<text class=\"reference-label\" x=\"" + Number(PlotRight - 4) + "\" y=\"" +
               Number(ToY(reference.y) - 5) + "\" text-anchor=\"end\">" + Escape(reference.label) +
               "</text>";
    }
    svg += "</g>";
}

void SvgChart::DrawLine(std::string& svg, const Line& line, std::size_t index) const {
    const Style& style = Styles[index % Styles.size()];
    svg += std::string("<g class=\"line\" stroke=\"") + style.colour + "\">";
    std::string path;
    bool drawing = false;
    for (const Point& point : line.points) {
        // A missing value breaks the line instead of bridging it: the next point starts with "M".
        // A lone point between two gaps therefore draws no line.
        if (!point.y) {
            drawing = false;
            continue;
        }
        path += (drawing ? "L" : "M") + Number(ToX(point.x)) + "," + Number(ToY(*point.y));
        drawing = true;
    }
    svg += "<path d=\"" + path + "\" fill=\"none\"" +
           (line.studiedPoints ? " stroke-width=\"1.25\" stroke-opacity=\"0.45\""
                               : " stroke-width=\"2\"");
    if (*style.dashes != '\0') {
        svg += std::string(" stroke-dasharray=\"") + style.dashes + "\"";
    }
    svg += "/>";
    // 288 points give 24, a marker on every 24th. The lower bound of 1 keeps the remainder below
    // from dividing by zero on short lines.
    const std::size_t every =
        line.studiedPoints ? 1 : std::max<std::size_t>(1, line.points.size() / MostMarkersPerLine);
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const Point& point = line.points[i];
        if (!point.y) {
            continue;
        }
        // Needs both ends, and is drawn before the marker so that the marker lies on top.
        if (point.low && point.high) {
            svg += ErrorBar(ToX(point.x), *point.low, *point.high);
        }
        // Missing points count in `i` as well, so the markers keep their even spacing across gaps.
        if (i % every == 0) {
            svg += Marker(style, ToX(point.x), ToY(*point.y));
        }
    }
    svg += "</g>";
}

std::string SvgChart::ErrorBar(double x, double low, double high) const {
    // An end beyond the axis is not cut off as if it ended there: the bar runs to the edge of
    // the plot and ends in an open arrowhead.
    const auto end = [this, x](double value, bool beyond, double pointing) {
        const double y = ToY(value);
        return beyond ? "M" + Number(x - 4) + "," + Number(y - 5 * pointing) + "L" + Number(x) +
                            "," + Number(y) + "L" + Number(x + 4) + "," + Number(y - 5 * pointing)
                      : "M" + Number(x - 4) + "," + Number(y) + "h8";
    };
    // Compares the raw values, since ToY clamps and its result no longer tells whether an end was
    // beyond the axis.
    const bool belowAxis = low < yAxis.min;
    const bool aboveAxis = high > yAxis.max;
    return "<path class=\"error\" d=\"M" + Number(x) + "," + Number(ToY(low)) + "V" +
           Number(ToY(high)) + end(low, belowAxis, 1.0) + end(high, aboveAxis, -1.0) + "\"/>";
}

// One long name widens the columns of the whole legend. size() counts bytes, so a letter outside
// ASCII counts more than once in UTF-8.
std::size_t SvgChart::LegendColumns() const {
    for (const Line& line : lines) {
        if (line.name.size() > LongName) {
            return 2;
        }
    }
    return 3;
}

void SvgChart::DrawLegend(std::string& svg) const {
    svg += "<g class=\"legend\">";
    const std::size_t columns = LegendColumns();
    const double columnWidth = (PlotRight - PlotLeft) / static_cast<double>(columns);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Style& style = Styles[index % Styles.size()];
        // Fills row by row: with 3 columns, index 4 goes to column 1 of row 1, at y = 352 + 22 =
        // 374. The style is picked by the same index as in DrawLine, so the two must change
        // together.
        const double x = PlotLeft + static_cast<double>(index % columns) * columnWidth;
        const double y = LegendTop + static_cast<double>(index / columns) * LegendRowHeight;
        svg += std::string("<path d=\"M") + Number(x) + "," + Number(y) + "h36\" stroke=\"" +
               style.colour + "\" stroke-width=\"2\" fill=\"none\"";
        if (*style.dashes != '\0') {
            svg += std::string(" stroke-dasharray=\"") + style.dashes + "\"";
        }
        svg += "/>" + Marker(style, x + 18, y) + "<text x=\"" + Number(x + 44) + "\" y=\"" +
               Number(y + 4) + "\">" + Escape(lines[index].name) + "</text>";
    }
    svg += "</g>";
}

std::string SvgChart::Svg() const {
    // Rounds up so that a part-filled last row counts: 7 lines in 3 columns take 3 rows, for a
    // height of 352 + 66 = 418.
    const std::size_t legendRows = (lines.size() + LegendColumns() - 1) / LegendColumns();
    const double height = LegendTop + static_cast<double>(legendRows) * LegendRowHeight;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(Width) +
                      " " + Number(height) + "\" role=\"img\" aria-label=\"" + Escape(summary) +
                      "\">";
    // SVG paints in document order, so the axes come first and the data lines lie over the grid
    // and the reference lines.
    DrawAxes(svg);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        DrawLine(svg, lines[index], index);
    }
    DrawLegend(svg);
    svg += "</svg>";
    return svg;
}

}  // namespace elevator
