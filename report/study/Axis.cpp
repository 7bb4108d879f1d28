/*
 * Builds the table of inputs a study can vary, one Axis for each, with functions that read, copy,
 * write and step its value. The readers turn an option's text or a building file's value into
 * holder scenarios, in which the axis's own fields count; set copies those fields into the
 * scenario being built. The builder functions below fill in these functions, and MakeAxes adds the
 * words and limits. Axes makes the table once, and the lookups hand out references into it, so the
 * entries' addresses and the place of the cars at the front matter.
 */
#include "report/study/Axis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "common/FrameSchedule.h"
#include "report/study/PeriodCatalogue.h"
#include "report/study/ReportFormat.h"
#include "report/study/ValueText.h"
#include "sim/CarCountPrompt.h"

namespace elevator {

namespace {

// Bounds the employees and the sum of the people per floor, and is the population against which
// the smallest steady share is measured.
constexpr std::int64_t MostEmployees = 10000;
// Raising this raises the largest rated load with it, which is derived from it below.
constexpr std::int64_t MostPassengers = 50;
// The rated load of the largest car.
constexpr std::int64_t MostLoad = MostPassengers * Scenario::KilogramsPerPerson;
// Shared by all the times here, and quoted in their help, so that texts and checks agree.
constexpr double MostSeconds = 120.0;
// A step in seconds is kept to the millisecond, so that it reads as it was meant (0.533 s).
constexpr double Millisecond = 0.001;

using Values = Axis::Values;
using FileValue = Axis::FileValue;

// One value of a scenario field, held in a scenario of its own.
template <typename Field, typename Value>
Scenario Holding(Field Scenario::*field, Value value) {
    // The other fields keep the program's defaults and carry no meaning; a reader of the holder
    // goes through the axis's set or get.
    Scenario holder = DefaultScenario();
    holder.*field = static_cast<Field>(value);
    return holder;
}

// Keeps the order and any repeats of the values, so sorting and removing repeats is up to the
// caller.
template <typename Field, typename Value>
Values HoldingEach(Field Scenario::*field, const std::vector<Value>& values) {
    Values holders;
    for (const Value value : values) {
        holders.push_back(Holding(field, value));
    }
    return holders;
}

// The file's numbers as whole numbers from `lowest` to `highest`, in the file's order; none if
// one is not whole or is outside them, or there are none.
std::optional<std::vector<std::int64_t>> FileWholeNumbers(const FileValue& value,
                                                          std::int64_t lowest,
                                                          std::int64_t highest) {
    std::vector<std::int64_t> numbers;
    for (const FileValue::Number& number : value.numbers) {
        // The type decides, not the value: a 4.0 held as a decimal is refused too. One bad number
        // refuses the whole list.
        const auto* whole = std::get_if<std::int64_t>(&number);
        if (whole == nullptr || *whole < lowest || *whole > highest) {
            return std::nullopt;
        }
        numbers.push_back(*whole);
    }
    // An empty list gives none, so callers that get a result may count on at least one number.
    if (numbers.empty()) {
        return std::nullopt;
    }
    return numbers;
}

// The file's numbers as decimals, in order.
std::vector<double> FileDecimals(const FileValue& value) {
    // Whole numbers are taken as well. The result may be empty, which Seconds refuses.
    std::vector<double> numbers;
    for (const FileValue::Number& number : value.numbers) {
        numbers.push_back(FileValue::AsDecimal(number));
    }
    return numbers;
}

// Decimals as the seconds a scenario keeps, each once, ascending, checked as the day takes them:
// in single precision from `lowest` to `highest` (above `lowest` where `aboveLowest`), so that
// 1e-320 is the 0 it becomes. None if one is outside them, or there are none.
std::optional<std::vector<float>> Seconds(const std::vector<double>& values, double lowest,
                                          double highest, bool aboveLowest = false) {
    std::vector<float> seconds;
    for (const double value : values) {
        // Narrowed before the check, so that what is checked is the very value the scenario will
        // hold.
        const auto second = static_cast<float>(value);
        // Written as a negated range so that a value that is not a number, which fails both
        // comparisons, is refused as well.
        if (!(second >= lowest && second <= highest) || (aboveLowest && second <= lowest)) {
            return std::nullopt;
        }
        seconds.push_back(second);
    }
    if (seconds.empty()) {
        return std::nullopt;
    }
    // Repeats are removed after narrowing, so two decimals that become the same single-precision
    // value count once.
    std::sort(seconds.begin(), seconds.end());
    seconds.erase(std::unique(seconds.begin(), seconds.end()), seconds.end());
    return seconds;
}

// A decimal option's text: one number, or a list of them where `list`; unchecked, for Seconds.
std::optional<std::vector<double>> DecimalsOf(std::string_view text, bool list) {
    // The widest range there is, as the real limits are checked in Seconds after narrowing.
    constexpr double any = std::numeric_limits<double>::max();
    if (list) {
        return ValueText::DecimalList(text, -any, any);
    }
    // A single number becomes a list of one, so both forms pass through the same checks.
    const auto number = ValueText::Read<double>(text, -any, any);
    return number ? std::optional(std::vector<double>{*number}) : std::nullopt;
}

// A third of a second less 0.1, 0.2333..., becomes 0.233.
double ToTheMillisecond(double seconds) { return std::round(seconds / Millisecond) * Millisecond; }

// The value `direction` steps of `size` from `value` (a share of it where `relative`), if that
// lies from `lowest` to `highest`.
std::optional<double> Stepped(double value, int direction, double size, bool relative,
                              double lowest, double highest) {
    // A step of 2 from 13 gives 15 or 11; a relative step of 0.1 from 400 gives 440 or 360. A
    // result outside the limits is refused, not moved to the limit: 2 up from 49 with a limit of
    // 50 gives none. A relative step from 0 goes nowhere and gives none as well.
    const double stepped = value + direction * (relative ? value * size : size);
    if (direction == 0 || stepped < lowest || stepped > highest || stepped == value) {
        return std::nullopt;
    }
    return stepped;
}

// A whole number of the scenario: a list of them (ranges such as "4-20" where `ranges`), its
// step `size` (a share of the value where `relative`; none for 0).
Axis WholeNumbers(Axis axis, std::int64_t Scenario::*field, std::int64_t lowest,
                  std::int64_t highest, bool ranges, double size = 0.0, bool relative = false) {
    // The kinds are bits, joined here and tested in TakenBy. A text is taken where ranges are, as
    // a range cannot be written as a number.
    axis.fileKinds =
        FileValue::WholeNumber | FileValue::Numbers | (ranges ? unsigned{FileValue::Text} : 0U);
    axis.fileWanted = ranges ? "a whole number, a list of them or a text such as \"1-8\""
                             : "a whole number or a list of them";
    // The functions capture by value because they live on in the table long after this call's
    // arguments are gone.
    axis.readText = [=](std::string_view text) -> std::optional<Values> {
        const auto numbers = ValueText::WholeList(text, lowest, highest, ranges);
        if (!numbers) {
            return std::nullopt;
        }
        return HoldingEach(field, *numbers);
    };
    // Takes a copy of the text reader rather than a reference to the local axis, which is gone
    // once it has been returned.
    axis.readFile = [=, readText = axis.readText](const FileValue& value) -> std::optional<Values> {
        // A text in the file goes through the option's own reader, so both places accept the same
        // notation.
        if (value.kind == FileValue::Text) {
            return readText(value.text);
        }
        auto numbers = FileWholeNumbers(value, lowest, highest);
        if (!numbers) {
            return std::nullopt;
        }
        // A file may list its values in any order: 8, 4, 8 becomes 4, 8. The sort has to come
        // first, as unique drops neighbours only.
        std::sort(numbers->begin(), numbers->end());
        numbers->erase(std::unique(numbers->begin(), numbers->end()), numbers->end());
        return HoldingEach(field, *numbers);
    };
    // Copies this one field and nothing else, on which Same relies.
    axis.set = [field](Scenario& into, const Scenario& from) { into.*field = from.*field; };
    // The frame rate is passed to all axes alike; it matters for the transfer time, whose default
    // depends on it.
    axis.get = [field](const Scenario& scenario, int) {
        return static_cast<double>(scenario.*field);
    };
    const auto text = [field](const Scenario& scenario) { return std::to_string(scenario.*field); };
    // The bare number serves as option, table cell and spoken form; the words around it come from
    // the axis's phrase.
    axis.optionText = text;
    axis.cellText = [text](const Scenario& scenario, int) { return text(scenario); };
    axis.spoken = axis.cellText;
    axis.step = [=](const Scenario& base, int direction, int) -> std::optional<Scenario> {
        // The default size of 0 marks an axis that has no step.
        if (size <= 0.0) {
            return std::nullopt;
        }
        const auto stepped = Stepped(static_cast<double>(base.*field), direction, size, relative,
                                     static_cast<double>(lowest), static_cast<double>(highest));
        if (!stepped) {
            return std::nullopt;
        }
        Scenario scenario = base;
        // Rounds to the nearest whole: a tenth more than 404 is 444.4 and becomes 444. The limits
        // are whole numbers, so rounding cannot leave the range Stepped has checked.
        scenario.*field = std::llround(*stepped);
        return scenario;
    };
    return axis;
}

// Seconds of the scenario, decimals allowed: one value, or a list of them where `list`; its step
// `size` seconds.
Axis Seconds(Axis axis, float Scenario::*field, double lowest, double highest, bool list,
             double size) {
    // The file reader below would take several numbers as well; leaving the list kind out here is
    // what marks an axis as taking one value.
    axis.fileKinds =
        FileValue::WholeNumber | FileValue::Decimal | (list ? unsigned{FileValue::Numbers} : 0U);
    axis.fileWanted = list ? "a number or a list of them" : "a number";
    axis.readText = [=](std::string_view text) -> std::optional<Values> {
        const auto numbers = DecimalsOf(text, list);
        // Two stages: the text is read as decimals without limits, then checked as the seconds a
        // scenario keeps. A failure in either gives none.
        const auto seconds = numbers ? Seconds(*numbers, lowest, highest) : std::nullopt;
        if (!seconds) {
            return std::nullopt;
        }
        return HoldingEach(field, *seconds);
    };
    axis.readFile = [=](const FileValue& value) -> std::optional<Values> {
        // The same check as for the option, so that the limits, the order and the removal of
        // repeats are alike.
        const auto seconds = Seconds(FileDecimals(value), lowest, highest);
        if (!seconds) {
            return std::nullopt;
        }
        return HoldingEach(field, *seconds);
    };
    axis.set = [field](Scenario& into, const Scenario& from) { into.*field = from.*field; };
    axis.get = [field](const Scenario& scenario, int) {
        return static_cast<double>(scenario.*field);
    };
    // Written from the stored single-precision value, so the text shows what is run.
    axis.optionText = [field](const Scenario& scenario) {
        return ReportFormat::Decimal(scenario.*field);
    };
    axis.cellText = [field](const Scenario& scenario, int) {
        return ReportFormat::Decimal(scenario.*field);
    };
    axis.spoken = axis.cellText;
    axis.step = [=](const Scenario& base, int direction, int) -> std::optional<Scenario> {
        // Limits are checked on the exact sum, before rounding: one second less than 0.5 is below
        // a limit of 0 and gives none.
        const auto stepped = Stepped(base.*field, direction, size, false, lowest, highest);
        if (!stepped) {
            return std::nullopt;
        }
        Scenario scenario = base;
        // Rounded in double precision first and narrowed last, so the field gets the nearest value
        // to the whole millisecond.
        scenario.*field = static_cast<float>(ToTheMillisecond(*stepped));
        return scenario;
    };
    return axis;
}

// The seconds a passenger takes to get in or out, above 0; not given, one frame.
Axis TransferSeconds(Axis axis, double highest, double size) {
    axis.fileKinds = FileValue::WholeNumber | FileValue::Decimal;
    axis.fileWanted = "a number";
    // Shared by both readers, which differ in how they get their decimals and not in what they
    // allow.
    const auto holding =
        [highest](const std::optional<std::vector<double>>& numbers) -> std::optional<Values> {
        // The last argument shuts out the lower limit itself, so 0 is refused, also where a tiny
        // decimal becomes 0 by narrowing.
        const auto seconds = numbers ? Seconds(*numbers, 0.0, highest, true) : std::nullopt;
        if (!seconds) {
            return std::nullopt;
        }
        Scenario holder = DefaultScenario();
        // One value is expected, so the first is taken; Seconds returns no empty list.
        holder.transferTime = seconds->front();
        return Values{holder};
    };
    axis.readText = [=](std::string_view text) { return holding(DecimalsOf(text, false)); };
    axis.readFile = [=](const FileValue& value) { return holding(FileDecimals(value)); };
    // Copies the absence of a time too, so a scenario can go back to one frame.
    axis.set = [](Scenario& into, const Scenario& from) { into.transferTime = from.transferTime; };
    // Without a time of its own, a transfer lasts one frame: the simulated seconds in a real
    // second divided by the frames in it. The result therefore changes with the frame rate, which
    // has to be above zero.
    axis.get = [](const Scenario& scenario, int framesPerSecond) {
        return scenario.transferTime
                   ? static_cast<double>(*scenario.transferTime)
                   : static_cast<double>(SimSecondsPerRealSecond) / framesPerSecond;
    };
    // Empty where no time was given, as the default has no value that could be written as an
    // option.
    axis.optionText = [](const Scenario& scenario) {
        return scenario.transferTime ? ReportFormat::Decimal(*scenario.transferTime)
                                     : std::string();
    };
    // The time of a frame is a quotient that may not end, so it is cut to three decimals, while a
    // given time is written as it stands.
    axis.cellText = [get = axis.get](const Scenario& scenario, int framesPerSecond) {
        return scenario.transferTime ? ReportFormat::Decimal(*scenario.transferTime)
                                     : ReportFormat::Fixed(get(scenario, framesPerSecond), 3);
    };
    // Says that the time is a frame's where none was given, so that it is not taken for a chosen
    // value.
    axis.spoken = [get = axis.get](const Scenario& scenario, int framesPerSecond) {
        return scenario.transferTime
                   ? ReportFormat::Decimal(*scenario.transferTime) + " s"
                   : "one frame (" + ReportFormat::Fixed(get(scenario, framesPerSecond), 2) + " s)";
    };
    // Steps from the time in effect, a frame's where none is given, so the stepped scenario has a
    // time of its own and no longer follows the frame rate.
    axis.step = [=, get = axis.get](const Scenario& base, int direction,
                                    int framesPerSecond) -> std::optional<Scenario> {
        const auto stepped =
            Stepped(get(base, framesPerSecond), direction, size, false, 0.0, highest);
        // Stepped lets its lower limit through, so 0 itself is turned away here.
        if (!stepped || *stepped <= 0.0) {
            return std::nullopt;
        }
        Scenario scenario = base;
        scenario.transferTime = static_cast<float>(ToTheMillisecond(*stepped));
        return scenario;
    };
    return axis;
}

// "peaked" or "steady:P"; a steady rush steps by `size` percentage points.
std::optional<Scenario> ReadRush(std::string_view text) {
    // The text "steady:12" gives a steady rush of 12 %. A peaked one leaves the percentage at its
    // default.
    Scenario rush = DefaultScenario();
    if (text == "peaked") {
        rush.rush = Scenario::Rush::Peaked;
        return rush;
    }
    constexpr std::string_view steady = "steady:";
    if (!text.starts_with(steady)) {
        return std::nullopt;
    }
    const auto percent = ValueText::Read<double>(text.substr(steady.size()), 0.0, 100.0);
    // The range given to Read includes 0, which is refused here.
    if (!percent || *percent <= 0.0) {
        return std::nullopt;
    }
    rush.rush = Scenario::Rush::Steady;
    rush.steadyPercent = *percent;
    return rush;
}

// Whether a steady rush of `percent` brings anyone within the day, of the most employees the
// report takes: a smaller share brings nobody, however many work there.
bool BringsAnyone(double percent) {
    // Asks the scenario's own count of arrivals at the end of the day. With fewer employees the
    // share can bring no more than with the most, so one test at the top is enough.
    Scenario most = DefaultScenario();
    most.rush = Scenario::Rush::Steady;
    most.steadyPercent = percent;
    most.employees = MostEmployees;
    return most.SteadyArrivedBy(most.RushMinutesInDay()) > 0;
}

// The smallest share that does, rounded up to three significant figures: half an employee of
// the most over the day's minutes.
std::string SmallestSteadyPercent() {
    // A share of p % every five minutes brings N * p / 100 * M / 5 of N employees in M minutes;
    // this is that formula solved for p with half an employee as the result. If a day had 600
    // minutes, p would be 250 / (600 * 10000), about 0.0000417.
    const double smallest = 0.5 * 100.0 * 5.0 /
                            (static_cast<double>(DefaultScenario().RushMinutesInDay()) *
                             static_cast<double>(MostEmployees));
    // Counts the decimals that show three significant figures: for 0.0000417 the logarithm's floor
    // is -5, which gives 7.
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(smallest)));
    const double scale = std::pow(10.0, decimals);
    // Rounded up, as a share rounded down would fall below the smallest that brings anyone.
    return ReportFormat::Fixed(std::ceil(smallest * scale) / scale, decimals);
}

