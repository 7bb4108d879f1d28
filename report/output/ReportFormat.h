#pragma once

#include <optional>
#include <string>

namespace elevator {

// How the report words its figures, in the tables, the CSV files and the page alike.
class ReportFormat {
  public:
    // One decimal.
    static std::string Fixed(double value);
    // One decimal, or `none` when there is no figure.
    static std::string Fixed(const std::optional<double>& value, const char* none = "");

    // Seconds since midnight as HH:MM:SS, or `none` when there is no time.
    static std::string ClockTime(const std::optional<double>& secondsSinceMidnight,
                                 const char* none);

    // Seconds since midnight as HH:MM.
    static std::string HoursAndMinutes(double secondsSinceMidnight);
};

}  // namespace elevator
