#include "report/cli/ReportOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <type_traits>
#include <utility>

#include "report/cli/BuildingFile.h"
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
    // "nan" compares with nothing, and would pass the range.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// Each value once, ascending.
template <typename Number>
std::vector<Number> Ascending(std::vector<Number> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The comma-separated items of `text`, none of them empty.
std::optional<std::vector<std::string_view>> Items(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (items.back().empty()) {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            return items;
        }
        text.remove_prefix(comma + 1);
    }
}

// "1-8", "1,2,4" or a mix, in any order and with repeats; ranges only where `ranges`.
std::optional<std::vector<std::int64_t>> ParseWholeList(std::string_view text, std::int64_t lowest,
                                                        std::int64_t highest, bool ranges) {
    const auto items = Items(text);
    if (!items) {
        return std::nullopt;
    }
    std::vector<std::int64_t> numbers;
    for (const std::string_view item : *items) {
        const std::size_t dash = ranges ? item.find('-') : std::string_view::npos;
        const auto first = ParseNumber<std::int64_t>(item.substr(0, dash), lowest, highest);
        auto last = first;
        if (dash != std::string_view::npos) {
            last = ParseNumber<std::int64_t>(item.substr(dash + 1), lowest, highest);
        }
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        for (std::int64_t number = *first; number <= *last; ++number) {
            numbers.push_back(number);
        }
    }
    return Ascending(std::move(numbers));
}

// "10,15" or "7.5": seconds, decimals allowed.
std::optional<std::vector<float>> ParseDecimalList(std::string_view text, double lowest,
                                                   double highest) {
    const auto items = Items(text);
    if (!items) {
        return std::nullopt;
    }
    std::vector<float> numbers;
    for (const std::string_view item : *items) {
        const auto number = ParseNumber<double>(item, lowest, highest);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(static_cast<float>(*number));
    }
    return Ascending(std::move(numbers));
}

// Seconds above zero, at most `highest`.
std::optional<float> ParsePositiveSeconds(std::string_view text, double highest) {
    const auto number = ParseNumber<double>(text, 0.0, highest);
    if (!number || *number <= 0.0) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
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
    // What a building file may give it under its name without the dashes (none: it is not a
    // key of the file), and those kinds in words.
    unsigned fileKinds = 0;
    std::string fileWanted{};
    // Whether it may stand without its value (which is then read as empty).
    bool valueOptional = false;
};

constexpr unsigned WholeNumbers = BuildingFile::WholeNumber | BuildingFile::Numbers;
constexpr unsigned Decimals = BuildingFile::WholeNumber | BuildingFile::Decimal;
constexpr unsigned DecimalLists = Decimals | BuildingFile::Numbers;

// An option of the building file: which kinds of value it takes there.
ValueOption InFile(ValueOption option, unsigned kinds, std::string inWords) {
    option.fileKinds = kinds;
    option.fileWanted = std::move(inWords);
    return option;
}

// A list of whole numbers from `lowest` to `highest`, ranges too where `ranges`.
ValueOption WholeListOption(std::string name, std::string help, std::int64_t lowest,
                            std::int64_t highest, bool ranges,
                            std::vector<std::int64_t> ReportOptions::*member, std::string what,
                            std::string examples) {
    return {std::move(name),
            "LIST",
            std::move(help),
            [lowest, highest, ranges, member](std::string_view value, ReportOptions& into) {
                auto numbers = ParseWholeList(value, lowest, highest, ranges);
                if (numbers) {
                    into.*member = std::move(*numbers);
                }
                return numbers.has_value();
            },
            std::move(what) + " " + Range(lowest, highest) + " such as " + std::move(examples),
            WholeNumbers | (ranges ? unsigned{BuildingFile::Text} : 0U),
            ranges ? "a whole number, a list of them or a text such as \"1-8\""
                   : "a whole number or a list of them"};
}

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

