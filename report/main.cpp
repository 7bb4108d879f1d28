// elevator-report: how many cars does the building need? Whole seeded days on a virtual
// clock, one row of figures per car count.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "report/CarCountStudy.h"
#include "report/ReportOptions.h"
#include "report/ReportTable.h"

namespace {

// Writes the whole result to standard output at once; false, with a line on standard error,
// when it could not be written.
bool WriteResult(const std::string& text) {
    errno = 0;
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    if (std::cout) {
        return true;
    }
    std::cerr << "elevator-report: standard output could not be written";
    if (errno != 0) {
        std::cerr << ": " << std::generic_category().message(errno);
    }
    std::cerr << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe makes the write fail, to be reported, instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = elevator::ReportOptions::Parse(arguments);
    if (!parsed.options) {
        std::cerr << "elevator-report: " << parsed.error << " (see --help)\n";
        return 2;
    }
    const elevator::ReportOptions& options = *parsed.options;
    if (options.help) {
        return WriteResult(elevator::ReportOptions::Usage()) ? 0 : 1;
    }

    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const auto onProgress = [showProgress](std::size_t done, std::size_t total) {
        if (showProgress) {
            std::cerr << "\rRunning day " << done << " of " << total << "..." << std::flush;
        }
    };
    const std::vector<elevator::StudyRow> rows = elevator::CarCountStudy::Run(
        {options.cars, options.days, options.seed, options.framesPerSecond}, options.jobs,
        onProgress);
    if (showProgress) {
        std::cerr << "\r\x1b[K" << std::flush;
    }

    std::ostringstream result;
    if (options.csv) {
        elevator::ReportTable::WriteCsv(result, rows);
    } else {
        elevator::ReportTable::WriteTable(result, rows);
    }
    return WriteResult(result.str()) ? 0 : 1;
}
