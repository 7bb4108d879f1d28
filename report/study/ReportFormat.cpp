/*
 * Turns figures, times, lists and texts into the strings the report shows. The functions share no
 * state and return new strings, so they can be called in any order. NumberList and Sequence both
 * hand their numbers to JoinedRuns and differ only in what continues a run and how a finished run
 * is written.
 */
#include "report/study/ReportFormat.h"

#include <fmt/format.h>

#include <cstdint>

#include "common/ClockText.h"

namespace elevator {

namespace {

// The runs of `numbers` in which each number `follows` the one before, each as `run` writes it
// from its first and last numbers and its length, separated by commas.
template <typename Follows, typename Run>
std::string JoinedRuns(std::span<const std::int64_t> numbers, Follows follows, Run run) {
    // `first` marks where a run starts and `last` is pushed on while neighbours still follow each
    // other. For 1,2,3,5 with consecutive numbers, `run` is called with (1, 3, 3) and then (5, 5,
    // 1). No numbers give an empty string.
    std::string list;
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && follows(numbers[last], numbers[last + 1])) {
            ++last;
        }
        if (!list.empty()) {
            list += ',';
        }
        list += run(numbers[first], numbers[last], last - first + 1);
        first = last + 1;
    }
    return list;
}

}  // namespace

std::string ReportFormat::Fixed(double value, int decimals) {
    // The inner braces take `decimals` as the precision, so 7.5 with two decimals gives "7.50".
    return fmt::format("{:.{}f}", value, decimals);
}

std::string ReportFormat::Fixed(const std::optional<double>& value, const char* none,
                                int decimals) {
    // A std::string is built from `none` where there is no value, so it must not be null then.
    return value ? Fixed(*value, decimals) : none;
}

// The value must stay a float here: as a double, 1.2 would be written 1.2000000476837158.
std::string ReportFormat::Decimal(float value) { return fmt::format("{}", value); }

std::string ReportFormat::ClockTime(const std::optional<double>& secondsSinceMidnight,
                                    const char* none) {
    // The cast cuts off the fraction of a second, so 59.9 counts as 59.
    return secondsSinceMidnight ? ClockText(static_cast<std::int64_t>(*secondsSinceMidnight))
                                : none;
}

std::string ReportFormat::HoursAndMinutes(double secondsSinceMidnight) {
    return ClockText(static_cast<std::int64_t>(secondsSinceMidnight), false);
}

std::string ReportFormat::NumberList(std::span<const std::int64_t> numbers) {
    return JoinedRuns(
        numbers, [](std::int64_t before, std::int64_t next) { return next == before + 1; },
        [](std::int64_t first, std::int64_t last, std::size_t) {
            // Two neighbours already make a range ("1-2"). A repeated or falling number starts a
            // new run, so 3,3 gives "3,3".
            return last > first ? std::to_string(first) + '-' + std::to_string(last)
                                : std::to_string(first);
        });
}

std::string ReportFormat::Sequence(std::span<const std::int64_t> numbers) {
    return JoinedRuns(
        numbers, [](std::int64_t before, std::int64_t next) { return next == before; },
        [](std::int64_t first, std::int64_t, std::size_t count) {
            // Only neighbours are counted together, which keeps the order: 7,7,0,7 gives
            // "7x2,0,7".
            return count > 1 ? std::to_string(first) + 'x' + std::to_string(count)
                             : std::to_string(first);
        });
}

std::string ReportFormat::Count(std::int64_t count, std::string_view one, std::string_view many) {
    // Only exactly 1 takes the singular; 0 takes `many`.
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string ReportFormat::Range(std::int64_t lowest, std::int64_t highest) {
    return "from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

std::string ReportFormat::Spell(std::int64_t minutes) {
    if (minutes == 30) {
        return "half hour";
    }
    if (minutes == 60) {
        return "hour";
    }
    return std::to_string(minutes) + "-minute spell";
}

std::string ReportFormat::Wrapped(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::size_t word = end - start;
        // The 1 is the blank before the word: at width 10, a line of 5 characters still takes a
        // word of 4 but not one of 5. Asking for a line already begun keeps an overlong first word
        // from leaving an empty line above it.
        if (lineLength > 0 && lineLength + 1 + word > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(text.substr(start, word));
        lineLength += word;
        // Steps over the blank; after the last word this passes the text's size and ends the loop.
        start = end + 1;
    }
    return wrapped;
}

std::string ReportFormat::CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        // The text a"b comes out as "a""b".
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::string ReportFormat::Right(std::string_view text, std::size_t width) {
    // The sizes are unsigned, so the comparison has to come before the subtraction, which would
    // otherwise wrap round to a huge width.
    return text.size() >= width ? std::string(text)
                                : std::string(width - text.size(), ' ') + std::string(text);
}

std::string ReportFormat::Left(std::string_view text, std::size_t width) {
    return text.size() >= width ? std::string(text)
                                : std::string(text) + std::string(width - text.size(), ' ');
}

}  // namespace elevator
