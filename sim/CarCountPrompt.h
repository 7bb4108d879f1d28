#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace elevator {

class Screen;

// Asks for the number of elevator cars until a line starts with an acceptable whole number.
class CarCountPrompt {
  public:
    static constexpr const char* PromptText = "Please input number of elevators.";
    // The most cars a building may have, here and in the report tool.
    static constexpr std::int64_t MaxCars = 1000;
    static constexpr const char* NoCountMessage =
        "No number of elevators was given, so the day was not run.";
    // A longer line is refused as a whole, so that no cut gives another number; what is past
    // the limit is read and dropped, so no input can make memory grow.
    static constexpr std::size_t MaxLineLength = 4096;

    // The whole number that `line` starts with, read as a stream's integer extraction reads
    // it (leading blanks, an optional sign, digits; the rest of the line is ignored), if there
    // is one within the 64-bit range and no greater than MaxCars.
    static std::optional<std::int64_t> Parse(std::string_view line);

    // The answer to a line that does not parse.
    static std::string InvalidCountMessage();

    // Writes the prompt to `screen` and reads lines from `input` until one parses and is no
    // longer than MaxLineLength, answering each rejected line on `errors` (if any). None at end of
    // input, or once the screen has failed.
    static std::optional<std::int64_t> Ask(std::istream& input, Screen& screen,
                                           std::ostream* errors);
};

}  // namespace elevator
