#include "common/CountdownTable.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace elevator {

CountdownTable::CountdownTable(float start, float step) : stepSize(step) {
    // A step too small to move the value ends the path; such a countdown never runs out.
    for (float value = start; path.empty() || path.back() > value; value -= step) {
        path.push_back(value);
        if (value <= 0.0F) {
            break;
        }
    }
}

std::int64_t CountdownTable::IndexOf(float value) const {
    // The path falls strictly, so it is sorted for std::greater.
    const auto found = std::lower_bound(path.begin(), path.end(), value, std::greater<>());
    return found != path.end() && *found == value ? found - path.begin() : -1;
}

std::int64_t CountdownTable::StepsToZero(float value) const {
    if (value <= 0.0F) {
        return 0;
    }
    if (const std::int64_t index = IndexOf(value); index >= 0 && path.back() <= 0.0F) {
        return static_cast<std::int64_t>(path.size()) - 1 - index;
    }
    std::int64_t steps = 0;
    for (float next = value; next > 0.0F; next -= stepSize) {
        if (next - stepSize >= next) {
            return std::numeric_limits<std::int64_t>::max();
        }
        ++steps;
    }
    return steps;
}

float CountdownTable::After(float value, std::int64_t steps) const {
    const std::int64_t index = IndexOf(value);
    if (index >= 0 && index + steps < static_cast<std::int64_t>(path.size())) {
        return path[static_cast<std::size_t>(index + steps)];
    }
    for (; steps > 0; --steps) {
        value -= stepSize;
    }
    return value;
}

}  // namespace elevator