// Narrowed for the writing alone; the scenario keeps the percentage in double precision.
std::string SteadyPercent(const Scenario& scenario) {
    return ReportFormat::Decimal(static_cast<float>(scenario.steadyPercent));
}

Axis RushProfile(Axis axis, double size) {
    axis.fileKinds = FileValue::Text;
    axis.fileWanted = "a text such as \"steady:12\"";
    // Gives a list of one, as a study takes a single rush profile.
    axis.readText = [](std::string_view text) -> std::optional<Values> {
        const auto rush = ReadRush(text);
        if (!rush) {
            return std::nullopt;
        }
        return Values{*rush};
    };
    // Text is the one kind this axis takes from a file, so the kind is not asked again.
    axis.readFile = [readText = axis.readText](const FileValue& value) {
        return readText(value.text);
    };
    // Kept apart from reading, so that a share which is well formed but too small gets an answer
    // that names the smallest one, instead of counting as unreadable.
    axis.refuse = [](const Scenario& value) -> std::optional<std::string> {
        if (value.rush != Scenario::Rush::Steady || BringsAnyone(value.steadyPercent)) {
            return std::nullopt;
        }
        return "a steady share that brings someone within the day, P at least " +
               SmallestSteadyPercent();
    };
    // Both fields go together, as the percentage has a meaning just with the steady profile.
    axis.set = [](Scenario& into, const Scenario& from) {
        into.rush = from.rush;
        into.steadyPercent = from.steadyPercent;
    };
    // A peaked rush is no share of the employees every five minutes.
    axis.get = [](const Scenario& scenario, int) {
        return scenario.rush == Scenario::Rush::Steady ? scenario.steadyPercent : 0.0;
    };
    // Writes the form ReadRush takes, so the text can be given back as an option.
    axis.optionText = [](const Scenario& scenario) {
        return scenario.rush == Scenario::Rush::Peaked ? std::string("peaked")
                                                       : "steady:" + SteadyPercent(scenario);
    };
    axis.cellText = [text = axis.optionText](const Scenario& scenario, int) {
        return text(scenario);
    };
    axis.spoken = [](const Scenario& scenario, int) {
        return scenario.rush == Scenario::Rush::Peaked
                   ? std::string("peaked rush")
                   : "steady rush of " + SteadyPercent(scenario) + " % every five minutes";
    };
    // A peaked rush has no share to move. A steady 12 % with steps of 2 becomes 14 or 10, and from
    // 1 there is no step down.
    axis.step = [size](const Scenario& base, int direction, int) -> std::optional<Scenario> {
        if (base.rush != Scenario::Rush::Steady) {
            return std::nullopt;
        }
        const auto stepped = Stepped(base.steadyPercent, direction, size, false, 0.0, 100.0);
        // Stepped lets 0 through, but a steady rush of 0 % is not one ReadRush would take.
        if (!stepped || *stepped <= 0.0) {
            return std::nullopt;
        }
        Scenario scenario = base;
        scenario.steadyPercent = *stepped;
        return scenario;
    };
    return axis;
}

