#include "report/output/SeriesCsv.h"

#include <ostream>
#include <string>
#include <vector>

#include "report/output/Column.h"
#include "report/output/ReportFormat.h"

namespace elevator {

void SeriesCsv::Write(std::ostream& out, std::span<const StudyRow> rows, bool withScenario) {
    std::vector<const Column*> scenarioColumns;
    if (withScenario) {
        for (const Column& column : Column::Summary()) {
            if (column.part == Column::Part::Scenario) {
                scenarioColumns.push_back(&column);
                out << column.csvName << ',';
            }
        }
    }
    out << Header << '\n';
    for (const StudyRow& row : rows) {
        std::string scenario;
        for (const Column* column : scenarioColumns) {
            scenario += column->Csv(row) + ',';
        }
        for (std::size_t window = 0; window < row.windows.size(); ++window) {
            const StudyRow::Window& figures = row.windows[window];
            out << scenario << row.cars << ',' << row.days << ',' << row.scenario.employees << ','
                << ReportFormat::HoursAndMinutes(figures.start) << ','
                << ReportFormat::HoursAndMinutes(figures.end) << ','
                << ReportFormat::Fixed(figures.arrivals) << ','
                << ReportFormat::Fixed(figures.delivered) << ','
                << ReportFormat::Fixed(figures.averageWait) << ','
                << ReportFormat::Fixed(figures.averageTimeToDestination) << ','
                << ReportFormat::Fixed(figures.longestGroundQueue) << '\n';
        }
    }
    out << std::flush;
}

}  // namespace elevator
