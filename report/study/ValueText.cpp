#include "report/study/ValueText.h"

#include <algorithm>

namespace elevator {

namespace {

// Each value once, ascending.
template <typename Number>
std::vector<Number> Ascending(std::vector<Number> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The comma-separated items of `text`, none of them empty.
std::optional<std::vector<std::string_view>> Items(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (items.back().empty()) {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            return items;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<std::vector<std::int64_t>> ValueText::WholeList(std::string_view text,
                                                              std::int64_t lowest,
                                                              std::int64_t highest, bool ranges) {
    const auto items = Items(text);
    if (!items) {
        return std::nullopt;
    }
    std::vector<std::int64_t> numbers;
    for (const std::string_view item : *items) {
        const std::size_t dash = ranges ? item.find('-') : std::string_view::npos;
        const auto first = Read<std::int64_t>(item.substr(0, dash), lowest, highest);
        auto last = first;
        if (dash != std::string_view::npos) {
            last = Read<std::int64_t>(item.substr(dash + 1), lowest, highest);
        }
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        for (std::int64_t number = *first; number <= *last; ++number) {
            numbers.push_back(number);
        }
    }
    return Ascending(std::move(numbers));
}

std::optional<std::vector<std::int64_t>> ValueText::WholeSequence(std::string_view text,
                                                                  std::int64_t lowest,
                                                                  std::int64_t highest,
                                                                  std::size_t most) {
    const auto items = Items(text);
    if (!items) {
        return std::nullopt;
    }
    std::vector<std::int64_t> numbers;
    for (const std::string_view item : *items) {
        const std::size_t times = item.find('x');
        const auto number = Read<std::int64_t>(item.substr(0, times), lowest, highest);
        const auto count =
            times == std::string_view::npos
                ? std::optional<std::int64_t>(1)
                : Read<std::int64_t>(item.substr(times + 1), 1, static_cast<std::int64_t>(most));
        if (!number || !count || numbers.size() + static_cast<std::size_t>(*count) > most) {
            return std::nullopt;
        }
        numbers.insert(numbers.end(), static_cast<std::size_t>(*count), *number);
    }
    return numbers;
}

std::optional<std::vector<double>> ValueText::DecimalList(std::string_view text, double lowest,
                                                          double highest) {
    const auto items = Items(text);
    if (!items) {
        return std::nullopt;
    }
    std::vector<double> numbers;
    for (const std::string_view item : *items) {
        const auto number = Read<double>(item, lowest, highest);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return Ascending(std::move(numbers));
}

}  // namespace elevator
