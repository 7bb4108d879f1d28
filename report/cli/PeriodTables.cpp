/*
 * Turns the [[period]] tables of a building file into traffic periods in the catalogue. Read takes
 * the tables in order: NameOf checks the name, then each other setting is looked up in the list
 * from Keys, whose entry converts the value and stores it in a working copy of the period. Only a
 * copy that has all it needs and passes the catalogue's own check is defined there. The first
 * fault ends the reading with a message that starts with the file and line.
 */
#include "report/cli/PeriodTables.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "report/study/ValueText.h"

namespace elevator {

namespace {

using Value = BuildingFile::Value;

// A whole number serves as a decimal too, so "demand = 12" and "demand = 12.0" are both taken.
// Texts and arrays give none.
std::optional<double> NumberOf(const Value& value) {
    if (value.kind != Value::WholeNumber && value.kind != Value::Decimal) {
        return std::nullopt;
    }
    return Value::AsDecimal(value.numbers.front());
}

// One key of a period's table: what it takes, in words, and how it sets its value in the
// period (false for a value it does not take).
struct Key {
    const char* name;
    const char* wanted;
    // Writes to the period only when it returns true.
    std::function<bool(const Value& value, TrafficPeriod& period)> set;
    // Whether a new period must give it.
    bool defines = true;
};

// A number from `lowest` to `highest` into `field`.
Key Number(const char* name, const char* wanted, double lowest, double highest,
           double TrafficPeriod::*field) {
    // The limits and the member pointer are captured by copy, because the function lives on in the
    // list after this call has returned.
    return {name, wanted, [=](const Value& value, TrafficPeriod& period) {
                const auto number = NumberOf(value);
                // Put as "not within the limits" so that a NaN, for which both comparisons are
                // false, is refused as well.
                if (!number || !(*number >= lowest && *number <= highest)) {
                    return false;
                }
                period.*field = *number;
                return true;
            }};
}

// A target from `lowest` to `highest` into `field`.
Key Target(const char* name, const char* wanted, double highest,
           std::optional<double> TrafficPeriod::*field) {
    // The lower limit is 0. The closing `false` marks the key as one that a new period may leave
    // out; its field then stays as it was.
    return {name, wanted,
            [=](const Value& value, TrafficPeriod& period) {
                const auto number = NumberOf(value);
                if (!number || !(*number >= 0.0 && *number <= highest)) {
                    return false;
                }
                period.*field = *number;
                return true;
            },
            false};
}

// The list is built once, on the first call. Its order decides which missing key a new period is
// told about first. To support another key, add an entry here.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {
        {"start", "a time of day such as \"12:00\"",
         [](const Value& value, TrafficPeriod& period) {
             // Only a text can be a time; a number gives none and is refused like a text that does
             // not read as one.
             const auto time =
                 value.kind == Value::Text ? ValueText::ClockTime(value.text) : std::nullopt;
             if (time) {
                 period.start = static_cast<SimTime>(*time);
             }
             return time.has_value();
         }},
        {"minutes", "a whole number of minutes from 1 to 600",
         [](const Value& value, TrafficPeriod& period) {
             // A decimal is refused even if it is whole: 60 is taken, 60.0 is not.
             const auto* whole = value.kind == Value::WholeNumber
                                     ? std::get_if<std::int64_t>(&value.numbers.front())
                                     : nullptr;
             if (whole == nullptr || *whole < 1 || *whole > 600) {
                 return false;
             }
             period.minutes = *whole;
             return true;
         }},
        Number("demand", "a number: % of the population every five minutes", -1e9, 1e9,
               &TrafficPeriod::demandPercent),
        Number("incoming", "a share from 0 to 1", -1e9, 1e9, &TrafficPeriod::incoming),
        Number("outgoing", "a share from 0 to 1", -1e9, 1e9, &TrafficPeriod::outgoing),
        Number("interfloor", "a share from 0 to 1", -1e9, 1e9, &TrafficPeriod::interfloor),
        Target("target-wait", "seconds from 0 to 36000", 36000.0, &TrafficPeriod::targetWait),
        Target("target-time-to-destination", "seconds from 0 to 36000", 36000.0,
               &TrafficPeriod::targetTimeToDestination),
        Target("target-handling", "a share of the population from 0 to 100 %", 100.0,
               &TrafficPeriod::targetHandlingPercent),
    };
    return keys;
}