// The car's rated load in kilograms, a list of them; each gives the car the persons it is rated
// for.
Axis RatedLoads(Axis axis, std::int64_t lowest, std::int64_t highest) {
    // Load and persons are set together, so that a holder's car matches its load.
    const auto holding = [](const std::vector<std::int64_t>& loads) {
        Values holders;
        for (const std::int64_t load : loads) {
            Scenario holder = DefaultScenario();
            holder.ratedLoad = load;
            holder.carCapacity = Scenario::PersonsOfLoad(load);
            holders.push_back(holder);
        }
        return holders;
    };
    axis.fileKinds = FileValue::WholeNumber | FileValue::Numbers;
    axis.fileWanted = "a whole number or a list of them";
    // No ranges here, so a list has to name its loads one by one.
    axis.readText = [=](std::string_view text) -> std::optional<Values> {
        const auto loads = ValueText::WholeList(text, lowest, highest, false);
        if (!loads) {
            return std::nullopt;
        }
        return holding(*loads);
    };
    axis.readFile = [=](const FileValue& value) -> std::optional<Values> {
        auto loads = FileWholeNumbers(value, lowest, highest);
        if (!loads) {
            return std::nullopt;
        }
        // Sorted and freed of repeats, like the other whole numbers of a file.
        std::sort(loads->begin(), loads->end());
        loads->erase(std::unique(loads->begin(), loads->end()), loads->end());
        return holding(*loads);
    };
    // Where the source has no load, the load is cleared and the capacity stays as it was, so this
    // axis does not overwrite a capacity given directly. With a load, the capacity has to follow
    // it, or the two would disagree.
    axis.set = [](Scenario& into, const Scenario& from) {
        into.ratedLoad = from.ratedLoad;
        if (from.ratedLoad) {
            into.carCapacity = from.carCapacity;
        }
    };
    // A car without a rated load counts as 0, which no given load can be.
    axis.get = [](const Scenario& scenario, int) {
        return static_cast<double>(scenario.ratedLoad.value_or(0));
    };
    // Empty where no load was given, the counterpart of the capacity's text, which is empty where
    // one was.
    axis.optionText = [](const Scenario& scenario) {
        return scenario.ratedLoad ? std::to_string(*scenario.ratedLoad) : std::string();
    };
    axis.cellText = [text = axis.optionText](const Scenario& scenario, int) {
        return text(scenario);
    };
    axis.spoken = [](const Scenario& scenario, int) {
        return scenario.ratedLoad
                   ? std::to_string(*scenario.ratedLoad) + " kg (" +
                         ReportFormat::Count(scenario.carCapacity, "person", "persons") + ")"
                   : std::string();
    };
    // A load takes no step of its own; the capacity's step covers such a car.
    axis.step = [](const Scenario&, int, int) { return std::optional<Scenario>(); };
    return axis;
}

