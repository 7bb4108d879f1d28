#include "report/output/SeriesCsv.h"

#include <ostream>

#include "report/output/ReportFormat.h"

namespace elevator {

void SeriesCsv::Write(std::ostream& out, std::span<const StudyRow> rows) {
    out << Header << '\n';
    for (const StudyRow& row : rows) {
        for (std::size_t window = 0; window < row.windows.size(); ++window) {
            const StudyRow::Window& figures = row.windows[window];
            out << row.cars << ',' << row.days << ',' << row.employees << ','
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
