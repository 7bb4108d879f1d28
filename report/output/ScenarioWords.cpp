/*
 * Builds the headings and command-line options that describe scenarios by walking a shared table
 * of axes, which supply the words. Named picks the axes that apply to a set of scenarios and fixes
 * their order, then the public methods take each picked axis's text, leave out empty ones and join
 * the rest. Nothing is kept between calls.
 */
#include "report/output/ScenarioWords.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "report/study/Axis.h"

namespace elevator {

namespace {

// Each value `of` the scenarios once, in the order they first take it, joined by commas; those
// without words left out.
std::string Values(std::span<const Scenario> scenarios,
                   const std::function<std::string(const Scenario&)>& of) {
    std::vector<std::string> seen;
    std::string joined;
    for (const Scenario& scenario : scenarios) {
        std::string value = of(scenario);
        // A linear search keeps the first-seen order, which a sorted set would lose: 13, 8, 13
        // gives "13,8".
        if (!value.empty() && std::find(seen.begin(), seen.end(), value) == seen.end()) {
            joined += (joined.empty() ? "" : ",") + value;
            seen.push_back(std::move(value));
        }
    }
    return joined;
}

// The axes a heading of a design of `scenarios` names, in order: those stated only where the
// day varies, then the others but the cars where `alwaysStatedToo`.
std::vector<const Axis*> Named(bool alwaysStatedToo, std::span<const Scenario> scenarios) {
    std::vector<const Axis*> named;
    // Two passes put the axes stated only on variation ahead of the always stated ones, whatever
    // their order in the table. Without `alwaysStatedToo` the second pass adds nothing.
    for (const bool always : {false, true}) {
        for (const Axis& axis : Axis::Axes()) {
            // The cars are recognised by address, so this must walk the table's own objects by
            // reference, not copies. The pointers collected also point into that table.
            if (axis.alwaysStated == always && (!always || alwaysStatedToo) &&
                &axis != &Axis::Cars() && axis.StatedFor(scenarios)) {
                named.push_back(&axis);
            }
        }
    }
    return named;
}

}  // namespace

std::string ScenarioWords::Heading(const Scenario& scenario, int framesPerSecond,
                                   std::span<const Scenario> design) {
    std::string heading;
    // The design only decides which axes are named; the value is this scenario's own.
    for (const Axis* axis : Named(false, design)) {
        if (axis->ofTheRushOnly && scenario.period) {
            continue;
        }
        if (const std::string value = axis->spoken(scenario, framesPerSecond); !value.empty()) {
            heading += heading.empty() ? "" : ", ";
            heading += axis->Phrase(value);
        }
    }
    return heading;
}

std::string ScenarioWords::GridHeading(std::span<const Scenario> scenarios, int framesPerSecond) {
    std::string heading;
    for (const Axis* axis : Named(true, scenarios)) {
        const std::string values = Values(scenarios, [axis, framesPerSecond](const Scenario& each) {
            return axis->spoken(each, framesPerSecond);
        });
        if (!values.empty()) {
            heading += heading.empty() ? "" : "; ";
            // Phrase gets the whole joined list, so the words around it are said once: "10,15 s a
            // floor".
            heading += axis->Phrase(values);
        }
    }
    return heading;
}

std::string ScenarioWords::Options(std::span<const Scenario> scenarios, bool variesTheDay) {
    std::string options;
    for (const Axis* axis : Named(true, scenarios)) {
        if (!variesTheDay && !axis->alwaysStated) {
            continue;
        }
        const std::string values = Values(scenarios, axis->optionText);
        if (!values.empty()) {
            options += " --" + axis->key + " " + values;
        }
    }
    return options;
}

std::string ScenarioWords::SharedOptions(std::span<const Scenario> scenarios) {
    std::string options;
    for (const Axis* axis : Named(true, scenarios)) {
        // Needs at least one scenario, as front() of an empty span is undefined. The option texts
        // are compared, not the values behind them, so an axis that only some scenarios have words
        // for is not shared.
        const std::string value = axis->optionText(scenarios.front());
        const bool shared = std::all_of(scenarios.begin(), scenarios.end(), [&](const auto& each) {
            return axis->optionText(each) == value;
        });
        if (shared && !value.empty()) {
            options += " --" + axis->key + " " + value;
        }
    }
    return options;
}

}  // namespace elevator