// The people who work on each floor above the ground floor, floor 2 first: one building's, not
// a list of values. They give the building its floors and its rush its employees, their sum, at
// most `most`.
Axis Populations(Axis axis, std::int64_t most) {
    // The people 50, 50, 50, 0 make a building of 5 floors, the ground floor being the one added,
    // with 150 employees. The sum is checked here because the numbers were so far checked one at a
    // time. Its start value is 64 bits wide, which makes the sum so too.
    const auto holding = [most](std::vector<std::int64_t> people) -> std::optional<Values> {
        const std::int64_t sum = std::accumulate(people.begin(), people.end(), std::int64_t{0});
        if (sum > most) {
            return std::nullopt;
        }
        Scenario holder = DefaultScenario();
        holder.floors = static_cast<std::int64_t>(people.size()) + 1;
        holder.employees = sum;
        holder.population = std::move(people);
        return Values{holder};
    };
    // One number for each floor but the ground floor, so a building cannot exceed the most floors
    // a scenario takes.
    constexpr auto floorsAbove = static_cast<std::size_t>(Scenario::MaxFloors - 1);
    axis.fileKinds = FileValue::WholeNumber | FileValue::Numbers | FileValue::Text;
    axis.fileWanted = "a list of whole numbers or a text such as \"50x8,0\"";
    axis.readText = [=](std::string_view text) -> std::optional<Values> {
        auto people = ValueText::WholeSequence(text, 0, most, floorsAbove);
        if (!people) {
            return std::nullopt;
        }
        return holding(std::move(*people));
    };
    // Unlike the other lists, this one is neither sorted nor freed of repeats: a number's place
    // says which floor it belongs to.
    axis.readFile = [=, readText = axis.readText](const FileValue& value) -> std::optional<Values> {
        if (value.kind == FileValue::Text) {
            return readText(value.text);
        }
        auto people = FileWholeNumbers(value, 0, most);
        // The text reader passes this limit on the count to WholeSequence; for a file's list it is
        // checked here.
        if (!people || people->size() > floorsAbove) {
            return std::nullopt;
        }
        return holding(std::move(*people));
    };
    // Copies the list alone. The floors and employees that the holder also carries belong to other
    // axes, so Same compares nothing but the people per floor.
    axis.set = [](Scenario& into, const Scenario& from) { into.population = from.population; };
    // One figure for the whole list: its sum, or 0 where no people per floor are given.
    axis.get = [](const Scenario& scenario, int) {
        return static_cast<double>(
            std::accumulate(scenario.population.begin(), scenario.population.end(), 0.0));
    };
    axis.optionText = [](const Scenario& scenario) {
        return ReportFormat::Sequence(scenario.population);
    };
    axis.cellText = [text = axis.optionText](const Scenario& scenario, int) {
        return text(scenario);
    };
    axis.spoken = axis.cellText;
    // The list has no step of its own; the employees' step scales it as a whole.
    axis.step = [](const Scenario&, int, int) { return std::optional<Scenario>(); };
    return axis;
}

