#pragma once

namespace elevator {

// What a figure or an input counts, for the headings and the words that name it.
enum class Unit {
    // A plain number.
    Number,
    // Seconds: the wide table writes "12.3 s", the page's heading says "(s)".
    Seconds,
    // People: the page's heading says "(people)".
    People,
    // A share: the page's heading says "(%)".
    Percent,
    // A time of day, given in seconds since midnight: on the clock in the tables and the page,
    // in seconds in the CSV.
    TimeOfDay,
};

}  // namespace elevator
