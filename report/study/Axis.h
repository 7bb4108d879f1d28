#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/Scenario.h"
#include "report/study/Unit.h"

namespace elevator {

// One input of the study, declared once as Column declares each output: the option and the
// building file's key that give it, how its values are read and checked, where it stands in a
// Scenario, how the outputs name it, and how a design varies it. Axes() lists them all; the
// options, the building file, the scenario's columns and words and the page's sweeps are
// drawn from that list.
struct Axis {
    // A value as a building file holds it, handed over as it is rather than as text.
    struct FileValue {
        enum Kind : std::uint8_t {
            WholeNumber = 1,
            Decimal = 2,
            Text = 4,
            // An array whose elements are all numbers.
            Numbers = 8,
            Other = 16,
            // An array whose elements are all texts.
            Texts = 32,
        };
        using Number = std::variant<std::int64_t, double>;

        Kind kind = Other;
        // The number, or the array's numbers in order.
        std::vector<Number> numbers{};
        std::string text{};
        std::vector<std::string> texts{};

        // Whether a key that takes values of `kinds` takes this one, to read and check it: it is
        // of one of them, a decimal where whole numbers are (8.0 is then refused as a number
        // that is not whole, as it is in a list).
        bool TakenBy(unsigned kinds) const;
        // A number of the file as a decimal, a whole one too.
        static double AsDecimal(const Number& number);
    };

    // The values an axis takes, each held in a scenario of its own: the axis's fields of it are
    // the value, and the rest of it is not read. So a value may be of any kind (a rush profile as
    // well as a number), and setting it is copying those fields.
    using Values = std::vector<Scenario>;

    // What the page's sweeps chart of it: the rush's wait against its values.
    struct Sweep {
        std::string label{};
        bool wholeNumbers = true;
        // A value in words ("capacity 13"), and as far as a car count meets the criteria ("from
        // a capacity of 13").
        std::function<std::string(double)> named{};
        std::function<std::string(double)> reach{};
    };

    // Its name without dashes: the option --key, the building file's key and, dashes as
    // underscores, the CSV's column.
    std::string key{};
    // The CSV's column where it is not the key's.
    std::string csvColumn{};
    // In sentences ("floor time"), and as the head of a column of the page ("A floor").
    std::string name{};
    std::string heading{};
    Unit unit = Unit::Number;
    // Whether every output states it (the cars, the population), or only one whose plan varies
    // the day (see CarCountStudy::Plan::VariesTheDay).
    bool alwaysStated = false;
    // Whether only the outputs of a design that gives it another value than the program's state
    // it (the building's floors and populations, the car's rated load), so that the outputs of
    // the designs that do not give it stay as they were. See StatedFor.
    bool statedWhereGiven = false;
    // Whether it changes who comes when, so that scenarios that differ in it draw the rush
    // apart; the rest share the schedule of their seed.
    bool changesArrivals = false;
    // Whether only the morning rush reads it, which a period of traffic does not run.
    bool ofTheRushOnly = false;
    // Whether a larger value asks more of the cars (more people, a slower car), or less.
    bool largerAsksMore = true;

    // The option: what its value stands for ("LIST"), its help, and what it takes (for the
    // message that refuses a value); the kinds of value the building file may give it, in
    // words too.
    std::string valueName{};
    std::string help{};
    std::string wanted{};
    unsigned fileKinds = 0;
    std::string fileWanted{};
    // The key of the input that it gives another way (the rated load, the capacity): the two
    // are not given together, and where one is given above the other (the command line above
    // the building file, a scenario's table above the file's keys), that one counts.
    std::string alternativeTo{};
    // The option's default where it is not the program's day's ("1-8" car counts).
    std::string defaultText{};
    // How a heading names some of its values: "Capacity {}" ("Capacity 8,13").
    std::string phrase{};
    std::optional<Sweep> sweep{};

    // Reads the option's text, or the building file's value, into the values it gives (several
    // for a list, ascending, each once); none when it gives no value of the axis.
    std::function<std::optional<Values>(std::string_view text)> readText{};
    std::function<std::optional<Values>(const FileValue& value)> readFile{};
    // What a value read still needs to make a day, in the words of the message that refuses it
    // ("a steady share that brings someone within the day"); none where it makes one, or where
    // every value read does.
    std::function<std::optional<std::string>(const Scenario& value)> refuse{};
    // Sets the value `from` has in `into`.
    std::function<void(Scenario& into, const Scenario& from)> set{};
    // The value as a number (a transfer of one frame takes that frame's length), and as the
    // option takes it ("15", "steady:12"; empty for one that is not given, one frame's transfer).
    std::function<double(const Scenario&, int framesPerSecond)> get{};
    std::function<std::string(const Scenario&)> optionText{};
    // In the CSV and the page's cells ("15", "0.333" for one frame's transfer), and in a heading's
    // words ("one frame (0.33 s)", "peaked rush").
    std::function<std::string(const Scenario&, int framesPerSecond)> cellText{};
    std::function<std::string(const Scenario&, int framesPerSecond)> spoken{};
    // The scenario one step down (-1) or up (+1) from `base`, for the sensitivity; none where
    // the axis has no step or the step leaves its range.
    std::function<std::optional<Scenario>(const Scenario& base, int direction, int framesPerSecond)>
        step{};

    // The CSV's column.
    std::string CsvName() const;
    // Whether the outputs of a design of these scenarios state it (see statedWhereGiven).
    bool StatedFor(std::span<const Scenario> scenarios) const;
    // The input it gives another way, or that gives it another way; none for most.
    const Axis* Alternative() const;
    // The value of `scenario` and of `other` are the same.
    bool Same(const Scenario& scenario, const Scenario& other) const;
    // The heading's words for these values: "Capacity 8,13", "10,15 s a floor".
    std::string Phrase(const std::string& values) const;
    // The input and the value `scenario` gives it, short: "capacity 10", "floor time 13 s",
    // "rush steady:14".
    std::string StepName(const Scenario& scenario) const;

    // Every input, in the order of the design's grid: the first outermost, the cars innermost.
    static std::span<const Axis> Axes();
    // The axis of the number of cars, and the one of `key` (none for another key).
    static const Axis& Cars();
    // The axis of the periods of traffic the days run (see PeriodCatalogue).
    static const Axis& Traffic();
    static const Axis* Find(std::string_view key);
    // Where an axis stands in Axes().
    static std::size_t IndexOf(const Axis& axis);
};

}  // namespace elevator
