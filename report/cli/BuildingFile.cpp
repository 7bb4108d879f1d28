#include "report/cli/BuildingFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

// The file's text by lines, to quote a value as it was written.
class SourceLines {
  public:
    explicit SourceLines(std::string_view text) {
        // toml++ counts no column for a byte order mark.
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    // The text of `node` as the file gives it ("1e-400", "8.0"), where it lies on one line;
    // none otherwise. toml++ counts a line's columns in characters from 1: before a number on
    // its line there can be nothing but ASCII (a bare key, a bracket, another number), so they
    // are its bytes.
    std::optional<std::string> Written(const toml::node& node) const {
        const toml::source_region& region = node.source();
        if (region.begin.line != region.end.line || region.begin.line == 0 ||
            region.begin.line > lines.size() || region.begin.column == 0) {
            return std::nullopt;
        }
        const std::string_view line = lines[region.begin.line - 1];
        const std::size_t begin = region.begin.column - 1;
        const std::size_t end = region.end.column - 1;
        if (begin >= end || end > line.size()) {
            return std::nullopt;
        }
        return std::string(line.substr(begin, end - begin));
    }

  private:
    std::vector<std::string_view> lines;
};

// The value as a message shows it: a text as it reads, numbers as the file writes them, those
// of an array separated by commas ("8,13,16").
std::string Shown(const toml::node& node, const BuildingFile::Value& value,
                  const SourceLines& source) {
    if (value.kind == BuildingFile::Value::Text) {
        return value.text;
    }
    if (value.kind == BuildingFile::Value::Texts) {
        std::string shown;
        for (const std::string& text : value.texts) {
            shown += (shown.empty() ? "" : ",") + text;
        }
        return shown;
    }
    const auto written = [&source](const toml::node& number, const Axis::FileValue::Number& read) {
        return source.Written(number).value_or(NumberText(read));
    };
    if (const auto* array = node.as_array(); array != nullptr) {
        std::string shown;
        for (std::size_t index = 0; index < value.numbers.size(); ++index) {
            if (index > 0) {
                shown += ',';
            }
            shown += written(*array->get(index), value.numbers[index]);
        }
        return shown;
    }
    return value.numbers.empty() ? std::string() : written(node, value.numbers.front());
}

// The settings of `table`, in the order the file gives them, so that the first fault named is
// the first one there.
std::vector<BuildingFile::Setting> SettingsOf(const toml::table& table, const SourceLines& source) {
    std::vector<BuildingFile::Setting> settings;
    for (const auto& [key, node] : table) {
        BuildingFile::Setting setting;
        setting.key = std::string(key.str());
        setting.value = ValueOf(node);
        setting.shown = Shown(node, setting.value, source);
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
    const SourceLines source(file.text);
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
                    {SettingsOf(one, source), static_cast<std::int64_t>(one.source().begin.line)});
            }
            table.erase(key);
        }
    }
    read.settings = SettingsOf(table, source);
    return read;
}

}  // namespace elevator
