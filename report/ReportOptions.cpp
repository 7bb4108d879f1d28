/*
 * Turns the command-line arguments into a filled set of options or one line saying what was wrong.
 * Parse walks the arguments from left to right, splits off a value given after "=" or takes the
 * next argument, and hands it to ParseCarList or ParseNumber. Those two only report that a text is
 * unusable; Parse words the message through BadValue and Failure. The first fault ends the walk,
 * options not given keep their defaults, and a repeated option overwrites its earlier value.
 */
#include "report/ReportOptions.h"

#include <algorithm>
#include <charconv>

namespace elevator {

namespace {

// The whole text must be the number: from_chars skips no spaces, `next != end` refuses a rest as
// in "12x", and a value too large for the type comes back as an error.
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

// Counts keep the order of their first mention and repeats are dropped: "4,1-3,2" gives 4, 1, 2,
// 3.
std::optional<std::vector<std::int64_t>> ParseCarList(std::string_view text) {
    std::vector<std::int64_t> cars;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first =
            ParseNumber<std::int64_t>(item.substr(0, dash), 0, ReportOptions::MaxCars);
        auto last = first;
        if (dash != std::string_view::npos) {
            last = ParseNumber<std::int64_t>(item.substr(dash + 1), 0, ReportOptions::MaxCars);
        }
        // An empty item, as in "1,,2" or after a trailing comma, has already failed as a number; a
        // range that runs backwards, such as "8-1", fails here.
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

ParsedReportOptions Failure(std::string message) { return {std::nullopt, std::move(message)}; }

std::string BadValue(std::string_view option, std::string_view value, std::string_view wanted) {
    return std::string(option) + " needs " + std::string(wanted) + ", not '" + std::string(value) +
           "'";
}

}  // namespace

ParsedReportOptions ReportOptions::Parse(std::span<const std::string_view> arguments) {
    ReportOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            // "--days=" counts as a value, an empty one, so the next argument is not taken in its
            // place.
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--csv" || name == "--help") {
            if (value) {
                return Failure(std::string(name) + " takes no value");
            }
            (name == "--csv" ? options.csv : options.help) = true;
            continue;
        }
        // Refusing unknown names here lets the last branch below stand for --fps without a test.
        if (name != "--cars" && name != "--days" && name != "--seed" && name != "--fps") {
            return Failure("unknown option '" + std::string(arguments[i]) + "'");
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                return Failure(std::string(name) + " needs a value");
            }
            // The next argument is consumed whatever it looks like: "--days --csv" complains about
            // the value '--csv'.
            value = arguments[++i];
        }
        if (name == "--cars") {
            auto cars = ParseCarList(*value);
            if (!cars) {
                return Failure(
                    BadValue(name, *value, "car counts from 0 to 1000 such as 1-8 or 1,2,4"));
            }
            options.cars = std::move(*cars);
        } else if (name == "--days") {
            const auto days = ParseNumber<int>(*value, 1, MaxDays);
            if (!days) {
                return Failure(BadValue(name, *value, "a whole number from 1 to 10000"));
            }
            options.days = *days;
        } else if (name == "--seed") {
            const auto seed = ParseNumber<std::uint32_t>(*value, 0, UINT32_MAX);
            if (!seed) {
                return Failure(BadValue(name, *value, "a whole number from 0 to 4294967295"));
            }
            options.seed = *seed;
        } else {
            const auto framesPerSecond = ParseNumber<int>(*value, 1, MaxFramesPerSecond);
            if (!framesPerSecond) {
                return Failure(BadValue(name, *value, "a whole number from 1 to 60"));
            }
            options.framesPerSecond = *framesPerSecond;
        }
    }
    return {options, {}};
}

}  // namespace elevator
