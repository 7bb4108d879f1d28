#include "report/cli/ReportOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

#include "report/cli/BuildingFile.h"
#include "report/cli/PeriodTables.h"
#include "report/study/DayReplay.h"
#include "report/study/PlanSize.h"
#include "report/study/ReportFormat.h"
#include "report/study/ValueText.h"
#include "sim/CarCountPrompt.h"

namespace elevator {

namespace {

// The help's options take this much room, their texts the rest of 80 columns.
constexpr std::size_t HelpNameWidth = 26;
constexpr std::size_t HelpTextWidth = 80 - HelpNameWidth;

// An option's text in lines of at most HelpTextWidth; CLI11 sets the lines after the first
// below it.
std::string Wrapped(const std::string& text) { return ReportFormat::Wrapped(text, HelpTextWidth); }

// An option that takes a value: its name, what its value stands for and what it does (for the
// help), and what it takes (for the message). An input's option is its axis's, which reads its
// value into the design; another reads its value into the options (false for a value it does
// not take).
struct ValueOption {
    std::string name;
    std::string valueName;
    std::string help;
    const Axis* axis = nullptr;
    std::function<bool(std::string_view value, ReportOptions& options)> read{};
    std::string wanted{};
    // What a building file may give it under its name without the dashes (none: it is not a
    // key of the file), those kinds in words, and how an option that is no input reads it.
    unsigned fileKinds = 0;
    std::string fileWanted{};
    std::function<bool(const Axis::FileValue& value, ReportOptions& options)> readFile{};
    // Whether it may stand without its value (which is then read as empty).
    bool valueOptional = false;
};

ValueOption AxisOption(const Axis& axis) {
    return {.name = "--" + axis.key,
            .valueName = axis.valueName,
            .help = axis.help,
            .axis = &axis,
            .wanted = axis.wanted,
            .fileKinds = axis.fileKinds,
            .fileWanted = axis.fileWanted};
}

template <typename Number>
ValueOption NumberOption(std::string name, std::string help, Number lowest, Number highest,
                         Number ReportOptions::*member) {
    return {.name = std::move(name),
            .valueName = "N",
            .help = std::move(help),
            .read =
                [lowest, highest, member](std::string_view value, ReportOptions& into) {
                    const auto number = ValueText::Read<Number>(value, lowest, highest);
                    if (number) {
                        into.*member = *number;
                    }
                    return number.has_value();
                },
            .wanted = "a whole number " + ReportFormat::Range(static_cast<std::int64_t>(lowest),
                                                              static_cast<std::int64_t>(highest))};
}

// A criterion's target, in seconds or per cent, decimals allowed; a key of the building file too.
ValueOption DecimalOption(std::string name, std::string valueName, std::string help, double lowest,
                          double highest, double Criteria::*member) {
    const auto set = [lowest, highest, member](std::optional<double> number, ReportOptions& into) {
        if (!number || !(*number >= lowest && *number <= highest)) {
            return false;
        }
        into.criteria.*member = *number;
        // A target of one's own is fixed: the guide's relief no longer applies.
        into.criteria.relief = false;
        return true;
    };
    return {.name = std::move(name),
            .valueName = std::move(valueName),
            .help = std::move(help),
            .read =
                [set, lowest, highest](std::string_view value, ReportOptions& into) {
                    return set(ValueText::Read<double>(value, lowest, highest), into);
                },
            .wanted = "a number " + ReportFormat::Fixed(lowest, 0) + " to " +
                      ReportFormat::Fixed(highest, 0),
            .fileKinds = Axis::FileValue::WholeNumber | Axis::FileValue::Decimal,
            .fileWanted = "a number",
            .readFile =
                [set](const Axis::FileValue& value, ReportOptions& into) {
                    return set(Axis::FileValue::AsDecimal(value.numbers.front()), into);
                }};
}

ValueOption FileOption(std::string name, std::string help,
                       std::optional<std::string> ReportOptions::*member) {
    return {.name = std::move(name),
            .valueName = "FILE",
            .help = std::move(help),
            .read =
                [member](std::string_view value, ReportOptions& into) {
                    into.*member = std::string(value);
                    return !value.empty();
                },
            .wanted = "a file name"};
}

const std::vector<ValueOption>& ValueOptions() {
    const ReportOptions defaults;
    const Scenario program = DefaultScenario();
    static const std::vector<ValueOption> options = [&] {
        std::vector<ValueOption> all;
        std::string inputKeys;
        for (const Axis& axis : Axis::Axes()) {
            all.push_back(AxisOption(axis));
            inputKeys += (inputKeys.empty() ? "" : ", ") + axis.key;
        }
        const std::vector<ValueOption> others = {
            {.name = "--days",
             .valueName = "N|auto",
             .help = "seeded days per car count, " +
                     ReportFormat::Range(1, ReportOptions::MaxDays) + ", or auto: rounds of " +
                     std::to_string(CarCountStudy::FirstRoundDays) +
                     " days and then twice as many on the same seeds until every scenario's "
                     "fewest cars meeting the criteria is decided at 95 %, at most --max-days "
                     "(default " +
                     std::to_string(defaults.days) + ")",
             .read =
                 [](std::string_view value, ReportOptions& into) {
                     if (value == "auto") {
                         into.autoDays = true;
                         return true;
                     }
                     const auto days = ValueText::Read<int>(value, 1, ReportOptions::MaxDays);
                     into.autoDays = false;
                     into.days = days.value_or(into.days);
                     return days.has_value();
                 },
             .wanted =
                 "a whole number " + ReportFormat::Range(1, ReportOptions::MaxDays) + " or auto"},
            NumberOption("--max-days",
                         "with --days auto, the most days per car count, " +
                             ReportFormat::Range(1, ReportOptions::MaxDays) + " (default " +
                             std::to_string(defaults.maxDays) + ")",
                         1, ReportOptions::MaxDays, &ReportOptions::maxDays),
            NumberOption("--seed",
                         "seed of the first day; day k uses seed + k (default " +
                             std::to_string(defaults.seed) + ")",
                         std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
                         &ReportOptions::seed),
            NumberOption("--fps",
                         "frames per real second the virtual clock gives, " +
                             ReportFormat::Range(1, MaxFramesPerSecond) + " (default " +
                             std::to_string(MaxFramesPerSecond) +
                             ", the program's own pace); without --transfer-time each passenger "
                             "takes one frame to get in or out, so the rate changes the figures",
                         1, MaxFramesPerSecond, &ReportOptions::framesPerSecond),
            NumberOption("--jobs",
                         "days run side by side, " +
                             ReportFormat::Range(1, ReportOptions::MaxJobs) +
                             " (default: one per hardware thread); the figures do not depend on it",
                         1U, ReportOptions::MaxJobs, &ReportOptions::jobs),
            FileOption(
                "--building",
                "a TOML file of the building and its crowd, with the keys " + inputKeys +
                    ", the three targets and design-load, [[scenario]] tables of scenarios to set "
                    "side by side, each a name and any of those keys but the targets, and "
                    "[[period]] tables of periods of traffic, each a name, start (\"12:00\"), "
                    "minutes, demand (% every five minutes), incoming, outgoing and interfloor "
                    "(shares summing to 1) and the targets that judge it; the command line "
                    "overrides it",
                &ReportOptions::buildingFile),
            DecimalOption("--target-wait", "S",
                          "the morning up-peak's average wait to meet, in seconds; a target of "
                          "one's own, fixed (default: the guide's " +
                              ReportFormat::Fixed(defaults.criteria.averageWait, 0) + ", or " +
                              ReportFormat::Fixed(defaults.criteria.relievedWait, 0) +
                              " where the time to destination is at most " +
                              ReportFormat::Fixed(defaults.criteria.quickTimeToDestination, 0) +
                              "); any target given turns the guide's relief off",
                          0.0, 36000.0, &Criteria::averageWait),
            DecimalOption("--target-time-to-destination", "S",
                          "its average time from calling a car to arriving, in seconds (default: "
                          "the guide's " +
                              ReportFormat::Fixed(defaults.criteria.timeToDestination, 0) +
                              ", or " +
                              ReportFormat::Fixed(defaults.criteria.relievedTimeToDestination, 0) +
                              " where the wait is under " +
                              ReportFormat::Fixed(defaults.criteria.averageWait, 0) + ")",
                          0.0, 36000.0, &Criteria::timeToDestination),
            DecimalOption("--target-handling", "PCT",
                          "the share of the employees the cars must carry in five minutes, in "
                          "% (default " +
                              ReportFormat::Fixed(defaults.criteria.handlingPercent, 0) + ")",
                          0.0, 100.0, &Criteria::handlingPercent),
            {.name = "--design-load",
             .valueName = "PCT",
             .help = "the share of its capacity a car carries in the round-trip calculation, "
                     "in %, above 0 and at most 100 (default " +
                     ReportFormat::Fixed(defaults.designLoadPercent, 0) +
                     ", design practice's); the calculation with full cars stands beside it",
             .read =
                 [](std::string_view value, ReportOptions& into) {
                     const auto percent = ValueText::Read<double>(value, 0.0, 100.0);
                     if (!percent || *percent <= 0.0) {
                         return false;
                     }
                     into.designLoadPercent = *percent;
                     return true;
                 },
             .wanted = "a number above 0, at most 100",
             .fileKinds = Axis::FileValue::WholeNumber | Axis::FileValue::Decimal,
             .fileWanted = "a number",
             .readFile =
                 [](const Axis::FileValue& value, ReportOptions& into) {
                     const double percent = Axis::FileValue::AsDecimal(value.numbers.front());
                     if (!(percent > 0.0 && percent <= 100.0)) {
                         return false;
                     }
                     into.designLoadPercent = percent;
                     return true;
                 }},
            FileOption("--series", "the day per five minutes of each car count, as CSV",
                       &ReportOptions::seriesFile),
            FileOption("--html", "a self-contained web page of the table and charts",
                       &ReportOptions::htmlFile),
            FileOption("--comparisons",
                       "the rows set side by side on the same days, as CSV: each car count "
                       "against one more, each scenario against the first, each step of "
                       "--sensitivity against the base; every figure's difference with its "
                       "paired 95 % interval",
                       &ReportOptions::comparisonsFile),
            {.name = "--replay",
             .valueName = "[N]",
             .help = "the page charts one day from " +
                     ReportFormat::HoursAndMinutes(program.dayStart) + " to " +
                     ReportFormat::HoursAndMinutes(DayReplay::Until(program)) +
                     ", each car's floor and the ground-floor queue: the first scenario's first "
                     "day, of the fewest cars meeting the criteria or of N cars",
             .read =
                 [](std::string_view value, ReportOptions& into) {
                     into.replay = true;
                     if (value.empty()) {
                         return true;
                     }
                     const auto cars =
                         ValueText::Read<std::int64_t>(value, 1, CarCountPrompt::MaxCars);
                     into.replayCars = cars;
                     return cars.has_value();
                 },
             .wanted =
                 "a car count " + ReportFormat::Range(1, CarCountPrompt::MaxCars) + ", or no value",
             .valueOptional = true},
        };
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }();
    return options;
}

// The options that take no value.
struct Flag {
    const char* name;
    const char* help;
    bool ReportOptions::*member;
};

constexpr Flag Flags[] = {
    {"--csv", "comma-separated values instead of a table", &ReportOptions::csv},
    {"--wide", "a table of every figure, wider than 80 columns", &ReportOptions::wide},
    {"--sensitivity",
     "which input moves the answer most: the one scenario given and each input one step down "
     "and one step up from it, every one over the car counts, ranked by what the step does to "
     "the rush's wait at the fewest cars meeting the criteria",
     &ReportOptions::sensitivity},
};

// The command line as CLI11 reads it: each value option into its text in `values`, each flag
// into `options`; the values are read and checked afterwards, with the option's own message.
std::unique_ptr<CLI::App> CommandLine(std::vector<std::string>& values, ReportOptions& options) {
    auto app = std::make_unique<CLI::App>(
        "Runs whole simulated days on a virtual clock and prints, for each number of\n"
        "cars, the trip figures averaged over the days, with their 95 % confidence.\n"
        "The same options give the same figures whatever the number of jobs.",
        "elevator-report");
    app->set_help_flag("--help", "this text");
    app->get_formatter()->column_width(HelpNameWidth);
    // Anything else is left over, and refused by name.
    app->allow_extras();
    const auto& valueOptions = ValueOptions();
    values.assign(valueOptions.size(), {});
    for (std::size_t i = 0; i < valueOptions.size(); ++i) {
        CLI::Option* option =
            app->add_option(valueOptions[i].name, values[i], Wrapped(valueOptions[i].help))
                ->type_name(valueOptions[i].valueName)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        if (valueOptions[i].valueOptional) {
            option->expected(0, 1);
        }
    }
    std::vector<CLI::Option*> flags;
    for (const Flag& flag : Flags) {
        flags.push_back(app->add_flag(flag.name, options.*(flag.member), Wrapped(flag.help))
                            ->disable_flag_override());
    }
    flags[0]->excludes(flags[1]);
    return app;
}

ParsedReportOptions Failure(std::string message) { return {std::nullopt, std::move(message)}; }

// What the user wrote, in quotes, as a one-line message shows it (see ValueText::Shown).
std::string Quoted(std::string_view text) { return "'" + ValueText::Shown(text) + "'"; }

// The option CLI11 names in an argument mismatch ("--days: 1 required N missing", "csv was
// given a disallowed flag override"), and whether it was given a value it does not take.
std::pair<std::string, bool> MismatchOf(const std::string& message) {
    const std::string overridden = " was given a disallowed flag override";
    if (message.ends_with(overridden)) {
        return {"--" + message.substr(0, message.size() - overridden.size()), true};
    }
    return {message.substr(0, message.find(':')), false};
}

// What the first of `values` that makes no day still needs (see Axis::refuse), if one does not.
std::optional<std::string> Refused(const Axis& axis, const Axis::Values& values) {
    if (axis.refuse) {
        for (const Scenario& value : values) {
            if (auto needs = axis.refuse(value)) {
                return needs;
            }
        }
    }
    return std::nullopt;
}

// The values an input was given, where (its option, or the file's line and key, for the
// messages) and as they were given.
struct Given {
    Axis::Values values;
    std::string from;
    std::string shown;
};
using GivenInputs = std::vector<std::optional<Given>>;

// A [[scenario]] table of the building file: its name and what it gives its inputs.
struct NamedScenario {
    std::string name;
    GivenInputs inputs;
};

// What the command line and the building file gave the inputs.
struct Inputs {
    GivenInputs commandLine = GivenInputs(Axis::Axes().size());
    GivenInputs file = GivenInputs(Axis::Axes().size());
    std::vector<NamedScenario> named;
    // The periods of traffic the inputs may name, and those the file's [[period]] tables define
    // or redefine, in its order.
    PeriodCatalogue periods;
    std::vector<std::string> filePeriods;
    std::string path;

