#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace elevator {

// elevator-report: parses the command line, runs the study on every core with its progress on
// the error stream, and writes the table or CSV to `out` and the series and page files asked
// for. Ctrl-C (SIGTERM, or any other signal that would end the process but a fault's) stops
// the run, its setup and the days under way included; what finished is still written, no
// temporary file is left behind, and the status is 128 plus the signal. A result that cannot be
// written, or memory that runs out, is said on `errors` (with what could not be held) and gives
// status 1; a bad command line, a plan beyond the limits among it (see PlanSize), status 2.
class ReportProgram {
  public:
    static int Run(std::span<const std::string_view> arguments, std::ostream& out,
                   std::ostream& errors, bool showProgress);
};

}  // namespace elevator