// The periods of traffic the days run, by name ("up-peak,lunch"), each once, in the order
// given. The up-peak is the program's day; the other periods are only named here, and take
// their definitions from the built-in ones or the building file's (see PeriodCatalogue) once
// every input has been read.
Axis Traffic(Axis axis) {
    // The up-peak is the absence of a period, so its holder is a plain default scenario. Any other
    // name gives a period that has nothing but that name set.
    const auto holding = [](const std::vector<std::string>& names) {
        Values holders;
        for (const std::string& name : names) {
            Scenario holder = DefaultScenario();
            if (name != PeriodCatalogue::UpPeak) {
                TrafficPeriod named;
                named.name = name;
                holder.SetPeriod(named);
            }
            holders.push_back(holder);
        }
        return holders;
    };
    axis.fileKinds = FileValue::Text | FileValue::Texts;
    axis.fileWanted = "a text such as \"up-peak,lunch\" or a list of names";
    axis.readText = [holding](std::string_view text) -> std::optional<Values> {
        const auto names = ValueText::Names(text);
        if (!names) {
            return std::nullopt;
        }
        return holding(*names);
    };
    axis.readFile = [holding,
                     readText = axis.readText](const FileValue& value) -> std::optional<Values> {
        if (value.kind == FileValue::Text) {
            return readText(value.text);
        }
        std::vector<std::string> names;
        // Keeps the first of repeated names and the file's order: lunch, up-peak, lunch becomes
        // lunch, up-peak. One that is no name refuses the whole list.
        for (const std::string& name : value.texts) {
            if (!ValueText::IsName(name)) {
                return std::nullopt;
            }
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
        if (names.empty()) {
            return std::nullopt;
        }
        return holding(names);
    };
    // Goes through SetPeriod also where there is no period, which puts a scenario back to the
    // up-peak.
    axis.set = [](Scenario& into, const Scenario& from) { into.SetPeriod(from.period); };
    // A period is placed by its start, and the up-peak, which has none, at 0. Before the
    // definitions are filled in, the start is just the default of a period that was named.
    axis.get = [](const Scenario& scenario, int) {
        return scenario.period ? static_cast<double>(scenario.period->start) : 0.0;
    };
    // Turns the missing period back into the up-peak's name, the reverse of what the readers do.
    axis.optionText = [](const Scenario& scenario) {
        return scenario.period ? scenario.period->name : std::string(PeriodCatalogue::UpPeak);
    };
    axis.cellText = [text = axis.optionText](const Scenario& scenario, int) {
        return text(scenario);
    };
    // The titles name the period in words of their own (see ReportWords::PeriodTitle).
    axis.spoken = [](const Scenario&, int) { return std::string(); };
    // Names have no next or previous one, so there is nothing to step to.
    axis.step = [](const Scenario&, int, int) { return std::optional<Scenario>(); };
    return axis;
}

// The built-in periods for the help: "lunch (12:00 for 60 minutes, ...; judged on ...)".
std::string BuiltInPeriods() {
    // Begins with a comma, because the help puts it straight after the up-peak's own entry.
    std::string words;
    for (const TrafficPeriod& period : PeriodCatalogue::BuiltIn()) {
        const std::string targets = PeriodCatalogue::Targets(period);
        words += ", " + period.name + " (" + PeriodCatalogue::Described(period) + "; " +
                 (targets.empty() ? "shown, not judged" : "judged on " + targets) + ")";
    }
    return words;
}

std::string Default(const std::string& value) { return " (default " + value + ")"; }

// Rounded before it is written, as the labels get their whole numbers as decimals.
std::string Whole(double value) { return std::to_string(std::llround(value)); }

std::string Employees(double value) {
    return ReportFormat::Count(std::llround(value), "employee", "employees");
}

std::string Floors(double value) {
    return ReportFormat::Count(std::llround(value), "floor", "floors");
}

// Narrowed to the precision the scenario keeps, so a label reads like the same value in a table.
std::string FloorSeconds(double value) {
    return ReportFormat::Decimal(static_cast<float>(value)) + " s a floor";
}

std::vector<Axis> MakeAxes() {
    // The help quotes its defaults from here, so they follow the program when these change.
    const Scenario program = DefaultScenario();
    const std::string seconds = ReportFormat::Range(1, static_cast<std::int64_t>(MostSeconds));
    const std::string mostSeconds = ReportFormat::Fixed(MostSeconds, 0);
    std::vector<Axis> axes;
    // Has to stay first, as Cars returns the front of the table. Counts may start at 0, and ranges
    // are taken.
    axes.push_back(
        WholeNumbers({.key = "cars",
                      .name = "number of cars",
                      .heading = "Cars",
                      .alwaysStated = true,
                      .largerAsksMore = false,
                      .valueName = "LIST",
                      .help = "car counts, " + ReportFormat::Range(0, CarCountPrompt::MaxCars) +
                              ", such as 1-8 or 1,2,4" + Default("1-8"),
                      .wanted = "car counts " + ReportFormat::Range(0, CarCountPrompt::MaxCars) +
                                " such as 1-8 or 1,2,4",
                      .defaultText = "1-8",
                      .phrase = "{} cars"},
                     &Scenario::cars, 0, CarCountPrompt::MaxCars, true));
    // Kept in a variable because two of its functions are replaced before it joins the table. It
    // steps by 2 persons.
    Axis capacity = WholeNumbers(
        {.key = "capacity",
         .name = "capacity",
         .heading = "Capacity",
         .unit = Unit::People,
         .largerAsksMore = false,
         .valueName = "LIST",
         .help = "passengers per car, " + ReportFormat::Range(1, MostPassengers) +
                 ", such as 8,13,16 or 4-20" + Default(std::to_string(program.carCapacity)),
         .wanted = "passenger counts " + ReportFormat::Range(1, MostPassengers) +
                   " such as 8,13,16 or 4-20",
         .phrase = "Capacity {}",
         .sweep = Axis::Sweep{"Capacity (passengers)", true,
                              [](double value) { return "capacity " + Whole(value); },
                              [](double value) {
                                  return "from a capacity of " + Whole(value) + " of those studied";
                              }}},
        &Scenario::carCapacity, 1, MostPassengers, true, 2.0);
    // A car given by its rated load has the load's persons: its option is the load, and a step
    // of the capacity leaves the load behind.
    capacity.optionText = [text = capacity.optionText](const Scenario& scenario) {
        return scenario.ratedLoad ? std::string() : text(scenario);
    };
    // Holds a copy of the general step and calls it; going through the axis instead would call
    // this function again. The load is dropped because it would no longer fit the new number of
    // persons.
    capacity.step = [step = capacity.step](const Scenario& base, int direction,
                                           int framesPerSecond) {
        auto stepped = step(base, direction, framesPerSecond);
        if (stepped) {
            stepped->ratedLoad.reset();
        }
        return stepped;
    };
    axes.push_back(std::move(capacity));
    const std::string loads = ReportFormat::Range(Scenario::KilogramsPerPerson, MostLoad);
    // The key named as the alternative ties this axis to the capacity, and Alternative finds the
    // pair from either side. The lowest load is that of one person, so a car holds at least one.
    axes.push_back(
        RatedLoads({.key = "rated-load",
                    .name = "rated load",
                    .heading = "Rated load (kg)",
                    .statedWhereGiven = true,
                    .valueName = "KG",
                    .help = "the car by its rated load in kg instead of --capacity, " + loads +
                            ", such as 630 or 630,1000: it holds one person for each " +
                            std::to_string(Scenario::KilogramsPerPerson) + " kg, rounded down",
                    .wanted = "kilograms " + loads + " such as 630 or 630,1000",
                    .alternativeTo = "capacity",
                    .phrase = "rated load {}"},
                   Scenario::KilogramsPerPerson, MostLoad));
    // Starts at 1, unlike the door and dwell times, which may be 0. A step is 2 seconds: 7.5
    // becomes 9.5 or 5.5.
    axes.push_back(Seconds(
        {.key = "floor-time",
         .name = "floor time",
         .heading = "A floor",
         .unit = Unit::Seconds,
         .valueName = "LIST",
         .help = "simulated seconds from one floor to the next, " + seconds +
                 ", decimals allowed, such as 10,15" +
                 Default(ReportFormat::Decimal(program.floorTravelTime)),
         .wanted = "seconds " + seconds + " such as 15 or 10,7.5",
         .phrase = "{} s a floor",
         .sweep = Axis::Sweep{"Time from one floor to the next (s)", false, FloorSeconds,
                              [](double value) {
                                  return "up to " + FloorSeconds(value) + " of those studied";
                              }}},
        &Scenario::floorTravelTime, 1.0, MostSeconds, true, 2.0));
    // Takes a single value, and a step is 1 second.
    axes.push_back(Seconds(
        {.key = "door-time",
         .name = "door time",
         .heading = "Doors",
         .unit = Unit::Seconds,
         .valueName = "S",
         .help = "seconds the doors take at each stop, half opening before the first passenger "
                 "moves and half closing after the last, from 0 to " +
                 mostSeconds + Default(ReportFormat::Decimal(program.doorTime)),
         .wanted = "seconds from 0 to " + mostSeconds,
         .phrase = "doors {} s"},
        &Scenario::doorTime, 0.0, MostSeconds, false, 1.0));
    // The step of 0.2 seconds is finer than that of the other times, and starts from one frame
    // where no time is given.
    axes.push_back(TransferSeconds(
        {.key = "transfer-time",
         .name = "transfer time",
         .heading = "Transfer",
         .unit = Unit::Seconds,
         .valueName = "S",
         .help = "seconds one passenger takes to get in or out, above 0 and at most " +
                 mostSeconds + " (default: one frame); given, --fps no longer changes it",
         .wanted = "seconds above 0, at most " + mostSeconds,
         .phrase = "transfer {}"},
        MostSeconds, 0.2));
    axes.push_back(Seconds(
        {.key = "dwell-time",
         .name = "dwell time",
         .heading = "Dwell",
         .unit = Unit::Seconds,
         .valueName = "S",
         .help = "seconds a car with room holds its doors at the ground floor for more after "
                 "the last passenger boards, from 0 to " +
                 mostSeconds + Default(ReportFormat::Decimal(program.dwellTime)),
         .wanted = "seconds from 0 to " + mostSeconds,
         .phrase = "dwell {} s"},
        &Scenario::dwellTime, 0.0, MostSeconds, false, 1.0));
    // The step is relative, a tenth of the employees, so it suits small and large buildings alike;
    // 400 goes to 440 or 360. Ranges are not taken, just lists.
    Axis employees = WholeNumbers(
        {.key = "employees",
         .name = "population",
         .heading = "Employees",
         .alwaysStated = true,
         .changesArrivals = true,
         .valueName = "LIST",
         .help = "employees in the morning rush, " + ReportFormat::Range(0, MostEmployees) +
                 ", such as 200,400,800" + Default(std::to_string(program.employees)),
         .wanted =
             "populations " + ReportFormat::Range(0, MostEmployees) + " such as 400 or 200,400,800",
         .phrase = "{} employees",
         .sweep = Axis::Sweep{"Employees", true, Employees,
                              [](double value) {
                                  return "up to " + Employees(value) + " of those studied";
                              }}},
        &Scenario::employees, 0, MostEmployees, false, 0.1, true);
    // Where the building gives the people of each floor, a step of them all keeps its shares.
    employees.step = [step = employees.step](const Scenario& base, int direction,
                                             int framesPerSecond) {
        auto stepped = step(base, direction, framesPerSecond);
        // With 50, 50, 50, 0 and 150 employees, a step up gives 165, a share of 1.1 and 55, 55,
        // 55, 0. No division by zero arises from a base without employees, as a relative step from
        // 0 gives none.
        if (stepped && !base.population.empty()) {
            const double share =
                static_cast<double>(stepped->employees) / static_cast<double>(base.employees);
            for (std::int64_t& people : stepped->population) {
                people = std::llround(static_cast<double>(people) * share);
            }
            // Summed again because the floors are rounded one by one: three floors of 33 step from
            // 99 to 109, yet become 36 each, which is 108. The employees have to equal the sum of
            // the floors.
            stepped->employees = std::accumulate(stepped->population.begin(),
                                                 stepped->population.end(), std::int64_t{0});
        }
        return stepped;
    };
    axes.push_back(std::move(employees));
    // The size is in percentage points, not a share of the percentage.
    axes.push_back(RushProfile(
        {.key = "rush",
         .name = "rush",
         .heading = "Rush",
         .changesArrivals = true,
         .ofTheRushOnly = true,
         .valueName = "PROFILE",
         .help = "how the employees come from " + ReportFormat::HoursAndMinutes(program.rushStart) +
                 ": peaked (default, a Poisson-shaped " + ReportFormat::Spell(program.rushMinutes) +
                 ") or steady:P, one by one at random times, P % of them every five minutes on "
                 "average (a Poisson stream), until all have come (design guides assume 12 to "
                 "15)",
         .wanted = "peaked or steady:P with P above 0, at most 100",
         .phrase = "{}"},
        2.0));
    const std::string floors = ReportFormat::Range(2, Scenario::MaxFloors);
    // No step size is given, so the number of floors can be studied as a list but has no step up
    // or down. Two floors are the least, the ground floor and one above it.
    axes.push_back(WholeNumbers(
        {.key = "floors",
         .name = "number of floors",
         .heading = "Floors",
         .statedWhereGiven = true,
         .valueName = "LIST",
         .help = "floors of the building, the ground floor included, " + floors +
                 ", such as 10 or 5,10,20" + Default(std::to_string(program.floors)),
         .wanted = "floor counts " + floors + " such as 10 or 5,10,20",
         .phrase = "{} floors",
         .sweep = Axis::Sweep{"Floors (the ground floor included)", true, Floors,
                              [](double value) {
                                  return "up to " + Floors(value) + " of those studied";
                              }}},
        &Scenario::floors, 2, Scenario::MaxFloors, true));
    // The most employees bound the sum over the floors as well as a single floor.
    axes.push_back(Populations(
        {.key = "population",
         .name = "people per floor",
         .heading = "People per floor",
         .statedWhereGiven = true,
         .valueName = "LIST",
         .help = "the people who work on each floor, one whole number for each from floor 2 "
                 "up, such as 50,50,50,0 or 50x3,0 (x: so many times): they give the floors "
                 "and the employees, each bound for a floor in proportion to its people "
                 "(default: all of them for the top floor)",
         .wanted = "one whole number for each floor from floor 2 up, to floor " +
                   std::to_string(Scenario::MaxFloors) + " at most, such as 50,50,0 or 50x2,0, " +
                   std::to_string(MostEmployees) + " in all at most",
         .phrase = "{} people a floor from floor 2"},
        MostEmployees));
    // The key has to stay as it is, as Traffic looks the axis up by it. The CSV column has a name
    // of its own, which CsvName prefers to the key.
    axes.push_back(Traffic(
        {.key = "traffic",
         .csvColumn = "period",
         .name = "period",
         .heading = "Period",
         .statedWhereGiven = true,
         .changesArrivals = true,
         .valueName = "LIST",
         .help = "the periods of the day each judged on its own, by name, such as up-peak,lunch: "
                 "up-peak (default, the morning rush)" +
                 BuiltInPeriods() +
                 "; a building file's [[period]] tables redefine them or add others",
         .wanted = "names of periods such as up-peak,lunch",
         .phrase = "traffic {}"}));
    return axes;
}

}  // namespace

