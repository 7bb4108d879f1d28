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
    static constexpr std::int64_t MaxCapacity = 50;
    static constexpr double MaxSeconds = 120.0;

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
    // The car and the crowd: each list a dimension of the design grid.
    std::vector<std::int64_t> capacities = {DefaultScenario().carCapacity};
    std::vector<float> floorTimes = {DefaultScenario().floorTravelTime};
    float doorTime = DefaultScenario().doorTime;
    std::optional<float> transferTime = DefaultScenario().transferTime;
    std::vector<std::int64_t> employees = {DefaultScenario().employees};
    Scenario::Rush rush = DefaultScenario().rush;
    double steadyPercent = DefaultScenario().steadyPercent;
    // The building file the options were read from first, if any.
    std::optional<std::string> buildingFile;
    // What the morning up-peak must meet.
    Criteria criteria{};
    // Where the day per five minutes (CSV) and the web page go; none: not written.
    std::optional<std::string> seriesFile;
    std::optional<std::string> htmlFile;
    // Whether the page charts one day as it ran, and of how many cars (by default the fewest
    // that meet the criteria).
    bool replay = false;
    std::optional<std::int64_t> replayCars;
    bool csv = false;
    bool wide = false;
    bool help = false;

    // Every combination of the lists, capacities outermost and populations innermost.
    std::vector<Scenario> Scenarios() const;

    // `arguments` excludes the program name. Options take their value as the next argument
    // or after "="; given twice, the last counts. --csv and --wide exclude each other. A
    // building file's settings are read first, so that the command line overrides them.
    static struct ParsedReportOptions Parse(std::span<const std::string_view> arguments);
};

struct ParsedReportOptions {
    std::optional<ReportOptions> options;
    // Set when options is not: one line saying what was wrong.
    std::string error;
};

}  // namespace elevator
