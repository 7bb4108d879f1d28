/*
 * Asks for a car count and keeps asking until it has a usable answer, the input ends or the screen
 * fails. Ask writes the prompt, takes one line through ReadBoundedLine and hands it to Parse; a
 * line that is too long never reaches Parse. A refused line is answered on the error stream, if
 * there is one, and the prompt is written again.
 */
#include "sim/CarCountPrompt.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "sim/Screen.h"

namespace elevator {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class LineRead : std::uint8_t { Line, TooLong, EndOfInput };

// One line of `input` without its line end, at most MaxLineLength characters of it kept; a
// longer one is read to its end and said to be too long.
LineRead ReadBoundedLine(std::istream& input, std::string& line) {
    line.clear();
    bool readAny = false;
    bool tooLong = false;
    for (char c = 0; input.get(c);) {
        readAny = true;
        if (c == '\n') {
            break;
        }
        if (line.size() < CarCountPrompt::MaxLineLength) {
            line.push_back(c);
        } else {
            tooLong = true;
        }
    }
    // An empty line has still read its line end, and a last line without one has read its
    // characters, so both count as lines. Only a read that gets nothing at all is the end.
    if (!readAny) {
        return LineRead::EndOfInput;
    }
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

}  // namespace

std::optional<std::int64_t> CarCountPrompt::Parse(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) {
        ++start;
    }
    std::size_t digits = start;
    if (digits < line.size() && (line[digits] == '+' || line[digits] == '-')) {
        ++digits;
    }
    // There must be a digit right after the optional sign, so "", "-" and "+-5" are refused here.
    if (digits >= line.size() || !IsDigit(line[digits])) {
        return std::nullopt;
    }
    // from_chars takes a minus sign but not a plus sign.
    const std::size_t numberStart = line[start] == '+' ? digits : start;
    std::int64_t count = 0;
    const char* end = line.data() + line.size();
    const auto [next, error] = std::from_chars(line.data() + numberStart, end, count);
    // A number too large for 64 bits comes back as an error. There is no lower bound: "-3" is
    // accepted and returned as -3, while "1001" is refused.
    if (error != std::errc{} || count > MaxCars) {
        return std::nullopt;
    }
    return count;
}

std::string CarCountPrompt::InvalidCountMessage() {
    std::string message = "Please type a whole number of elevators, at most ";
    message += std::to_string(MaxCars);
    message += " (0 or less means none).";
    return message;
}

std::optional<std::int64_t> CarCountPrompt::Ask(std::istream& input, Screen& screen,
                                                std::ostream* errors) {
    std::string line;
    line.reserve(MaxLineLength);
    for (;;) {
        screen.Write(PromptText);
        // Checked before reading, so no line is taken from the input for a prompt that could not
        // be written.
        if (screen.GetFailure()) {
            return std::nullopt;
        }
        const LineRead read = ReadBoundedLine(input, line);
        if (read == LineRead::EndOfInput) {
            if (errors != nullptr) {
                *errors << NoCountMessage << std::endl;
            }
            return std::nullopt;
        }
        // A line that is too long falls through to the same answer as one that does not parse.
        if (read == LineRead::Line) {
            if (const auto count = Parse(line)) {
                return count;
            }
        }
        if (errors != nullptr) {
            *errors << InvalidCountMessage() << std::endl;
        }
    }
}

}  // namespace elevator
