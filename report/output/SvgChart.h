#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace elevator {

// A line chart as inline SVG: axes with their labels and units, a legend, and lines told
// apart by colour, dash pattern and marker alike, so that they read without colour too. The
// markup is well-formed XML and refers to nothing outside itself.
class SvgChart {
  public:
    struct Point {
        double x = 0.0;
        // None leaves a gap in the line.
        std::optional<double> y;
        // An error bar from `low` to `high`, when both are given.
        std::optional<double> low;
        std::optional<double> high;
    };

    struct Line {
        std::string name;
        std::vector<Point> points;
        // Whether the points are the values studied and the line only joins them: every point
        // marked, the joins drawn faint, as no value between them was run.
        bool studiedPoints = false;
    };

    struct Axis {
        // `tickText` gives the text of a tick at a value (by default the value itself);
        // `tickStep` the distance between ticks (by default a round one that gives a handful).
        Axis(std::string axisLabel, double lowest, double highest,
             std::function<std::string(double)> text = {}, double step = 0.0)
            : label(std::move(axisLabel)),
              min(lowest),
              max(highest),
              tickText(std::move(text)),
              tickStep(step) {}

        // A logarithmic axis, from `lowest` (above zero) to `highest`, ticked at 1, 2 and 5 of
        // each power of ten.
        static Axis Logarithmic(std::string axisLabel, double lowest, double highest);

        // An axis of things counted whole (cars), ticked only at whole numbers.
        static Axis WholeNumbers(std::string axisLabel, double lowest, double highest);

        std::string label;
        double min;
        double max;
        std::function<std::string(double)> tickText;
        double tickStep;
        bool logarithmic = false;
        // Ticks at these values only (the values studied), where given; on the x axis.
        std::vector<double> ticks{};
    };

    // `description` says in words what the chart shows, for readers that cannot see it.
    SvgChart(std::string description, Axis x, Axis y);

    void AddLine(Line line);

    // A dashed horizontal line at `y`, labelled.
    void AddReference(double y, std::string label);

    std::string Svg() const;

    // Text as it may stand in XML.
    static std::string Escape(const std::string& text);
    // A coordinate or a figure as the charts write it: to a tenth.
    static std::string Coordinate(double value);
    // `text` at (x, y), anchored at its "start", "middle" or "end", with any more attributes
    // (each after a blank).
    static std::string Text(double x, double y, const std::string& text, const char* anchor,
                            const char* attributes = "");

    // A round distance between ticks that gives at most `mostTicks` ticks over `span`.
    static double RoundStep(double span, int mostTicks);

  private:
    struct Reference {
        double y;
        std::string label;
    };

    double ToX(double x) const;
    double ToY(double y) const;
    // Where the ticks of the y axis stand.
    std::vector<double> YTicks() const;
    void DrawAxes(std::string& svg) const;
    void DrawLine(std::string& svg, const Line& line, std::size_t style) const;
    std::string ErrorBar(double x, double low, double high) const;
    void DrawLegend(std::string& svg) const;
    std::size_t LegendColumns() const;

    std::string summary;
    Axis xAxis;
    Axis yAxis;
    std::vector<Line> lines;
    std::vector<Reference> references;
};

}  // namespace elevator