    // Where `scenario` (or none) takes its inputs from, the first first: the command line, the
    // scenario's own table, the file's keys.
    std::vector<const GivenInputs*> Levels(const NamedScenario* scenario) const {
        std::vector<const GivenInputs*> levels = {&commandLine};
        if (scenario != nullptr) {
            levels.push_back(&scenario->inputs);
        }
        levels.push_back(&file);
        return levels;
    }

    // What an input takes in `scenario` (or none): the first level's that gives it; none where
    // none of them gave it, or where one gave its alternative first.
    const Given* Of(std::size_t axis, const NamedScenario* scenario = nullptr) const {
        const Axis* alternative = Axis::Axes()[axis].Alternative();
        for (const GivenInputs* given : Levels(scenario)) {
            if ((*given)[axis]) {
                return &*(*given)[axis];
            }
            if (alternative != nullptr && (*given)[Axis::IndexOf(*alternative)]) {
                return nullptr;
            }
        }
        return nullptr;
    }
};

// An input and its alternative given at one level: what is wrong, if they are.
std::optional<std::string> BothWays(const GivenInputs& level) {
    const std::span<const Axis> axes = Axis::Axes();
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        // Said of the input that names its alternative.
        const Axis* alternative = axes[axis].Alternative();
        if (axes[axis].alternativeTo.empty() || !level[axis] ||
            !level[Axis::IndexOf(*alternative)]) {
            continue;
        }
        const Given& one = *level[axis];
        const Given& other = *level[Axis::IndexOf(*alternative)];
        return one.from + " " + ValueText::Shown(one.shown) + " gives the " + alternative->name +
               " another way: it cannot go with " + other.from + " " +
               ValueText::Shown(other.shown);
    }
    return std::nullopt;
}

// Reads one setting of the file into `options` or `inputs`, as its option would; what was
// wrong, if anything. A scenario's table sets only inputs.
std::optional<std::string> ReadSetting(const std::string& path,
                                       const BuildingFile::Setting& setting, bool inScenario,
                                       ReportOptions& options, GivenInputs& inputs) {
    const std::string where = path + ":" + std::to_string(setting.line) + ": ";
    if (setting.key == BuildingFile::ScenarioKey && !inScenario) {
        return where + setting.key + " takes [[scenario]] tables, each a name and its keys";
    }
    if (setting.key == BuildingFile::PeriodKey) {
        return where + setting.key + " takes [[period]] tables, each a name and its keys" +
               (inScenario ? ", outside the [[scenario]] tables" : "");
    }
    const auto& valueOptions = ValueOptions();
    const auto option =
        std::find_if(valueOptions.begin(), valueOptions.end(), [&setting](const ValueOption& each) {
            return each.fileKinds != 0 && each.name == "--" + setting.key;
        });
    if (option == valueOptions.end()) {
        return where + "unknown key " + Quoted(setting.key);
    }
    if (!setting.value.TakenBy(option->fileKinds)) {
        return where + setting.key + " takes " + option->fileWanted;
    }
    const std::string refused =
        where + setting.key + " needs " + option->wanted + ", not " + Quoted(setting.shown);
    if (option->axis == nullptr) {
        if (inScenario) {
            return where + setting.key +
                   " applies to every scenario: give it outside the [[scenario]] tables";
        }
        return option->readFile(setting.value, options) ? std::nullopt
                                                        : std::optional<std::string>(refused);
    }
    auto values = option->axis->readFile(setting.value);
    if (!values) {
        return refused;
    }
    if (const auto needs = Refused(*option->axis, *values)) {
        return where + setting.key + " needs " + *needs + ", not " + Quoted(setting.shown);
    }
    inputs[Axis::IndexOf(*option->axis)] =
        Given{std::move(*values), where + setting.key, setting.shown};
    return std::nullopt;
}

// Reads the file's settings into `options` and `inputs` as their options would, and its
// scenario tables; what was wrong, if anything.
std::optional<std::string> ReadBuildingFile(const std::string& path, ReportOptions& options,
                                            Inputs& inputs) {
    const BuildingFile::Read file = BuildingFile::From(path);
    if (!file.error.empty()) {
        return file.error;
    }
    for (const BuildingFile::Setting& setting : file.settings) {
        if (auto error = ReadSetting(path, setting, false, options, inputs.file)) {
            return error;
        }
    }
    for (const BuildingFile::Table& table : file.scenarios) {
        const std::string where = path + ":" + std::to_string(table.line) + ": ";
        NamedScenario scenario{{}, GivenInputs(Axis::Axes().size())};
        bool named = false;
        for (const BuildingFile::Setting& setting : table.settings) {
            if (setting.key != "name") {
                if (auto error = ReadSetting(path, setting, true, options, scenario.inputs)) {
                    return error;
                }
                continue;
            }
            if (setting.value.kind != BuildingFile::Value::Text || setting.value.text.empty()) {
                return path + ":" + std::to_string(setting.line) +
                       ": name takes a text such as \"fast cars\"";
            }
            scenario.name = setting.value.text;
            named = true;
        }
        if (!named) {
            return where + "a [[scenario]] table needs a name";
        }
        for (const NamedScenario& before : inputs.named) {
            if (before.name == scenario.name) {
                return where + "a second scenario named " + Quoted(scenario.name);
            }
        }
        inputs.named.push_back(std::move(scenario));
    }
    inputs.path = path;
    return PeriodTables::Read(path, file.periods, inputs.periods, inputs.filePeriods);
}

// Every period named where the traffic is given takes its definition from the catalogue; the
// file's periods run beside the up-peak where no traffic is given at all. What was wrong, if
// anything: a name of no period.
std::optional<std::string> DefinePeriods(Inputs& inputs) {
    const std::size_t traffic = Axis::IndexOf(Axis::Traffic());
    std::vector<GivenInputs*> levels = {&inputs.commandLine, &inputs.file};
    for (NamedScenario& named : inputs.named) {
        levels.push_back(&named.inputs);
    }
    const bool given =
        std::any_of(levels.begin(), levels.end(),
                    [traffic](const GivenInputs* level) { return (*level)[traffic].has_value(); });
    if (!given && !inputs.filePeriods.empty()) {
        std::string names(PeriodCatalogue::UpPeak);
        for (const std::string& name : inputs.filePeriods) {
            names += "," + name;
        }
        inputs.file[traffic] =
            Given{*Axis::Traffic().readText(names), inputs.path + ": [[period]]", names};
    }
    for (GivenInputs* level : levels) {
        if (!(*level)[traffic]) {
            continue;
        }
        Given& periods = *(*level)[traffic];
        for (Scenario& value : periods.values) {
            if (!value.period) {
                continue;
            }
            const TrafficPeriod* defined = inputs.periods.Find(value.period->name);
            if (defined == nullptr) {
                return periods.from + " names no period '" + value.period->name +
                       "' (the periods: " + inputs.periods.Names() + ")";
            }
            value.SetPeriod(*defined);
        }
    }
    return std::nullopt;
}

// A period that sends people between floors needs two floors above the ground floor.
std::optional<std::string> PeriodsFitTheBuilding(const Design& design) {
    for (const Design::Case& each : design.cases) {
        const Scenario& scenario = each.scenario;
        if (scenario.period && scenario.period->interfloor > 0.0 && scenario.floors < 3) {
            return "period " + scenario.period->name +
                   " sends people between floors, which a building of " +
                   std::to_string(scenario.floors) + " floors does not have";
        }
    }
    return std::nullopt;
}

// The values of an input in the design, given or by default (an empty list: the program's).
Axis::Values ValuesOf(const Inputs& inputs, std::size_t axis,
                      const NamedScenario* scenario = nullptr) {
    if (const Given* given = inputs.Of(axis, scenario)) {
        return given->values;
    }
    const Axis& each = Axis::Axes()[axis];
    return each.defaultText.empty() ? Axis::Values{} : *each.readText(each.defaultText);
}

// A building given its people floor by floor has their floors and their sum of employees: the
// values of those inputs in `values` become the population's, and one given that differs is
// refused.
std::optional<std::string> FixedByPopulation(const Inputs& inputs, const NamedScenario* named,
                                             std::vector<Axis::Values>& values) {
    const Given* population = inputs.Of(Axis::IndexOf(*Axis::Find("population")), named);
    if (population == nullptr) {
        return std::nullopt;
    }
    const Scenario& building = population->values.front();
    // The input's given value that differs from the building's, if any; the input then takes
    // the building's.
    const auto differing = [&](const char* key) -> std::pair<const Given*, Scenario> {
        const Axis& axis = *Axis::Find(key);
        const std::size_t index = Axis::IndexOf(axis);
        values[index] = {building};
        const Given* given = inputs.Of(index, named);
        if (given != nullptr) {
            for (const Scenario& value : given->values) {
                if (!axis.Same(value, building)) {
                    return {given, value};
                }
            }
        }
        return {nullptr, building};
    };
    if (const auto [given, floors] = differing("floors"); given != nullptr) {
        return population->from + " needs " + std::to_string(floors.floors - 1) +
               " numbers, one for each floor from 2 to " + std::to_string(floors.floors) + " (" +
               given->from + " " + ValueText::Shown(given->shown) + "), not " +
               Quoted(population->shown);
    }
    if (const auto [given, employees] = differing("employees"); given != nullptr) {
        return given->from + " needs " + std::to_string(building.employees) + ", the people of " +
               population->from + " " + Quoted(population->shown) + ", not " + Quoted(given->shown);
    }
    return std::nullopt;
}

// The values every input takes in the grid (`named` none) or in a named scenario, given or by
// default; what was wrong, if anything.
std::optional<std::string> ValuesOfAll(const Inputs& inputs, const NamedScenario* named,
                                       std::vector<Axis::Values>& values) {
    values.clear();
    for (std::size_t axis = 0; axis < Axis::Axes().size(); ++axis) {
        values.push_back(ValuesOf(inputs, axis, named));
    }
    return FixedByPopulation(inputs, named, values);
}

// The one scenario that every input but the cars gives one value of `values`, or what gave one
// several (`why` it may not).
std::optional<std::string> OneScenario(const Inputs& inputs, const NamedScenario* named,
                                       const std::vector<Axis::Values>& values,
                                       const std::string& why, Scenario& scenario) {
    scenario = DefaultScenario();
    const std::span<const Axis> axes = Axis::Axes();
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        if (values[axis].empty() || &axes[axis] == &Axis::Cars()) {
            continue;
        }
        if (values[axis].size() > 1) {
            const Given& given = *inputs.Of(axis, named);
            return given.from + " takes one value " + why + ", not " + Quoted(given.shown);
        }
        axes[axis].set(scenario, values[axis].front());
    }
    return std::nullopt;
}

