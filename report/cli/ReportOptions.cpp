#include "report/cli/ReportOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

#include "report/output/ReportFormat.h"
#include "sim/CarCountPrompt.h"

namespace elevator {

namespace {

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || next != end || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// "1-8", "1,2,4" or a mix, in any order and with repeats: each count once, ascending.
std::optional<std::vector<std::int64_t>> ParseCarList(std::string_view text) {
    std::vector<std::int64_t> cars;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first =
            ParseNumber<std::int64_t>(item.substr(0, dash), 0, CarCountPrompt::MaxCars);
        auto last = first;
        if (dash != std::string_view::npos) {
            last = ParseNumber<std::int64_t>(item.substr(dash + 1), 0, CarCountPrompt::MaxCars);
        }
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        for (std::int64_t count = *first; count <= *last; ++count) {
            cars.push_back(count);
        }
        if (comma == std::string_view::npos) {
            std::sort(cars.begin(), cars.end());
            cars.erase(std::unique(cars.begin(), cars.end()), cars.end());
            return cars;
        }
        text.remove_prefix(comma + 1);
    }
}

// The help's options take this much room, their texts the rest of 80 columns.
constexpr std::size_t HelpNameWidth = 26;
constexpr std::size_t HelpTextWidth = 80 - HelpNameWidth;

// An option's text in lines of at most HelpTextWidth; CLI11 sets the lines after the first
// below it.
std::string Wrapped(const std::string& text) { return ReportFormat::Wrapped(text, HelpTextWidth); }

std::string Range(std::int64_t lowest, std::int64_t highest) {
    return "from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

// An option that takes a value: its name, what its value stands for and what it does (for the
// help), how to read the value into the options (false for a value it does not take), and what
// it takes (for the message).
struct ValueOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<bool(std::string_view value, ReportOptions& options)> read;
    std::string wanted;
};

template <typename Number>
ValueOption NumberOption(std::string name, std::string help, Number lowest, Number highest,
                         Number ReportOptions::*member) {
    return {std::move(name), "N", std::move(help),
            [lowest, highest, member](std::string_view value, ReportOptions& into) {
                const auto number = ParseNumber<Number>(value, lowest, highest);
                if (number) {
                    into.*member = *number;
                }
                return number.has_value();
            },
            "a whole number " +
                Range(static_cast<std::int64_t>(lowest), static_cast<std::int64_t>(highest))};
}

// A value in seconds or per cent, decimals allowed.
ValueOption DecimalOption(std::string name, std::string valueName, std::string help, double lowest,
                          double highest, double Criteria::*member) {
    return {
        std::move(name), std::move(valueName), std::move(help),
        [lowest, highest, member](std::string_view value, ReportOptions& into) {
            const auto number = ParseNumber<double>(value, lowest, highest);
            if (number) {
                into.criteria.*member = *number;
            }
            return number.has_value();
        },
        "a number " + ReportFormat::Fixed(lowest, 0) + " to " + ReportFormat::Fixed(highest, 0)};
}

ValueOption FileOption(std::string name, std::string help,
                       std::optional<std::string> ReportOptions::*member) {
    return {std::move(name), "FILE", std::move(help),
            [member](std::string_view value, ReportOptions& into) {
                into.*member = std::string(value);
                return !value.empty();
            },
            "a file name"};
}

const std::vector<ValueOption>& ValueOptions() {
    const ReportOptions defaults;
    static const std::vector<ValueOption> options = {
        {"--cars", "LIST",
         "car counts, " + Range(0, CarCountPrompt::MaxCars) +
             ", such as 1-8 or 1,2,4 (default "
             "1-8)",
         [](std::string_view value, ReportOptions& into) {
             auto cars = ParseCarList(value);
             if (cars) {
                 into.cars = std::move(*cars);
             }
             return cars.has_value();
         },
         "car counts " + Range(0, CarCountPrompt::MaxCars) + " such as 1-8 or 1,2,4"},
        NumberOption("--days",
                     "seeded days per car count, " + Range(1, ReportOptions::MaxDays) +
                         " (default " + std::to_string(defaults.days) + ")",
                     1, ReportOptions::MaxDays, &ReportOptions::days),
        NumberOption("--seed",
                     "seed of the first day; day k uses seed + k (default " +
                         std::to_string(defaults.seed) + ")",
                     std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
                     &ReportOptions::seed),
        NumberOption("--employees",
                     "employees in the morning rush, " + Range(0, ReportOptions::MaxEmployees) +
                         " (default " + std::to_string(defaults.employees) + ")",
                     std::int64_t{0}, ReportOptions::MaxEmployees, &ReportOptions::employees),
        NumberOption("--fps",
                     "frames per real second the virtual clock gives, " +
                         Range(1, MaxFramesPerSecond) + " (default " +
                         std::to_string(MaxFramesPerSecond) +
                         ", the program's own pace); each passenger takes one frame to get in "
                         "or out, so the rate changes the figures",
                     1, MaxFramesPerSecond, &ReportOptions::framesPerSecond),
        NumberOption("--jobs",
                     "days run side by side, " + Range(1, ReportOptions::MaxJobs) +
                         " (default: one per hardware thread); the figures do not depend on it",
                     1U, ReportOptions::MaxJobs, &ReportOptions::jobs),
        DecimalOption("--target-wait", "S",
                      "the morning up-peak's average wait to meet, in seconds (default " +
                          ReportFormat::Fixed(defaults.criteria.averageWait, 0) + ")",
                      0.0, 36000.0, &Criteria::averageWait),
        DecimalOption("--target-time-to-destination", "S",
                      "its average time from calling a car to arriving, in seconds (default " +
                          ReportFormat::Fixed(defaults.criteria.timeToDestination, 0) + ")",
                      0.0, 36000.0, &Criteria::timeToDestination),
        DecimalOption("--target-handling", "PCT",
                      "the share of the employees the cars must carry in five minutes, in % "
                      "(default " +
                          ReportFormat::Fixed(defaults.criteria.handlingPercent, 0) + ")",
                      0.0, 100.0, &Criteria::handlingPercent),
        FileOption("--series", "the day per five minutes of each car count, as CSV",
                   &ReportOptions::seriesFile),
        FileOption("--html", "a self-contained web page of the table and charts",
                   &ReportOptions::htmlFile),
    };
    return options;
}

// The options that take no value.
struct Flag {
    const char* name;
    const char* help;
    bool ReportOptions::*member;
};

constexpr Flag Flags[] = {
    {"--csv", "comma-separated values instead of a table", &ReportOptions::csv},
    {"--wide", "a table of every figure, wider than 80 columns", &ReportOptions::wide},
};

// The command line as CLI11 reads it: each value option into its text in `values`, each flag
// into `options`; the values are read and checked afterwards, with the option's own message.
std::unique_ptr<CLI::App> CommandLine(std::vector<std::string>& values, ReportOptions& options) {
    auto app = std::make_unique<CLI::App>(
        "Runs whole simulated days on a virtual clock and prints, for each number of\n"
        "cars, the trip figures averaged over the days, with their 95 % confidence.\n"
        "The same options give the same figures whatever the number of jobs.",
        "elevator-report");
    app->set_help_flag("--help", "this text");
    app->get_formatter()->column_width(HelpNameWidth);
    // Anything else is left over, and refused by name.
    app->allow_extras();
    const auto& valueOptions = ValueOptions();
    values.assign(valueOptions.size(), {});
    for (std::size_t i = 0; i < valueOptions.size(); ++i) {
        app->add_option(valueOptions[i].name, values[i], Wrapped(valueOptions[i].help))
            ->type_name(valueOptions[i].valueName)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    std::vector<CLI::Option*> flags;
    for (const Flag& flag : Flags) {
        flags.push_back(app->add_flag(flag.name, options.*(flag.member), Wrapped(flag.help))
                            ->disable_flag_override());
    }
    flags[0]->excludes(flags[1]);
    return app;
}

ParsedReportOptions Failure(std::string message) { return {std::nullopt, std::move(message)}; }

// The option CLI11 names in an argument mismatch ("--days: 1 required N missing", "csv was
// given a disallowed flag override"), and whether it was given a value it does not take.
std::pair<std::string, bool> MismatchOf(const std::string& message) {
    const std::string overridden = " was given a disallowed flag override";
    if (message.ends_with(overridden)) {
        return {"--" + message.substr(0, message.size() - overridden.size()), true};
    }
    return {message.substr(0, message.find(':')), false};
}

}  // namespace

unsigned ReportOptions::DefaultJobs() { return std::max(std::thread::hardware_concurrency(), 1U); }

std::string ReportOptions::Usage() {
    std::vector<std::string> values;
    ReportOptions options;
    return CommandLine(values, options)->help();
}

ParsedReportOptions ReportOptions::Parse(std::span<const std::string_view> arguments) {
    ReportOptions options;
    std::vector<std::string> values;
    const auto app = CommandLine(values, options);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        options.help = true;
        return {options, {}};
    } catch (const CLI::ArgumentMismatch& error) {
        // An option without its value, or a flag given one.
        const auto [name, value] = MismatchOf(error.what());
        return Failure(name + (value ? " takes no value" : " needs a value"));
    } catch (const CLI::ParseError& error) {
        return Failure(error.what());
    }
    if (const auto extras = app->remaining(); !extras.empty()) {
        return Failure("unknown option '" + extras.front() + "'");
    }
    const auto& valueOptions = ValueOptions();
    for (std::size_t i = 0; i < valueOptions.size(); ++i) {
        const ValueOption& option = valueOptions[i];
        if (app->count(option.name) > 0 && !option.read(values[i], options)) {
            return Failure(option.name + " needs " + option.wanted + ", not '" + values[i] + "'");
        }
    }
    return {options, {}};
}

}  // namespace elevator
