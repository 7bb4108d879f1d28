#include "report/output/ReportFormat.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

namespace elevator {

std::string ReportFormat::Fixed(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

std::string ReportFormat::Fixed(const std::optional<double>& value, const char* none) {
    return value ? Fixed(*value) : none;
}

std::string ReportFormat::ClockTime(const std::optional<double>& secondsSinceMidnight,
                                    const char* none) {
    if (!secondsSinceMidnight) {
        return none;
    }
    const auto total = static_cast<std::int64_t>(*secondsSinceMidnight);
    std::ostringstream text;
    text << std::setfill('0') << std::setw(2) << total / 3600 << ':' << std::setw(2)
         << total / 60 % 60 << ':' << std::setw(2) << total % 60;
    return text.str();
}

std::string ReportFormat::HoursAndMinutes(double secondsSinceMidnight) {
    const auto total = static_cast<std::int64_t>(secondsSinceMidnight);
    std::ostringstream text;
    text << std::setfill('0') << std::setw(2) << total / 3600 << ':' << std::setw(2)
         << total / 60 % 60;
    return text.str();
}

}  // namespace elevator
