#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace elevator {

// How the report reads the values it is given as text, on its command line or in a building
// file's texts: whole numbers and decimals with a point, lists of them separated by commas.
class ValueText {
  public:
    // A number from `lowest` to `highest`, the whole text of it; none otherwise ("nan" too).
    template <typename Number>
    static std::optional<Number> Read(std::string_view text, Number lowest, Number highest) {
        Number value{};
        const char* end = text.data() + text.size();
        const auto [next, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc{} || next != end || value < lowest ||
            value > highest) {
            return std::nullopt;
        }
        // "nan" compares with nothing, and would pass the range.
        if constexpr (std::is_floating_point_v<Number>) {
            if (!std::isfinite(value)) {
                return std::nullopt;
            }
        }
        return value;
    }

    // "1-8", "1,2,4" or a mix, in any order and with repeats; ranges only where `ranges`. Each
    // number once, ascending.
    static std::optional<std::vector<std::int64_t>> WholeList(std::string_view text,
                                                              std::int64_t lowest,
                                                              std::int64_t highest, bool ranges);

    // "50,50,0" or "50x2,0" (a number and how many times it comes, at least once): whole
    // numbers in the order given, at most `most` of them.
    static std::optional<std::vector<std::int64_t>> WholeSequence(std::string_view text,
                                                                  std::int64_t lowest,
                                                                  std::int64_t highest,
                                                                  std::size_t most);

    // "12:00" or "12:00:30": a time of day, in seconds since midnight.
    static std::optional<double> ClockTime(std::string_view text);

    // "up-peak,lunch": names of lower-case letters, digits and dashes, each once, in the order
    // given.
    static std::optional<std::vector<std::string>> Names(std::string_view text);

    // Whether `name` is such a name.
    static bool IsName(std::string_view name);

    // "10,15" or "7.5": decimals allowed, each once, ascending.
    static std::optional<std::vector<double>> DecimalList(std::string_view text, double lowest,
                                                          double highest);

    // A value as a one-line message quotes it: whole up to MostShownCharacters characters, else
    // cut there with "..." after it; a control character (a line end, a tab) shows as '?'.
    static constexpr std::size_t MostShownCharacters = 60;
    static std::string Shown(std::string_view text);
};

}  // namespace elevator
