/*
 * Passes many float subtractions at once by looking up values computed beforehand with the same
 * rounding. CountdownTables finds or builds the table for a countdown's start, and that table
 * answers by index, or subtracts in a loop when the countdown is off its path. The const lookups
 * change mutable members without locking, so threads must not share one set of tables.
 */
#include "common/CountdownTable.h"

#include <atomic>
#include <limits>

namespace elevator {

// The start is stored even when it is already zero or below; from 1 by 0.5 the path is 1, 0.5, 0.
CountdownTable::CountdownTable(float start, float step) : stepSize(step) {
    // A step too small to move the value ends the path; such a countdown never runs out.
    for (float value = start; path.empty() || path.back() > value; value -= step) {
        path.push_back(value);
        if (value <= 0.0F) {
            break;
        }
    }
}

std::int64_t CountdownTable::StepsFromTheStart() const {
    return path.back() <= 0.0F ? static_cast<std::int64_t>(path.size()) - 1
                               : std::numeric_limits<std::int64_t>::max();
}

std::int64_t CountdownTable::StepsToZero(const Countdown& countdown) const {
    if (countdown.value <= 0.0F) {
        return 0;
    }
    if (const std::int64_t index = IndexOf(countdown); index >= 0 && path.back() <= 0.0F) {
        return static_cast<std::int64_t>(path.size()) - 1 - index;
    }
    std::int64_t steps = 0;
    for (float next = countdown.value; next > 0.0F; next -= stepSize) {
        // Rounding left the value unchanged, so the loop would never end.
        if (next - stepSize >= next) {
            return std::numeric_limits<std::int64_t>::max();
        }
        ++steps;
    }
    return steps;
}

void CountdownTable::PassStepByStep(Countdown& countdown, std::int64_t steps) const {
    for (; steps > 0; --steps) {
        countdown.Subtract(stepSize);
    }
}

namespace {

std::uint64_t NewSerial() {
    // Starts at 1 because a new countdown holds serial 0, which must match no tables.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

CountdownTables::CountdownTables(float step) : stepSize(step), serial(NewSerial()) {}

const CountdownTable& CountdownTables::TableOf(const Countdown& countdown) const {
    // The serial is checked before the pointer is followed, as the tables it came from may be
    // gone.
    if (countdown.table != nullptr && countdown.tableSerial == serial &&
        countdown.table->path.front() == countdown.start) {
        return *countdown.table;
    }
    const CountdownTable& found = TableFor(countdown.start);
    countdown.table = &found;
    countdown.tableSerial = serial;
    return found;
}

const CountdownTable& CountdownTables::TableFor(float start) const {
    if (lastFound < tables.size() && tables[lastFound].path.front() == start) {
        return tables[lastFound];
    }
    for (lastFound = 0; lastFound < tables.size(); ++lastFound) {
        if (tables[lastFound].path.front() == start) {
            return tables[lastFound];
        }
    }
    // The search left lastFound at the index this table takes, and a deque's emplace_back keeps
    // references to earlier tables valid.
    return tables.emplace_back(start, stepSize);
}

std::int64_t CountdownTables::StepsToZero(const Countdown& countdown) const {
    return TableOf(countdown).StepsToZero(countdown);
}

void CountdownTables::Pass(Countdown& countdown, std::int64_t steps) const {
    TableOf(countdown).Pass(countdown, steps);
}

}  // namespace elevator
