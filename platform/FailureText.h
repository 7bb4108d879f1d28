#pragma once

#include <string>
#include <string_view>

namespace elevator {

// "<name> could not be <done>: <reason>", where the reason is the text of `error` (an errno
// value) and is left out when there is none (0).
std::string FailureText(std::string_view name, std::string_view done, int error);

// The same with the reason in words, for what no errno value names.
std::string FailureText(std::string_view name, std::string_view done, std::string_view reason);

}  // namespace elevator