// The size of the plan of these options, on the threads its jobs have.
// With the days chosen by the study, as if every scenario ran the most days allowed.
PlanSize SizeOf(const ReportOptions& options) {
    return {options.autoDays ? options.maxDays : options.days,
            std::min(options.jobs, ReportOptions::DefaultJobs()), options.seriesFile.has_value()};
}

// The plan's size, if it passes the limits (see PlanSize): what it is, and what narrows it.
std::optional<std::string> Oversized(const PlanSize& size, const ReportOptions& options,
                                     const std::string& narrower) {
    if (!size.BeyondTheLimits()) {
        return std::nullopt;
    }
    const bool moreJobsHelp =
        size.Seconds() > PlanSize::MostSeconds && options.jobs < ReportOptions::DefaultJobs();
    return size.Words() + ": give " + narrower +
           (moreJobsHelp ? ", fewer --days or more --jobs" : ", or fewer --days");
}

std::vector<std::int64_t> CarCounts(const Axis::Values& values) {
    std::vector<std::int64_t> cars;
    for (const Scenario& value : values) {
        cars.push_back(value.cars);
    }
    return cars;
}

// The size of the grid of `values`, before it is built: its cases are every combination of the
// lists but the cars', each at those car counts. Only the cars, the employees and the floors
// change what a case takes, and each of them evenly, so their averages tell.
std::optional<std::string> OversizedGrid(const std::vector<Axis::Values>& values,
                                         const ReportOptions& options) {
    const std::span<const Axis> axes = Axis::Axes();
    double cases = 1.0;
    std::vector<std::pair<std::size_t, std::size_t>> listed;
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        if (values[axis].size() > 1) {
            listed.emplace_back(values[axis].size(), axis);
        }
        if (&axes[axis] != &Axis::Cars() && !values[axis].empty()) {
            cases *= static_cast<double>(values[axis].size());
        }
    }
    const auto average = [&values, &options](const char* key, double programs) {
        const Axis& axis = *Axis::Find(key);
        const Axis::Values& given = values[Axis::IndexOf(axis)];
        double sum = 0.0;
        for (const Scenario& value : given) {
            sum += axis.get(value, options.framesPerSecond);
        }
        return given.empty() ? programs : sum / static_cast<double>(given.size());
    };
    const Scenario program = DefaultScenario();
    PlanSize size = SizeOf(options);
    size.Add(cases, CarCounts(values[Axis::IndexOf(Axis::Cars())]),
             average("employees", static_cast<double>(program.employees)),
             average("floors", static_cast<double>(program.floors)));
    // The longest lists first: they narrow it most.
    std::sort(listed.rbegin(), listed.rend());
    std::string narrower;
    for (const auto& [count, axis] : listed) {
        narrower += (narrower.empty() ? "fewer values to --" : ", --") + axes[axis].key + " (" +
                    std::to_string(count) + ")";
    }
    return Oversized(size, options, narrower.empty() ? "fewer car counts" : narrower);
}

