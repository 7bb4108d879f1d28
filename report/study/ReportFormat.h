#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace elevator {

// How the report words its numbers, in the tables, the CSV files and the page alike: fixed
// decimals with a point whatever the locale, times of day on the clock.
class ReportFormat {
  public:
    static std::string Fixed(double value, int decimals = 1);
    // Or `none` when there is no figure.
    static std::string Fixed(const std::optional<double>& value, const char* none = "",
                             int decimals = 1);

    // A value given in single precision, with as few decimals as say it ("15", "7.5", "1.2").
    static std::string Decimal(float value);

    // Seconds since midnight as HH:MM:SS, or `none` when there is no time.
    static std::string ClockTime(const std::optional<double>& secondsSinceMidnight,
                                 const char* none);

    // Seconds since midnight as HH:MM.
    static std::string HoursAndMinutes(double secondsSinceMidnight);

    // Whole numbers as a short list, each run of consecutive ones as a range ("1-3,5,8").
    static std::string NumberList(std::span<const std::int64_t> numbers);

    // Whole numbers in order, each run of equal ones as the number and its count ("50x8,0"), as
    // ValueText::WholeSequence reads them.
    static std::string Sequence(std::span<const std::int64_t> numbers);

    // "1 day", "2 days".
    static std::string Count(std::int64_t count, std::string_view one, std::string_view many);

    // "from 1 to 50".
    static std::string Range(std::int64_t lowest, std::int64_t highest);

    // A spell of so many minutes, as a sentence says it: "half hour", "hour", "45-minute spell".
    static std::string Spell(std::int64_t minutes);

    // `text` broken into lines of at most `width` characters at its blanks (a word longer than
    // that stands on a line of its own), without a line end after the last.
    static std::string Wrapped(std::string_view text, std::size_t width);

    // `text` as one field of a CSV line: in double quotes, its own doubled, where it holds a
    // comma, a quote or a line end.
    static std::string CsvField(std::string_view text);

    // `text` right-aligned (or left-aligned) in `width` characters; longer text is kept whole.
    static std::string Right(std::string_view text, std::size_t width);
    static std::string Left(std::string_view text, std::size_t width);
};

}  // namespace elevator
