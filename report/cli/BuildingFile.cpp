#include "report/cli/BuildingFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/BoundedFile.h"
#include "platform/FailureText.h"

namespace elevator {

namespace {

std::string NumberText(const Axis::FileValue::Number& number) {
    if (const auto* whole = std::get_if<std::int64_t>(&number)) {
        return std::to_string(*whole);
    }
    return fmt::format("{}", std::get<double>(number));
}

std::optional<Axis::FileValue::Number> NumberOf(const toml::node& node) {
    if (const auto* whole = node.as_integer()) {
        return whole->get();
    }
    if (const auto* decimal = node.as_floating_point()) {
        return decimal->get();
    }
    return std::nullopt;
}

// The value as it is, and what kind it is.
BuildingFile::Value ValueOf(const toml::node& node) {
    BuildingFile::Value value;
    if (const auto number = NumberOf(node)) {
        value.kind =
            node.is_integer() ? BuildingFile::Value::WholeNumber : BuildingFile::Value::Decimal;
        value.numbers.push_back(*number);
    } else if (const auto* text = node.as_string()) {
        value.kind = BuildingFile::Value::Text;
        value.text = text->get();
    } else if (const auto* array = node.as_array()) {
        if (!array->empty() && array->is_homogeneous(toml::node_type::string)) {
            value.kind = BuildingFile::Value::Texts;
            for (const toml::node& element : *array) {
                value.texts.push_back(element.as_string()->get());
            }
            return value;
        }
        value.kind = BuildingFile::Value::Numbers;
        for (const toml::node& element : *array) {
            const auto each = NumberOf(element);
            if (!each) {
                value.kind = BuildingFile::Value::Other;
                value.numbers.clear();
                break;
            }
            value.numbers.push_back(*each);
        }
    }
    return value;
}

std::string Shown(const BuildingFile::Value& value) {
    if (value.kind == BuildingFile::Value::Text) {
        return value.text;
    }
    std::string shown;
    for (const std::string& text : value.texts) {
        shown += (shown.empty() ? "" : ",") + text;
    }
    for (const auto& number : value.numbers) {
        shown += shown.empty() ? "" : ",";
        shown += NumberText(number);
    }
    return shown;
}

// The settings of `table`, in the order the file gives them, so that the first fault named is
// the first one there.
std::vector<BuildingFile::Setting> SettingsOf(const toml::table& table) {
    std::vector<BuildingFile::Setting> settings;
    for (const auto& [key, node] : table) {
        BuildingFile::Setting setting;
        setting.key = std::string(key.str());
        setting.value = ValueOf(node);
        setting.shown = Shown(setting.value);
        setting.line = static_cast<std::int64_t>(key.source().begin.line);
        settings.push_back(std::move(setting));
    }
    std::sort(settings.begin(), settings.end(),
              [](const auto& a, const auto& b) { return a.line < b.line; });
    return settings;
}

}  // namespace

BuildingFile::Read BuildingFile::From(const std::string& path) {
    // Far more than any building's settings, and little enough to hold: /dev/zero or a FIFO
    // given by mistake must neither fill memory nor hold the report.
    constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;
    const BoundedFile::Contents file = BoundedFile::Read(path, MaxFileBytes);
    switch (file.outcome) {
        case BoundedFile::Outcome::Failed:
            return {{}, {}, {}, FailureText(path, "read", file.error)};
        case BoundedFile::Outcome::NotRegular:
            return {{}, {}, {}, path + " is " + file.kind + ", not a building file"};
        case BoundedFile::Outcome::TooLarge:
            return {{}, {}, {}, path + " is larger than 1 MB, too large for a building file"};
        case BoundedFile::Outcome::Read:
            break;
    }
    toml::table table;
    try {
        table = toml::parse(file.text, path);
    } catch (const toml::parse_error& error) {
        return {{},
                {},
                {},
                path + ":" + std::to_string(error.source().begin.line) +
                    ": not a TOML file: " + std::string(error.description())};
    }
    Read read;
    // The scenario and period tables, where their key holds an array of them; any other value
    // of the key is a setting, which the options refuse.
    for (const auto& [key, tables] :
         {std::pair{ScenarioKey, &read.scenarios}, std::pair{PeriodKey, &read.periods}}) {
        if (const toml::array* each = table[key].as_array();
            each != nullptr && each->is_array_of_tables() && !each->empty()) {
            for (const toml::node& node : *each) {
                const toml::table& one = *node.as_table();
                tables->push_back(
                    {SettingsOf(one), static_cast<std::int64_t>(one.source().begin.line)});
            }
            table.erase(key);
        }
    }
    read.settings = SettingsOf(table);
    return read;
}

}  // namespace elevator