double Axis::FileValue::AsDecimal(const Number& number) {
    // The type is asked first, because getting the wrong one from a variant throws.
    if (const auto* whole = std::get_if<std::int64_t>(&number)) {
        return static_cast<double>(*whole);
    }
    return std::get<double>(number);
}

bool Axis::FileValue::TakenBy(unsigned kinds) const {
    // A decimal is a number as a whole one is: where whole numbers are taken, one that is not
    // whole is a value the key's reader refuses, alone or in a list alike.
    if ((kinds & WholeNumber) != 0) {
        kinds |= Decimal;
    }
    // The value has one kind and the key a set of them, so a shared bit means it is taken. This
    // settles the kind alone; the limits are left to the reader.
    return (kinds & kind) != 0;
}

bool Axis::StatedFor(std::span<const Scenario> scenarios) const {
    // Axes without the flag are stated in any case. With it, one scenario that differs from the
    // default is enough, and a value given that equals the default does not count.
    return !statedWhereGiven ||
           std::any_of(scenarios.begin(), scenarios.end(), [this](const Scenario& scenario) {
               return !Same(scenario, DefaultScenario());
           });
}

const Axis* Axis::Alternative() const {
    for (const Axis& axis : Axes()) {
        // Looks both ways, as just one axis of a pair names the other: the rated load finds the
        // capacity by its own entry, the capacity finds the rated load by the other's.
        if ((!alternativeTo.empty() && axis.key == alternativeTo) || axis.alternativeTo == key) {
            return &axis;
        }
    }
    return nullptr;
}

