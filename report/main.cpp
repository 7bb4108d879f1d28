// elevator-report: how many cars does the building need? Whole seeded days on a virtual
// clock, one row of figures per car count.

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "report/CarCountStudy.h"
#include "report/ReportOptions.h"
#include "report/ReportTable.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = elevator::ReportOptions::Parse(arguments);
    if (!parsed.options) {
        std::cerr << "elevator-report: " << parsed.error << " (see --help)\n";
        return 2;
    }
    const elevator::ReportOptions& options = *parsed.options;
    if (options.help) {
        std::cout << elevator::ReportOptions::Usage;
        return 0;
    }

    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const std::size_t totalDays = options.cars.size() * static_cast<std::size_t>(options.days);
    std::size_t daysDone = 0;
    const auto onDayDone = [&] {
        ++daysDone;
        if (showProgress) {
            std::cerr << "\rRunning day " << daysDone << " of " << totalDays << "..." << std::flush;
        }
    };
    std::vector<elevator::StudyRow> rows;
    for (const std::int64_t cars : options.cars) {
        rows.push_back(elevator::CarCountStudy::Run(cars, options.days, options.seed,
                                                    options.framesPerSecond, onDayDone));
    }
    if (showProgress) {
        std::cerr << "\r\x1b[K" << std::flush;
    }

    if (options.csv) {
        elevator::ReportTable::WriteCsv(std::cout, rows);
    } else {
        elevator::ReportTable::WriteTable(std::cout, rows);
    }
    return 0;
}
