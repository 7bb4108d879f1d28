/*
 * Writes the study's paired comparisons as CSV, one line for each comparison a row holds. Write
 * first gathers what a single row can't tell: the fewest cars of each scenario and the rank of
 * each sensitivity step. It then prints the header and walks the rows, repeating a row's inputs on
 * each of its lines. Header and Write choose their columns through the same two functions, so a
 * field added to one must be added to the other at the same place.
 */
#include "report/output/ComparisonsCsv.h"

#include <optional>
#include <ostream>
#include <vector>

#include "report/output/Column.h"
#include "report/study/Answers.h"
#include "report/study/ReportFormat.h"
#include "report/study/Sensitivity.h"

namespace elevator {

namespace {

const char* KindName(Comparison::Kind kind) {
    switch (kind) {
        case Comparison::Kind::NextCar:
            return "next_car";
        case Comparison::Kind::AgainstFirst:
            return "side_by_side";
        case Comparison::Kind::AgainstBase:
            return "sensitivity";
    }
    // The switch has no default, so a kind without a case ends here and its field is written
    // empty.
    return "";
}

// The columns of the day figures compared, of those a design of these scenarios states.
std::vector<const Column*> FigureColumns(std::span<const Scenario> design) {
    std::vector<const Column*> columns;
    for (const Column& column : Column::Summary()) {
        // Write dereferences the figure of these columns without testing it, so the first
        // condition must stay.
        if (column.figure && column.StatedFor(design)) {
            columns.push_back(&column);
        }
    }
    return columns;
}

std::string Count(std::optional<std::int64_t> count) {
    return count ? std::to_string(*count) : std::string();
}

}  // namespace

std::string ComparisonsCsv::Header(std::span<const Scenario> design) {
    std::string header = "comparison,scenario";
    for (const Column* column : Column::ScenarioInputs(design)) {
        header += "," + column->csvName;
    }
    header += ",cars,against_scenario,against_cars,days,fewest_cars,against_fewest_cars,rank";
    for (const Column* column : FigureColumns(design)) {
        header += "," + column->csvName + "_difference," + column->csvName + "_difference_ci95";
    }
    return header;
}

void ComparisonsCsv::Write(std::ostream& out, const CarCountStudy::Plan& plan,
                           std::span<const StudyRow> rows) {
    const std::vector<std::string> names = plan.design.Names();
    const auto nameOf = [&names](std::size_t scenario) {
        // An index beyond the design's names gives an empty field instead of reading past the end.
        return scenario < names.size() ? ReportFormat::CsvField(names[scenario]) : std::string();
    };
    std::vector<std::optional<std::int64_t>> fewest;
    for (const std::span<const StudyRow> block : StudyRow::Blocks(rows)) {
        // Indexed by scenario, growing block by block. A scenario without a block stays empty:
        // after blocks 0 and 2, entry 1 holds nothing. As resize also cuts, the blocks have to
        // come in rising scenario order.
        fewest.resize(block.front().scenarioIndex + 1);
        fewest[block.front().scenarioIndex] = Answers::Of(plan, block).all;
    }
    const auto fewestOf = [&fewest](std::size_t scenario) {
        return scenario < fewest.size() ? fewest[scenario] : std::nullopt;
    };
    // The sensitivity ranks its steps at one car count.
    std::vector<std::size_t> rankOf(plan.design.cases.size(), 0);
    std::optional<std::int64_t> rankedAt;
    if (plan.design.form == Design::Form::OneAtATime) {
        const Sensitivity sensitivity = Sensitivity::Of(plan, rows);
        rankedAt = sensitivity.cars;
        for (std::size_t rank = 0; rank < sensitivity.ranked.size(); ++rank) {
            for (const auto& step : {sensitivity.ranked[rank].down, sensitivity.ranked[rank].up}) {
                if (step) {
                    // Both steps of an input share its rank, counted from 1, so that 0 can mean a
                    // scenario that is not ranked.
                    rankOf[step->scenario] = rank + 1;
                }
            }
        }
    }
    const std::vector<Scenario> design = plan.design.Scenarios();
    const std::vector<const Column*> scenarioColumns = Column::ScenarioInputs(design);
    const std::vector<const Column*> figureColumns = FigureColumns(design);
    out << Header(design) << '\n';
    for (const StudyRow& row : rows) {
        for (const Comparison& comparison : row.comparisons) {
            out << KindName(comparison.GetKind()) << ',' << nameOf(row.scenarioIndex);
            for (const Column* column : scenarioColumns) {
                out << ',' << column->Csv(row);
            }
            // Outside a one-at-a-time design rankedAt is empty and equals no car count, which
            // leaves the rank field blank.
            const bool ranked = comparison.GetKind() == Comparison::Kind::AgainstBase &&
                                rankedAt == row.scenario.cars;
            out << ',' << row.scenario.cars << ',' << nameOf(comparison.AgainstScenario()) << ','
                << comparison.AgainstCars() << ',' << comparison.Days() << ','
                << Count(fewestOf(row.scenarioIndex)) << ','
                << Count(fewestOf(comparison.AgainstScenario())) << ','
                << (ranked && rankOf[row.scenarioIndex] > 0
                        ? std::to_string(rankOf[row.scenarioIndex])
                        : std::string());
            for (const Column* column : figureColumns) {
                // A figure that does not apply to the row still takes its two fields, from an
                // empty interval, so that later columns stay under their headings.
                const MeanInterval difference =
                    column->Applies(row) ? comparison[*column->figure] : MeanInterval{};
                out << ',' << ReportFormat::Fixed(difference.mean, "", column->decimals) << ','
                    << ReportFormat::Fixed(difference.halfWidth95, "", column->decimals);
            }
            out << '\n';
        }
    }
    out << std::flush;
}

}  // namespace elevator
