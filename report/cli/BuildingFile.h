#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/study/Axis.h"

namespace elevator {

// A building file: a TOML file of the report's settings, each a key of its top level named as
// the option without its dashes ("capacity = [8, 13, 16]"), any number of [[scenario]] tables,
// each a scenario of its own: a name and the keys it sets, and any number of [[period]] tables,
// each a period of traffic: a name and what defines it.
class BuildingFile {
  public:
    using Value = Axis::FileValue;

    struct Setting {
        std::string key;
        // The value as the file gives it, and as a message shows it ("8,13,16", "steady:12").
        Value value;
        std::string shown;
        std::int64_t line = 0;
    };

    // A [[scenario]] table: its settings, its name among them, and where it begins.
    struct Table {
        std::vector<Setting> settings;
        std::int64_t line = 0;
    };

    struct Read {
        // In the order the file gives them.
        std::vector<Setting> settings;
        std::vector<Table> scenarios;
        std::vector<Table> periods;
        // Set when the file could not be read or is not TOML: one line naming the file.
        std::string error;
    };

    // The key of the scenario tables.
    static constexpr const char* ScenarioKey = "scenario";
    // The key of the tables of periods of traffic.
    static constexpr const char* PeriodKey = "period";

    static Read From(const std::string& path);
};

}  // namespace elevator
