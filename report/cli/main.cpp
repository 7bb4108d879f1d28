// elevator-report: how many cars does the building need? Whole seeded days on a virtual
// clock, one row of figures per car count, and on request the day per five minutes and a web
// page.

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "report/cli/ReportProgram.h"

int main(int argc, char** argv) {
    // A closed standard output is refused before a file asked for could take its descriptor.
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::cerr << "elevator-report: standard output could not be written: it is closed\n";
        return 1;
    }
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return elevator::ReportProgram::Run(arguments, std::cout, std::cerr,
                                        isatty(STDERR_FILENO) == 1);
}
