#pragma once

#include <cstdint>
#include <string>

namespace elevator {

// A time of day in whole seconds since midnight as "HH:MM:SS", or "HH:MM" without the seconds:
// every field two digits, the hours counted modulo 24.
std::string ClockText(std::int64_t secondsSinceMidnight, bool withSeconds = true);

}  // namespace elevator
