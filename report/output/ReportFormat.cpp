/*
 * Formats figures and times of day as text for the report. The calls are independent of each other
 * and keep no state; empty values become the caller's `none`.
 */
#include "report/output/ReportFormat.h"

#include <fmt/format.h>

#include <cstdint>

#include "common/ClockText.h"

namespace elevator {

std::string ReportFormat::Fixed(double value, int decimals) {
    // The second argument fills the inner braces as the number of decimals: 2.34 with 1 gives
    // "2.3".
    return fmt::format("{:.{}f}", value, decimals);
}

std::string ReportFormat::Fixed(const std::optional<double>& value, const char* none,
                                int decimals) {
    return value ? Fixed(*value, decimals) : none;
}

std::string ReportFormat::ClockTime(const std::optional<double>& secondsSinceMidnight,
                                    const char* none) {
    // Fractions of a second are cut off, not rounded, so 59.9 counts as 59 seconds.
    return secondsSinceMidnight ? ClockText(static_cast<std::int64_t>(*secondsSinceMidnight))
                                : none;
}

std::string ReportFormat::HoursAndMinutes(double secondsSinceMidnight) {
    return ClockText(static_cast<std::int64_t>(secondsSinceMidnight), false);
}

std::string ReportFormat::Right(std::string_view text, std::size_t width) {
    // Width is counted in bytes, so a character of two bytes in UTF-8 takes two places.
    return text.size() >= width ? std::string(text)
                                : std::string(width - text.size(), ' ') + std::string(text);
}

std::string ReportFormat::Left(std::string_view text, std::size_t width) {
    return text.size() >= width ? std::string(text)
                                : std::string(text) + std::string(width - text.size(), ' ');
}

}  // namespace elevator
