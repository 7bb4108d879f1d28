#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace elevator {

// A building file: a TOML file of the report's settings, each a key of its top level named as
// the option without its dashes ("capacity = [8, 13, 16]").
class BuildingFile {
  public:
    // What a value is in the file; an array's elements must all be numbers.
    enum Kind : std::uint8_t {
        WholeNumber = 1,
        Decimal = 2,
        Text = 4,
        Numbers = 8,
        Other = 16,
    };

    struct Setting {
        std::string key;
        // The value as the option would be given it: "8,13,16", "7.5", "steady:12".
        std::string value;
        Kind kind = Other;
        std::int64_t line = 0;
    };

    struct Read {
        std::vector<Setting> settings;
        // Set when the file could not be read or is not TOML: one line naming the file.
        std::string error;
    };

    static Read From(const std::string& path);
};

}  // namespace elevator