std::string Axis::CsvName() const {
    // A column name set on the axis wins; otherwise the key's hyphens become underscores, so
    // floor-time gives floor_time.
    if (!csvColumn.empty()) {
        return csvColumn;
    }
    std::string column = key;
    std::replace(column.begin(), column.end(), '-', '_');
    return column;
}

bool Axis::Same(const Scenario& scenario, const Scenario& other) const {
    // Puts this axis's value from one scenario into a copy of the other: if that leaves the copy
    // equal, the two agree on this axis, whatever else differs. It works for any axis without
    // naming its fields, provided that set touches nothing else.
    Scenario copy = other;
    set(copy, scenario);
    return copy == other;
}

std::string Axis::Phrase(const std::string& values) const {
    std::string words = phrase;
    const std::size_t at = words.find("{}");
    // Replaces the first placeholder: "{} cars" with "1-8" reads "1-8 cars". A phrase without one
    // is returned as it is.
    return at == std::string::npos ? words : words.replace(at, 2, values);
}

std::string Axis::StepName(const Scenario& scenario) const {
    // Gives names such as "capacity 6" or "door time 2 s"; the unit is added here because an
    // option's text is the bare value.
    return name + " " + optionText(scenario) + (unit == Unit::Seconds ? " s" : "");
}

std::span<const Axis> Axis::Axes() {
    // Made at the first call and kept unchanged until the program ends, so pointers and references
    // into it stay valid. MakeAxes must not call Axes in turn, as the table would then be asked
    // for while it is being made.
    static const std::vector<Axis> axes = MakeAxes();
    return axes;
}

// Relies on the cars being the first entry MakeAxes adds.
const Axis& Axis::Cars() { return Axes().front(); }

const Axis& Axis::Traffic() {
    // Looked up once and kept, which is sound because the table does not move. The result of Find
    // is used without a check, so the key has to be in the table.
    static const Axis& traffic = *Find("traffic");
    return traffic;
}

const Axis* Axis::Find(std::string_view key) {
    // Compares whole keys, so a shortened one finds nothing and gives null, which callers have to
    // expect for keys from outside.
    for (const Axis& axis : Axes()) {
        if (axis.key == key) {
            return &axis;
        }
    }
    return nullptr;
}

std::size_t Axis::IndexOf(const Axis& axis) {
    // Counts from the table's start by address, so the argument has to be an entry of the table
    // itself, not a copy of one.
    return static_cast<std::size_t>(&axis - Axes().data());
}

}  // namespace elevator
