/*
 * Turns text into numbers, times of day and names, and refuses the whole text once one part of it
 * is wrong, so a caller gets a complete value or none. The list readers split the text with Items,
 * check item by item and gather what passed. WholeList and DecimalList finish with Ascending,
 * which sorts and drops repeats, while WholeSequence and Names keep the order given. Shown works
 * the other way and makes a text fit for a message. No state is kept between calls.
 */
#include "report/study/ValueText.h"

#include <algorithm>

namespace elevator {

namespace {

// Each value once, ascending.
template <typename Number>
std::vector<Number> Ascending(std::vector<Number> values) {
    std::sort(values.begin(), values.end());
    // std::unique drops only repeats that stand next to each other, so the sort has to come first.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The comma-separated items of `text`, none of them empty.
std::optional<std::vector<std::string_view>> Items(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        // The items are views into the caller's characters, which must outlive them. Without a
        // comma, `comma` is npos and the item is all that is left.
        items.push_back(text.substr(0, comma));
        // Refuses an empty text as well as "1,,2" and "1,", whose last item is empty.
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
        // The first dash splits the item, so where ranges are allowed "-5" has nothing before its
        // dash and is refused; where they are not, Read takes the dash as a minus sign.
        const std::size_t dash = ranges ? item.find('-') : std::string_view::npos;
        const auto first = Read<std::int64_t>(item.substr(0, dash), lowest, highest);
        // A single number is a range from itself to itself: "4" gives 4 to 4, "2-4" gives 2, 3 and
        // 4.
        auto last = first;
        if (dash != std::string_view::npos) {
            last = Read<std::int64_t>(item.substr(dash + 1), lowest, highest);
        }
        // A range that runs downwards, such as "8-1", is refused rather than turned round.
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        for (std::int64_t number = *first; number <= *last; ++number) {
            numbers.push_back(number);
        }
    }
    // Overlapping ranges meet here: "1-3,2" has gathered 1, 2, 3, 2 and gives 1, 2, 3.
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
        // An item without an 'x' counts once. A count of 0 is refused, and so is one above `most`,
        // which keeps the sum below small.
        const auto count =
            times == std::string_view::npos
                ? std::optional<std::int64_t>(1)
                : Read<std::int64_t>(item.substr(times + 1), 1, static_cast<std::int64_t>(most));
        // Checked before the insert, so a huge count is refused without taking memory for it. With
        // `most` at 3, "50x2,0" just fits and "50x2,0x2" does not.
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
        // Read lets no "nan" through, which the sort in Ascending could not put in order.
        const auto number = Read<double>(item, lowest, highest);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return Ascending(std::move(numbers));
}

std::optional<double> ValueText::ClockTime(std::string_view text) {
    constexpr int SixtyOf = 60;
    std::vector<std::string_view> parts;
    // The last part has no colon after it: it is stored, the text is emptied, and the npos in
    // `colon` ends the loop.
    for (std::size_t colon = 0; colon != std::string_view::npos;) {
        colon = text.find(':');
        parts.push_back(text.substr(0, colon));
        text.remove_prefix(colon == std::string_view::npos ? text.size() : colon + 1);
    }
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    double seconds = 0.0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        // The hour in one or two digits, the minutes and seconds in two.
        const bool hour = part == 0;
        if (parts[part].empty() || parts[part].size() > 2 || (!hour && parts[part].size() != 2)) {
            return std::nullopt;
        }
        const auto number = Read<int>(parts[part], 0, hour ? 23 : SixtyOf - 1);
        if (!number) {
            return std::nullopt;
        }
        // Each part moves the earlier ones up by a factor of sixty: "12:00:30" goes 12, 720,
        // 43230.
        seconds = seconds * SixtyOf + *number;
    }
    // With only hours and minutes the sum is still in minutes: "12:00" stands at 720 and becomes
    // 43200.
    return parts.size() == 2 ? seconds * SixtyOf : seconds;
}

bool ValueText::IsName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::optional<std::vector<std::string>> ValueText::Names(std::string_view text) {
    const auto items = Items(text);
    if (!items) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const std::string_view item : *items) {
        if (!IsName(item)) {
            return std::nullopt;
        }
        // A repeated name keeps its first place: "lunch,up-peak,lunch" gives lunch, up-peak.
        if (std::find(names.begin(), names.end(), item) == names.end()) {
            names.emplace_back(item);
        }
    }
    return names;
}

std::string ValueText::Shown(std::string_view text) {
    std::string shown;
    std::size_t characters = 0;
    for (const char byte : text) {
        // A character begins at any byte but a UTF-8 continuation byte, so the cut keeps each
        // character whole.
        const bool begins = (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
        // The count goes up only at a byte that begins a character, and the 61st such byte makes
        // the cut. A text of exactly 60 characters therefore comes back whole, however many bytes
        // it takes.
        if (begins && characters++ == MostShownCharacters) {
            return shown + "...";
        }
        const bool control = static_cast<unsigned char>(byte) < 0x20U || byte == '\x7f';
        shown += control ? '?' : byte;
    }
    return shown;
}

}  // namespace elevator