// The size of a design already built, named scenarios or one input at a time.
std::optional<std::string> OversizedDesign(const ReportOptions& options,
                                           const std::string& narrower) {
    PlanSize size = SizeOf(options);
    for (const Design::Case& each : options.design.cases) {
        size.Add(1.0, each.cars, static_cast<double>(each.scenario.employees),
                 static_cast<double>(each.scenario.floors));
    }
    return Oversized(size, options, narrower);
}

// The design the inputs give; what was wrong, if anything, the plan's size beyond the limits
// among it.
std::optional<std::string> MakeDesign(const Inputs& inputs, ReportOptions& options) {
    const std::size_t cars = Axis::IndexOf(Axis::Cars());
    std::vector<const GivenInputs*> levels = {&inputs.commandLine, &inputs.file};
    for (const NamedScenario& named : inputs.named) {
        levels.push_back(&named.inputs);
    }
    for (const GivenInputs* level : levels) {
        if (auto error = BothWays(*level)) {
            return error;
        }
    }
    std::vector<Axis::Values> values;
    if (!inputs.named.empty()) {
        if (options.sensitivity) {
            return std::string(
                "--sensitivity steps around one scenario: the building file's [[scenario]] "
                "tables cannot go with it");
        }
        std::vector<Design::Case> cases;
        const std::size_t traffic = Axis::IndexOf(Axis::Traffic());
        for (const NamedScenario& named : inputs.named) {
            Design::Case each{DefaultScenario(), {}, named.name};
            if (auto error = ValuesOfAll(inputs, &named, values)) {
                return error;
            }
            // Like the cars, the periods are a list in each scenario: each runs every one.
            Axis::Values periods = std::move(values[traffic]);
            values[traffic].clear();
            if (auto error = OneScenario(inputs, &named, values, "with [[scenario]] tables",
                                         each.scenario)) {
                return error;
            }
            each.cars = CarCounts(values[cars]);
            if (periods.empty()) {
                periods.push_back(DefaultScenario());
            }
            for (const Scenario& period : periods) {
                Axis::Traffic().set(each.scenario, period);
                cases.push_back(each);
            }
        }
        const std::string narrower =
            "fewer [[scenario]] tables (" + std::to_string(cases.size()) + ") or car counts";
        options.design = Design::Named(std::move(cases));
        return OversizedDesign(options, narrower);
    }
    if (auto error = ValuesOfAll(inputs, nullptr, values)) {
        return error;
    }
    if (!options.sensitivity) {
        if (auto error = OversizedGrid(values, options)) {
            return error;
        }
        options.design = Design::Grid(DefaultScenario(), values);
        return std::nullopt;
    }
    Scenario base;
    if (auto error = OneScenario(inputs, nullptr, values, "with --sensitivity", base)) {
        return error;
    }
    options.design = Design::OneAtATime(base, CarCounts(values[cars]), options.framesPerSecond);
    return OversizedDesign(options,
                           "fewer car counts (" + std::to_string(values[cars].size()) + ")");
}

}  // namespace

