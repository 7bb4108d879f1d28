#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Clock.h"
#include "common/Scenario.h"
#include "report/study/Criteria.h"

namespace elevator {

// The report tool's command line.
struct ReportOptions {
    static constexpr int MaxDays = 10000;
    static constexpr unsigned MaxJobs = 1024;
    static constexpr std::int64_t MaxEmployees = 10000;

    // The machine's hardware threads, or 1 if it does not say.
    static unsigned DefaultJobs();

    // What --help prints, made from the same definitions as the options.
    static std::string Usage();

    std::vector<std::int64_t> cars = {1, 2, 3, 4, 5, 6, 7, 8};
    int days = 10;
    std::uint32_t seed = 1;
    // The virtual clock gives at most the program's own pace.
    int framesPerSecond = MaxFramesPerSecond;
    unsigned jobs = DefaultJobs();
    std::int64_t employees = DefaultScenario().employees;
    // What the morning up-peak must meet.
    Criteria criteria{};
    // Where the day per five minutes (CSV) and the web page go; none: not written.
    std::optional<std::string> seriesFile;
    std::optional<std::string> htmlFile;
    bool csv = false;
    bool wide = false;
    bool help = false;

    // `arguments` excludes the program name. Options take their value as the next argument
    // or after "="; given twice, the last counts. --csv and --wide exclude each other.
    static struct ParsedReportOptions Parse(std::span<const std::string_view> arguments);
};

struct ParsedReportOptions {
    std::optional<ReportOptions> options;
    // Set when options is not: one line saying what was wrong.
    std::string error;
};

}  // namespace elevator
