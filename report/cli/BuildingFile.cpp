#include "report/cli/BuildingFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstddef>

#include "platform/BoundedFile.h"
#include "platform/FailureText.h"

namespace elevator {

namespace {

std::string NumberText(const toml::node& node) {
    if (const auto* whole = node.as_integer()) {
        return std::to_string(whole->get());
    }
    return fmt::format("{}", node.as_floating_point()->get());
}

// The value in the words of its option, and what kind it is.
BuildingFile::Setting SettingOf(const toml::node& node) {
    BuildingFile::Setting setting;
    if (node.is_integer()) {
        return {{}, NumberText(node), BuildingFile::WholeNumber, 0};
    }
    if (node.is_floating_point()) {
        return {{}, NumberText(node), BuildingFile::Decimal, 0};
    }
    if (const auto* text = node.as_string()) {
        return {{}, text->get(), BuildingFile::Text, 0};
    }
    if (const auto* array = node.as_array()) {
        setting.kind = BuildingFile::Numbers;
        for (const toml::node& element : *array) {
            if (!element.is_number()) {
                setting.kind = BuildingFile::Other;
                return setting;
            }
            setting.value += (setting.value.empty() ? "" : ",") + NumberText(element);
        }
        return setting;
    }
    return setting;
}

}  // namespace

BuildingFile::Read BuildingFile::From(const std::string& path) {
    // Far more than any building's settings, and little enough to hold: /dev/zero or a FIFO
    // given by mistake must neither fill memory nor hold the report.
    constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;
    const BoundedFile::Contents file = BoundedFile::Read(path, MaxFileBytes);
    switch (file.outcome) {
        case BoundedFile::Outcome::Failed:
            return {{}, FailureText(path, "read", file.error)};
        case BoundedFile::Outcome::NotRegular:
            return {{}, path + " is " + file.kind + ", not a building file"};
        case BoundedFile::Outcome::TooLarge:
            return {{}, path + " is larger than 1 MB, too large for a building file"};
        case BoundedFile::Outcome::Read:
            break;
    }
    toml::table table;
    try {
        table = toml::parse(file.text, path);
    } catch (const toml::parse_error& error) {
        return {{},
                path + ":" + std::to_string(error.source().begin.line) +
                    ": not a TOML file: " + std::string(error.description())};
    }
    Read read;
    for (const auto& [key, node] : table) {
        Setting setting = SettingOf(node);
        setting.key = std::string(key.str());
        setting.line = static_cast<std::int64_t>(key.source().begin.line);
        read.settings.push_back(std::move(setting));
    }
    // In the order the file gives them, so that the first fault named is the first one there.
    std::sort(read.settings.begin(), read.settings.end(),
              [](const Setting& a, const Setting& b) { return a.line < b.line; });
    return read;
}

}  // namespace elevator
