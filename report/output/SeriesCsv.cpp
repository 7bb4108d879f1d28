/*
 * Writes the windows of each study row as CSV lines, after one header line. Write settles the
 * optional leading columns first and uses that choice for the header and every line, so both stay
 * aligned.
 */
#include "report/output/SeriesCsv.h"

#include <ostream>
#include <string>
#include <vector>

#include "report/output/Column.h"
#include "report/study/ReportFormat.h"

namespace elevator {

std::string SeriesCsv::Header() {
    std::string header = "cars,days,employees,window_start,window_end";
    for (const WindowFigureDeclaration& declared : WindowFigures) {
        header += std::string(",") + declared.csvName;
    }
    return header;
}

void SeriesCsv::Write(std::ostream& out, std::span<const StudyRow> rows, bool withScenario,
                      std::span<const std::string> names, std::span<const Scenario> design) {
    if (!names.empty()) {
        out << "scenario,";
    }
    std::vector<const Column*> scenarioColumns;
    for (const Column& column : Column::Summary()) {
        // The columns kept here are reused for each row below; testing them again per row could
        // let header and data drift apart.
        if (column.part == Column::Part::Scenario && column.InCsv(withScenario, design)) {
            scenarioColumns.push_back(&column);
            out << column.csvName << ',';
        }
    }
    out << Header() << '\n';
    for (const StudyRow& row : rows) {
        // Built once per row, since all its windows share the same leading fields. `names` is
        // indexed by the row's scenario, so it must cover every index used.
        std::string scenario =
            names.empty() ? std::string() : ReportFormat::CsvField(names[row.scenarioIndex]) + ',';
        for (const Column* column : scenarioColumns) {
            scenario += column->Csv(row) + ',';
        }
        for (const StudyRow::Window& window : row.windows) {
            out << scenario << row.scenario.cars << ',' << row.days << ',' << row.scenario.employees
                << ',' << ReportFormat::HoursAndMinutes(window.start) << ','
                << ReportFormat::HoursAndMinutes(window.end);
            // Figures go out by position, so their order must be that of WindowFigures, which
            // names them in the header.
            for (const std::optional<double>& figure : window.figures) {
                out << ',' << ReportFormat::Fixed(figure);
            }
            out << '\n';
        }
    }
    out << std::flush;
}

}  // namespace elevator
