#include "platform/FailureText.h"

#include <system_error>

namespace elevator {

std::string FailureText(std::string_view name, std::string_view done, int error) {
    std::string text = std::string(name) + " could not be " + std::string(done);
    if (error != 0) {
        text += ": " + std::generic_category().message(error);
    }
    return text;
}

}  // namespace elevator
