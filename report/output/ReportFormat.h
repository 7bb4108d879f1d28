#pragma once

#include <cstddef>
#include <optional>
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

    // Seconds since midnight as HH:MM:SS, or `none` when there is no time.
    static std::string ClockTime(const std::optional<double>& secondsSinceMidnight,
                                 const char* none);

    // Seconds since midnight as HH:MM.
    static std::string HoursAndMinutes(double secondsSinceMidnight);

    // `text` right-aligned (or left-aligned) in `width` characters; longer text is kept whole.
    static std::string Right(std::string_view text, std::size_t width);
    static std::string Left(std::string_view text, std::size_t width);
};

}  // namespace elevator
