#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elevator {

// The report tool's command line.
struct ReportOptions {
    static constexpr std::int64_t MaxCars = 1000;
    static constexpr int MaxDays = 10000;
    static constexpr int MaxFramesPerSecond = 60;
    static constexpr const char* Usage =
        "Usage: elevator-report [--cars LIST] [--days N] [--seed N] [--fps N] [--csv]\n"
        "Runs whole simulated days on a virtual clock and prints, for each number of cars,\n"
        "the trip figures averaged over the days.\n"
        "  --cars LIST  car counts: numbers and ranges such as 1-8 or 1,2,4 (default 1-8)\n"
        "  --days N     seeded days per car count, 1 to 10000 (default 10)\n"
        "  --seed N     seed of the first day; day k uses seed + k (default 1)\n"
        "  --fps N      frames per real second the clock emulates, 1 to 60 (default 60)\n"
        "  --csv        comma-separated values instead of a table\n"
        "  --help       this text\n";

    std::vector<std::int64_t> cars = {1, 2, 3, 4, 5, 6, 7, 8};
    int days = 10;
    std::uint32_t seed = 1;
    int framesPerSecond = 60;
    bool csv = false;
    bool help = false;

    // `arguments` excludes the program name. Options take their value as the next argument
    // or after "=".
    static struct ParsedReportOptions Parse(std::span<const std::string_view> arguments);
};

struct ParsedReportOptions {
    std::optional<ReportOptions> options;
    // Set when options is not: one line saying what was wrong.
    std::string error;
};

}  // namespace elevator
