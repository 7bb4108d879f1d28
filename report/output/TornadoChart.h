#pragma once

#include <optional>
#include <string>
#include <vector>

namespace elevator {

// A tornado chart as inline SVG, the way a planner reads what each input does to one figure:
// one row per input, the largest first; in each row a bar for one step down and one for one
// step up, from the base value (a dashed line) to the value the step gives, with its interval
// as whiskers and its change written at its end; beside each bar what the step does to a
// second answer. The step down's bars are filled and the step up's outlined, so that the
// chart reads without colour too. Well-formed XML that refers to nothing outside itself.
class TornadoChart {
  public:
    struct Bar {
        // The step in words ("Capacity 6"), the figure it gives, that figure's interval, and what
        // it does to the second answer ("13 (+2)").
        std::string name;
        double value = 0.0;
        std::optional<double> low;
        std::optional<double> high;
        std::string note;
    };

    struct Row {
        std::optional<Bar> down;
        std::optional<Bar> up;
    };

    // `description` says in words what the chart shows; `valueLabel` names the figure's axis,
    // `noteLabel` the column of the second answer (a line of its heading for each line end).
    TornadoChart(std::string description, std::string valueLabel, double base,
                 std::string baseLabel, std::string noteLabel);

    void AddRow(Row row);

    std::string Svg() const;

  private:
    double ToX(double value) const;

    std::string summary;
    std::string axisLabel;
    double baseValue;
    std::string baseName;
    std::string notesName;
    std::vector<Row> rows;
    // The values the plot spans.
    double lowest;
    double highest;
};

}  // namespace elevator