// A criterion's target, in seconds or per cent, decimals allowed; a key of the building file too.
ValueOption DecimalOption(std::string name, std::string valueName, std::string help, double lowest,
                          double highest, double Criteria::*member) {
    return InFile(
        {std::move(name), std::move(valueName), std::move(help),
         [lowest, highest, member](std::string_view value, ReportOptions& into) {
             const auto number = ParseNumber<double>(value, lowest, highest);
             if (number) {
                 into.criteria.*member = *number;
             }
             return number.has_value();
         },
         "a number " + ReportFormat::Fixed(lowest, 0) + " to " + ReportFormat::Fixed(highest, 0)},
        Decimals, "a number");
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

// "peaked", or "steady:P" for P % of the employees every five minutes.
bool ReadRush(std::string_view value, ReportOptions& into) {
    if (value == "peaked") {
        into.rush = Scenario::Rush::Peaked;
        return true;
    }
    constexpr std::string_view Steady = "steady:";
    if (!value.starts_with(Steady)) {
        return false;
    }
    const auto percent = ParseNumber<double>(value.substr(Steady.size()), 0.0, 100.0);
    if (!percent || *percent <= 0.0) {
        return false;
    }
    into.rush = Scenario::Rush::Steady;
    into.steadyPercent = *percent;
    return true;
}

const std::vector<ValueOption>& ValueOptions() {
    const ReportOptions defaults;
    const Scenario program = DefaultScenario();
    const std::string seconds = Range(1, static_cast<std::int64_t>(ReportOptions::MaxSeconds));
    static const std::vector<ValueOption> options = {
        WholeListOption("--cars",
                        "car counts, " + Range(0, CarCountPrompt::MaxCars) +
                            ", such as 1-8 or 1,2,4 (default 1-8)",
                        0, CarCountPrompt::MaxCars, true, &ReportOptions::cars, "car counts",
                        "1-8 or 1,2,4"),
        NumberOption("--days",
                     "seeded days per car count, " + Range(1, ReportOptions::MaxDays) +
                         " (default " + std::to_string(defaults.days) + ")",
                     1, ReportOptions::MaxDays, &ReportOptions::days),
        NumberOption("--seed",
                     "seed of the first day; day k uses seed + k (default " +
                         std::to_string(defaults.seed) + ")",
                     std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
                     &ReportOptions::seed),
        NumberOption("--fps",
                     "frames per real second the virtual clock gives, " +
                         Range(1, MaxFramesPerSecond) + " (default " +
                         std::to_string(MaxFramesPerSecond) +
                         ", the program's own pace); without --transfer-time each passenger "
                         "takes one frame to get in or out, so the rate changes the figures",
                     1, MaxFramesPerSecond, &ReportOptions::framesPerSecond),
        NumberOption("--jobs",
                     "days run side by side, " + Range(1, ReportOptions::MaxJobs) +
                         " (default: one per hardware thread); the figures do not depend on it",
                     1U, ReportOptions::MaxJobs, &ReportOptions::jobs),
        WholeListOption("--capacity",
                        "passengers per car, " + Range(1, ReportOptions::MaxCapacity) +
                            ", such as 8,13,16 or 4-20 (default " +
                            std::to_string(program.carCapacity) + ")",
                        1, ReportOptions::MaxCapacity, true, &ReportOptions::capacities,
                        "passenger counts", "8,13,16 or 4-20"),
        InFile({"--floor-time", "LIST",
                "simulated seconds from one floor to the next, " + seconds +
                    ", decimals allowed, such as 10,15 (default " +
                    ReportFormat::Decimal(program.floorTravelTime) + ")",
                [](std::string_view value, ReportOptions& into) {
                    auto times = ParseDecimalList(value, 1.0, ReportOptions::MaxSeconds);
                    if (times) {
                        into.floorTimes = std::move(*times);
                    }
                    return times.has_value();
                },
                "seconds " + seconds + " such as 15 or 10,7.5"},
               DecimalLists, "a number or a list of them"),
        InFile({"--door-time", "S",
                "seconds the doors take at each stop, half opening before the first passenger "
                "moves and half closing after the last, from 0 to " +
                    ReportFormat::Fixed(ReportOptions::MaxSeconds, 0) + " (default " +
                    ReportFormat::Decimal(program.doorTime) + ")",
                [](std::string_view value, ReportOptions& into) {
                    const auto time = ParseNumber<double>(value, 0.0, ReportOptions::MaxSeconds);
                    if (time) {
                        into.doorTime = static_cast<float>(*time);
                    }
                    return time.has_value();
                },
                "seconds from 0 to " + ReportFormat::Fixed(ReportOptions::MaxSeconds, 0)},
               Decimals, "a number"),
        InFile({"--transfer-time", "S",
                "seconds one passenger takes to get in or out, above 0 and at most " +
                    ReportFormat::Fixed(ReportOptions::MaxSeconds, 0) +
                    " (default: one frame); given, --fps no longer changes it",
                [](std::string_view value, ReportOptions& into) {
                    const auto time = ParsePositiveSeconds(value, ReportOptions::MaxSeconds);
                    if (time) {
                        into.transferTime = *time;
                    }
                    return time.has_value();
                },
                "seconds above 0, at most " + ReportFormat::Fixed(ReportOptions::MaxSeconds, 0)},
               Decimals, "a number"),
        WholeListOption("--employees",
                        "employees in the morning rush, " + Range(0, ReportOptions::MaxEmployees) +
                            ", such as 200,400,800 (default " + std::to_string(program.employees) +
                            ")",
                        0, ReportOptions::MaxEmployees, false, &ReportOptions::employees,
                        "populations", "400 or 200,400,800"),
        InFile({"--rush", "PROFILE",
                "how the employees come from " + ReportFormat::HoursAndMinutes(program.rushStart) +
                    ": peaked (default, a Poisson-shaped half hour) or steady:P, P % of them "
                    "every five minutes until all have come (design guides assume 12 to 15)",
                ReadRush, "peaked or steady:P with P above 0, at most 100"},
               BuildingFile::Text, "a text such as \"steady:12\""),
        {"--building", "FILE",
         "a TOML file of the building and its crowd, with the keys cars, capacity, floor-time, "
         "door-time, transfer-time, employees, rush and the three targets; the command line "
         "overrides it",
         [](std::string_view value, ReportOptions& into) {
             into.buildingFile = std::string(value);
             return !value.empty();
         },
         "a file name"},
        DecimalOption("--target-wait", "S",
                      "the morning up-peak's average wait to meet, in seconds (default " +
                          ReportFormat::Fixed(defaults.criteria.averageWait, 0) + ")",
                      0.0, 36000.0, &Criteria::averageWait),
        DecimalOption("--target-time-to-destination", "S",
                      "its average time from calling a car to arriving, in seconds "
                      "(default " +
                          ReportFormat::Fixed(defaults.criteria.timeToDestination, 0) + ")",
                      0.0, 36000.0, &Criteria::timeToDestination),
        DecimalOption("--target-handling", "PCT",
                      "the share of the employees the cars must carry in five minutes, in "
                      "% (default " +
                          ReportFormat::Fixed(defaults.criteria.handlingPercent, 0) + ")",
                      0.0, 100.0, &Criteria::handlingPercent),
        FileOption("--series", "the day per five minutes of each car count, as CSV",
                   &ReportOptions::seriesFile),
        FileOption("--html", "a self-contained web page of the table and charts",
                   &ReportOptions::htmlFile),
        {"--replay",
         "[N]",
         "the page charts one day from 07:25 to 08:30, each car's floor and the ground-floor "
         "queue: the first scenario's first day, of the fewest cars meeting the criteria or of "
         "N cars",
         [](std::string_view value, ReportOptions& into) {
             into.replay = true;
             if (value.empty()) {
                 return true;
             }
             const auto cars = ParseNumber<std::int64_t>(value, 1, CarCountPrompt::MaxCars);
             into.replayCars = cars;
             return cars.has_value();
         },
         "a car count " + Range(1, CarCountPrompt::MaxCars) + ", or no value",
         0,
         {},
         true},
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
        CLI::Option* option =
            app->add_option(valueOptions[i].name, values[i], Wrapped(valueOptions[i].help))
                ->type_name(valueOptions[i].valueName)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        if (valueOptions[i].valueOptional) {
            option->expected(0, 1);
        }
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

// Reads the file's settings into `options` as their options would; what was wrong, if anything.
std::optional<std::string> ReadBuildingFile(const std::string& path, ReportOptions& options) {
    const BuildingFile::Read file = BuildingFile::From(path);
    if (!file.error.empty()) {
        return file.error;
    }
    const auto& valueOptions = ValueOptions();
    for (const BuildingFile::Setting& setting : file.settings) {
        const std::string where = path + ":" + std::to_string(setting.line) + ": ";
        const auto option = std::find_if(
            valueOptions.begin(), valueOptions.end(), [&setting](const ValueOption& each) {
                return each.fileKinds != 0 && each.name == "--" + setting.key;
            });
        if (option == valueOptions.end()) {
            return where + "unknown key '" + setting.key + "'";
        }
        if ((option->fileKinds & setting.kind) == 0) {
            return where + setting.key + " takes " + option->fileWanted;
        }
        if (!option->read(setting.value, options)) {
            return where + setting.key + " needs " + option->wanted + ", not '" + setting.value +
                   "'";
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Scenario> ReportOptions::Scenarios() const {
    std::vector<Scenario> scenarios;
    for (const std::int64_t capacity : capacities) {
        for (const float floorTime : floorTimes) {
            for (const std::int64_t population : employees) {
                Scenario scenario = DefaultScenario();
                scenario.carCapacity = capacity;
                scenario.floorTravelTime = floorTime;
                scenario.doorTime = doorTime;
                scenario.transferTime = transferTime;
                scenario.employees = population;
                scenario.rush = rush;
                scenario.steadyPercent = steadyPercent;
                scenarios.push_back(scenario);
            }
        }
    }
    return scenarios;
}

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
    const auto given = [&app](const ValueOption& option) { return app->count(option.name) > 0; };
    // The building file first, so that the command line overrides it.
    for (std::size_t i = 0; i < valueOptions.size(); ++i) {
        if (valueOptions[i].name == "--building" && given(valueOptions[i])) {
            if (!valueOptions[i].read(values[i], options)) {
                return Failure("--building needs a file name");
            }
            if (auto error = ReadBuildingFile(values[i], options)) {
                return Failure(std::move(*error));
            }
        }
    }
    for (std::size_t i = 0; i < valueOptions.size(); ++i) {
        const ValueOption& option = valueOptions[i];
        if (given(option) && !option.read(values[i], options)) {
            return Failure(option.name + " needs " + option.wanted + ", not '" + values[i] + "'");
        }
    }
    if (options.replay && !options.htmlFile) {
        return Failure("--replay draws a chart on the page: give --html too");
    }
    return {options, {}};
}

}  // namespace elevator
