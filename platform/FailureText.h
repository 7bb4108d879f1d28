#pragma once

#include <string>
#include <string_view>

namespace elevator {

// "<name> could not be <done>: <reason>", where the reason is the text of `error` (an errno
// value) and is left out when there is none (0).
std::string FailureText(std::string_view name, std::string_view done, int error);

}  // namespace elevator