// The table's name, or what is wrong with it.
std::optional<std::string> NameOf(const BuildingFile::Table& table, const std::string& where,
                                  std::string& name) {
    // Hands the name back through `name` and returns a message only on a fault, so an empty result
    // means success.
    const auto named =
        std::find_if(table.settings.begin(), table.settings.end(),
                     [](const BuildingFile::Setting& setting) { return setting.key == "name"; });
    if (named == table.settings.end()) {
        return where + "a [[period]] table needs a name";
    }
    if (named->value.kind != Value::Text || !ValueText::IsName(named->value.text)) {
        return where +
               "name takes a text of lower-case letters, digits and dashes such as "
               "\"lunch\", not '" +
               named->shown + "'";
    }
    name = named->value.text;
    // Checked after the form of the name, so this message is given only for a well-formed name.
    if (name == PeriodCatalogue::UpPeak) {
        return where +
               "up-peak is the morning rush: give it with the rush, employees and "
               "target keys, not a [[period]] table";
    }
    return std::nullopt;
}

}  // namespace

// Periods are defined one table at a time: when a later table has a fault, those before it are
// already in the catalogue and in `names`.
std::optional<std::string> PeriodTables::Read(const std::string& path,
                                              const std::vector<BuildingFile::Table>& tables,
                                              PeriodCatalogue& catalogue,
                                              std::vector<std::string>& names) {
    for (const BuildingFile::Table& table : tables) {
        const std::string where = path + ":" + std::to_string(table.line) + ": ";
        std::string name;
        if (auto error = NameOf(table, where, name)) {
            return error;
        }
        // Names already in the list when the call begins count as taken too. Since this comes
        // before the lookup, a period defined by an earlier table of this call is never mistaken
        // for a built-in one.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return where + "a second period named '" + name + "'";
        }
        const TrafficPeriod* builtIn = catalogue.Find(name);
        // Starting from a copy keeps the settings the table does not give, and leaves the
        // catalogue's period untouched should a later key be refused.
        TrafficPeriod period = builtIn != nullptr ? *builtIn : TrafficPeriod{};
        period.name = name;
        std::vector<std::string> given;
        for (const BuildingFile::Setting& setting : table.settings) {
            if (setting.key == "name") {
                // NameOf has dealt with the name, which has no entry in the key list and would
                // otherwise be reported as unknown.
                continue;
            }
            const std::string at = path + ":" + std::to_string(setting.line) + ": ";
            const auto key = std::find_if(Keys().begin(), Keys().end(), [&](const Key& each) {
                // One side is a std::string, so this compares the characters, not the pointers.
                return each.name == setting.key;
            });
            if (key == Keys().end()) {
                return at + "unknown key '" + setting.key + "' in a [[period]] table";
            }
            if (!key->set(setting.value, period)) {
                return at + "period " + name + ": " + setting.key + " needs " + key->wanted +
                       ", not '" + setting.shown + "'";
            }
            given.push_back(setting.key);
        }
        // A built-in period already has values for these keys. A new one with only start and
        // minutes is told that it needs demand, the next defining key in the list.
        if (builtIn == nullptr) {
            for (const Key& key : Keys()) {
                if (key.defines && std::find(given.begin(), given.end(), key.name) == given.end()) {
                    return where + "period " + name + " needs " + key.name +
                           ": a new period gives start, minutes, demand, incoming, outgoing "
                           "and interfloor";
                }
            }
        }
        // Runs after all keys are set, because the check is given the whole period, including what
        // a built-in one passed on.
        if (const auto fault = PeriodCatalogue::Fault(period)) {
            return where + "period " + name + ": " + *fault;
        }
        catalogue.Define(std::move(period));
        // The period has been moved from by now, so the name comes from its own variable.
        names.push_back(name);
    }
    return std::nullopt;
}

}  // namespace elevator
