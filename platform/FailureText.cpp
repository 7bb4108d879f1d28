/*
 * Builds failure messages: the errno overload turns its number into words and passes them to the
 * other, which joins the parts.
 */
#include "platform/FailureText.h"

#include <system_error>

namespace elevator {

std::string FailureText(std::string_view name, std::string_view done, int error) {
    // Error 0 becomes an empty reason, which drops the colon too.
    return FailureText(name, done,
                       error != 0 ? std::generic_category().message(error) : std::string());
}

std::string FailureText(std::string_view name, std::string_view done, std::string_view reason) {
    std::string text = std::string(name) + " could not be " + std::string(done);
    if (!reason.empty()) {
        text += ": " + std::string(reason);
    }
    return text;
}

}  // namespace elevator
