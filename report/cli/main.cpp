// elevator-report: how many cars does the building need? Whole seeded days on a virtual
// clock, one row of figures per car count, and on request the day per five minutes and a web
// page.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/ConsoleBuffer.h"
#include "platform/SignalGuard.h"
#include "report/cli/ReportProgram.h"

int main(int argc, char** argv) {
    // A closed standard output is refused before a file asked for could take its descriptor.
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::cerr << "elevator-report: standard output could not be written: it is closed\n";
        return 1;
    }
    // A file over the shell's size limit fails its write ("File too large") instead of
    // killing the report; the other outputs are still written.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader that stops reading does not hold the report: a day-ending signal ends the write.
    elevator::ConsoleBuffer standardOutput(STDOUT_FILENO, elevator::SignalGuard::DayIsEnding);
    std::ostream out(&standardOutput);
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        return elevator::ReportProgram::Run(arguments, out, std::cerr, isatty(STDERR_FILENO) == 1);
    } catch (const std::exception& error) {
        std::cerr << "elevator-report: " << error.what() << '\n';
        return 1;
    }
}
