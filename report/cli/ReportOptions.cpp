#include "report/cli/ReportOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>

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

// "1-8", "1,2,4" or a mix, each count once, in the order first named.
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
            if (std::find(cars.begin(), cars.end(), count) == cars.end()) {
                cars.push_back(count);
            }
        }
        if (comma == std::string_view::npos) {
            return cars;
        }
        text.remove_prefix(comma + 1);
    }
}

// A number option's value, kept only when it parses within the option's range.
template <typename Number>
bool ReadNumber(std::string_view text, Number lowest, Number highest, Number& into) {
    const auto value = ParseNumber<Number>(text, lowest, highest);
    if (value) {
        into = *value;
    }
    return value.has_value();
}

std::string Range(std::int64_t lowest, std::int64_t highest) {
    return "from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

// An option that takes a value: how to read it into the options (false for a value it does
// not take), and what it takes, for the message.
struct ValueOption {
    std::string_view name;
    std::function<bool(std::string_view value, ReportOptions& options)> read;
    std::string wanted;
};

template <typename Number>
ValueOption NumberOption(std::string_view name, Number lowest, Number highest,
                         Number ReportOptions::*member) {
    return {name,
            [lowest, highest, member](std::string_view value, ReportOptions& into) {
                return ReadNumber(value, lowest, highest, into.*member);
            },
            "a whole number " +
                Range(static_cast<std::int64_t>(lowest), static_cast<std::int64_t>(highest))};
}

ValueOption FileOption(std::string_view name, std::optional<std::string> ReportOptions::*member) {
    return {name,
            [member](std::string_view value, ReportOptions& into) {
                into.*member = std::string(value);
                return !value.empty();
            },
            "a file name"};
}

const std::vector<ValueOption>& ValueOptions() {
    static const std::vector<ValueOption> options = {
        {"--cars",
         [](std::string_view value, ReportOptions& into) {
             auto cars = ParseCarList(value);
             if (cars) {
                 into.cars = std::move(*cars);
             }
             return cars.has_value();
         },
         "car counts " + Range(0, CarCountPrompt::MaxCars) + " such as 1-8 or 1,2,4"},
        NumberOption("--days", 1, ReportOptions::MaxDays, &ReportOptions::days),
        NumberOption("--seed", std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
                     &ReportOptions::seed),
        NumberOption("--jobs", 1U, ReportOptions::MaxJobs, &ReportOptions::jobs),
        NumberOption("--employees", std::int64_t{0}, ReportOptions::MaxEmployees,
                     &ReportOptions::employees),
        FileOption("--series", &ReportOptions::seriesFile),
        FileOption("--html", &ReportOptions::htmlFile),
        NumberOption("--fps", 1, static_cast<int>(Simulation::MaxFramesPerSecond),
                     &ReportOptions::framesPerSecond),
    };
    return options;
}

// The options that take no value.
struct Flag {
    std::string_view name;
    bool ReportOptions::*member;
};

constexpr Flag Flags[] = {{"--csv", &ReportOptions::csv},
                          {"--wide", &ReportOptions::wide},
                          {"--help", &ReportOptions::help}};

ParsedReportOptions Failure(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

unsigned ReportOptions::DefaultJobs() { return std::max(std::thread::hardware_concurrency(), 1U); }

std::string ReportOptions::Usage() {
    const auto option = [](std::string_view name, const std::string& text) {
        std::string line = "  " + std::string(name);
        line.resize(18, ' ');
        return line + text + "\n";
    };
    return "Usage: elevator-report [--cars LIST] [--days N] [--seed N] [--employees N]\n"
           "         [--fps N] [--jobs N] [--csv | --wide] [--series FILE] [--html FILE]\n"
           "Runs whole simulated days on a virtual clock and prints, for each number of\n"
           "cars, the trip figures averaged over the days, with their 95 % confidence.\n" +
           option("--cars LIST", "car counts " + Range(0, CarCountPrompt::MaxCars) +
                                     ", such as 1-8 or 1,2,4 (default 1-8)") +
           option("--days N", "seeded days per car count, " + Range(1, MaxDays) + " (default 10)") +
           option("--seed N", "seed of the first day; day k uses seed + k (default 1)") +
           option("--employees N", "employees in the morning rush, " + Range(0, MaxEmployees) +
                                       " (default " + std::to_string(DefaultScenario().employees) +
                                       ")") +
           option("--fps N", "frames per real second the virtual clock gives, " +
                                 Range(1, Simulation::MaxFramesPerSecond)) +
           option("", "(default " + std::to_string(Simulation::MaxFramesPerSecond) +
                          ", the program's own pace)") +
           option("--jobs N",
                  "days run side by side, " + Range(1, MaxJobs) + " (default: one per") +
           option("", "hardware thread); the figures do not depend on it") +
           option("--csv", "comma-separated values instead of a table") +
           option("--wide", "a table of every figure, wider than 80 columns") +
           option("--series FILE", "the day per five minutes of each car count, as CSV") +
           option("--html FILE", "a self-contained web page of the table and charts") +
           option("--help", "this text");
}

ParsedReportOptions ReportOptions::Parse(std::span<const std::string_view> arguments) {
    ReportOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const auto flag = std::find_if(std::begin(Flags), std::end(Flags),
                                       [name](const Flag& f) { return f.name == name; });
        if (flag != std::end(Flags)) {
            if (value) {
                return Failure(std::string(name) + " takes no value");
            }
            options.*(flag->member) = true;
            continue;
        }
        const auto& valueOptions = ValueOptions();
        const auto option = std::find_if(valueOptions.begin(), valueOptions.end(),
                                         [name](const ValueOption& o) { return o.name == name; });
        if (option == valueOptions.end()) {
            return Failure("unknown option '" + std::string(arguments[i]) + "'");
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                return Failure(std::string(name) + " needs a value");
            }
            value = arguments[++i];
        }
        if (!option->read(*value, options)) {
            return Failure(std::string(name) + " needs " + option->wanted + ", not '" +
                           std::string(*value) + "'");
        }
    }
    return {options, {}};
}

}  // namespace elevator
