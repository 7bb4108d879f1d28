#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace elevator {

// elevator-report: parses the command line, runs the study on every core with its progress on
// the error stream, and writes the table or CSV to `out` and the series and page files asked
// for. Ctrl-C (SIGTERM, or any other signal that would end the process but a fault's) stops
// the run between days; what finished is still written, no temporary file is left behind, and
// the status is 128 plus the signal. A result that cannot be written is said on `errors` and
// gives status 1; a bad command line status 2.
class ReportProgram {
  public:
    static int Run(std::span<const std::string_view> arguments, std::ostream& out,
                   std::ostream& errors, bool showProgress);
};

}  // namespace elevator