CarCountStudy::Plan ReportOptions::StudyPlan() const {
    CarCountStudy::Plan plan{design, days, seed, framesPerSecond, criteria};
    plan.designLoadPercent = designLoadPercent;
    plan.autoDays = autoDays;
    plan.maxDays = maxDays;
    if (design.form == Design::Form::Named || periodsFromFile) {
        plan.buildingFile = buildingFile;
    }
    return plan;
}

unsigned ReportOptions::DefaultJobs() { return std::max(std::thread::hardware_concurrency(), 1U); }

std::string ReportOptions::Usage() {
    std::vector<std::string> values;
    ReportOptions options;
    return CommandLine(values, options)->help();
}

ParsedReportOptions ReportOptions::Parse(std::span<const std::string_view> arguments) {
    ReportOptions options;
    std::vector<std::string> values;
    const auto app = CommandLine(values, options);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        options.help = true;
        return {options, {}};
    } catch (const CLI::ArgumentMismatch& error) {
        // An option without its value, or a flag given one.
        const auto [name, value] = MismatchOf(error.what());
        return Failure(name + (value ? " takes no value" : " needs a value"));
    } catch (const CLI::ParseError& error) {
        return Failure(error.what());
    }
    if (const auto extras = app->remaining(); !extras.empty()) {
        return Failure("unknown option " + Quoted(extras.front()));
    }
    const auto& valueOptions = ValueOptions();
    const auto given = [&app](const ValueOption& option) { return app->count(option.name) > 0; };
    Inputs inputs;
    // The building file first, so that the command line overrides it.
    for (std::size_t i = 0; i < valueOptions.size(); ++i) {
        if (valueOptions[i].name == "--building" && given(valueOptions[i])) {
            if (!valueOptions[i].read(values[i], options)) {
                return Failure("--building needs a file name");
            }
            if (auto error = ReadBuildingFile(values[i], options, inputs)) {
                return Failure(std::move(*error));
            }
        }
    }
    for (std::size_t i = 0; i < valueOptions.size(); ++i) {
        const ValueOption& option = valueOptions[i];
        if (!given(option)) {
            continue;
        }
        const std::string refused =
            option.name + " needs " + option.wanted + ", not " + Quoted(values[i]);
        if (option.axis == nullptr) {
            if (!option.read(values[i], options)) {
                return Failure(refused);
            }
            continue;
        }
        auto read = option.axis->readText(values[i]);
        if (!read) {
            return Failure(refused);
        }
        if (const auto needs = Refused(*option.axis, *read)) {
            return Failure(option.name + " needs " + *needs + ", not " + Quoted(values[i]));
        }
        inputs.commandLine[Axis::IndexOf(*option.axis)] =
            Given{std::move(*read), option.name, values[i]};
    }
    if (!options.autoDays && app->count("--max-days") > 0) {
        return Failure("--max-days is the most days of --days auto: give --days auto too");
    }
    if (options.replay && !options.htmlFile) {
        return Failure("--replay draws a chart on the page: give --html too");
    }
    if (auto error = DefinePeriods(inputs)) {
        return Failure(std::move(*error));
    }
    options.periodsFromFile = !inputs.filePeriods.empty();
    if (auto error = MakeDesign(inputs, options)) {
        return Failure(std::move(*error));
    }
    if (auto error = PeriodsFitTheBuilding(options.design)) {
        return Failure(std::move(*error));
    }
    return {options, {}};
}

}  // namespace elevator
