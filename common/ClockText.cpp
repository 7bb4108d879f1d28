/*
 * Splits the seconds by integer division into padded fields, so 90061 gives 01:01:01, its 25 hours
 * wrapping to 1.
 */
#include "common/ClockText.h"

namespace elevator {

namespace {

// Expects 0 to 99; a longer number is written whole, not cut.
void AppendTwoDigits(std::string& text, std::int64_t value) {
    if (value < 10) {
        text += '0';
    }
    text += std::to_string(value);
}

}  // namespace

std::string ClockText(std::int64_t secondsSinceMidnight, bool withSeconds) {
    std::string text;
    AppendTwoDigits(text, secondsSinceMidnight / 60 / 60 % 24);
    text += ':';
    AppendTwoDigits(text, secondsSinceMidnight / 60 % 60);
    if (withSeconds) {
        text += ':';
        AppendTwoDigits(text, secondsSinceMidnight % 60);
    }
    return text;
}

}  // namespace elevator
