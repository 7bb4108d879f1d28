#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Clock.h"
#include "report/study/CarCountStudy.h"
#include "report/study/Criteria.h"
#include "report/study/Design.h"

namespace elevator {

// The report tool's command line.
struct ReportOptions {
    static constexpr int MaxDays = 100000;
    static constexpr unsigned MaxJobs = 1024;

    // The machine's hardware threads, or 1 if it does not say.
    static unsigned DefaultJobs();

    // What --help prints, made from the same definitions as the options.
    static std::string Usage();

    int days = 10;
    // Rounds of days until every scenario's answer is decided, at most maxDays (--days auto).
    bool autoDays = false;
    int maxDays = 1000;
    // The share of its capacity a car carries in the round-trip calculation, in %.
    double designLoadPercent = 80.0;
    std::uint32_t seed = 1;
    // The virtual clock gives at most the program's own pace.
    int framesPerSecond = MaxFramesPerSecond;
    unsigned jobs = DefaultJobs();
    // What the days run, made of the values the inputs are given (see Axis): a grid of every
    // combination of their lists; the building file's named scenarios, the command line's
    // values applying to them all; or, with --sensitivity, one input at a time around the one
    // scenario given.
    Design design;
    // The building file the options were read from first, if any.
    std::optional<std::string> buildingFile;
    // Whether the building file defines periods of traffic, which only it can give again.
    bool periodsFromFile = false;
    // What the morning up-peak must meet: the guide's criteria, or targets of one's own.
    Criteria criteria = Criteria::Guide();
    // Where the day per five minutes (CSV), the web page and the comparisons (CSV) go; none:
    // not written.
    std::optional<std::string> seriesFile;
    std::optional<std::string> htmlFile;
    std::optional<std::string> comparisonsFile;
    // Whether the page charts one day as it ran, and of how many cars (by default the fewest
    // that meet the criteria).
    bool replay = false;
    std::optional<std::int64_t> replayCars;
    bool sensitivity = false;
    bool csv = false;
    bool wide = false;
    bool help = false;

    // The study these options ask for.
    CarCountStudy::Plan StudyPlan() const;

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
