#include "report/output/ScenarioWords.h"

#include <algorithm>
#include <vector>

#include "report/output/ReportFormat.h"
#include "report/study/UpPeak.h"

namespace elevator {

std::string ScenarioWords::Rush(const Scenario& scenario) {
    if (scenario.rush == Scenario::Rush::Peaked) {
        return "peaked";
    }
    return "steady:" + ReportFormat::Decimal(static_cast<float>(scenario.steadyPercent));
}

namespace {

// Each value `of` the scenarios once, in the order they first take it, joined by commas.
template <typename Of>
std::string Values(std::span<const Scenario> scenarios, const Of& of) {
    std::vector<std::string> seen;
    std::string joined;
    for (const Scenario& scenario : scenarios) {
        std::string value = of(scenario);
        if (std::find(seen.begin(), seen.end(), value) == seen.end()) {
            joined += (joined.empty() ? "" : ",") + value;
            seen.push_back(std::move(value));
        }
    }
    return joined;
}

std::string Capacity(const Scenario& scenario) { return std::to_string(scenario.carCapacity); }

std::string FloorTime(const Scenario& scenario) {
    return ReportFormat::Decimal(scenario.floorTravelTime);
}

std::string Employees(const Scenario& scenario) { return std::to_string(scenario.employees); }

std::string Transfer(const Scenario& scenario, int framesPerSecond) {
    return scenario.transferTime
               ? ReportFormat::Decimal(*scenario.transferTime) + " s"
               : "one frame (" +
                     ReportFormat::Fixed(UpPeak::TransferSeconds(scenario, framesPerSecond), 2) +
                     " s)";
}

std::string RushWords(const Scenario& scenario) {
    return scenario.rush == Scenario::Rush::Peaked
               ? "peaked rush"
               : "steady rush of " +
                     ReportFormat::Decimal(static_cast<float>(scenario.steadyPercent)) +
                     " % every five minutes";
}

}  // namespace

std::string ScenarioWords::Heading(const Scenario& scenario, int framesPerSecond) {
    return "Capacity " + Capacity(scenario) + ", " + FloorTime(scenario) + " s a floor, doors " +
           ReportFormat::Decimal(scenario.doorTime) + " s, transfer " +
           Transfer(scenario, framesPerSecond) + ", " + RushWords(scenario);
}

std::string ScenarioWords::GridHeading(std::span<const Scenario> scenarios, int framesPerSecond) {
    // The door time, transfer time and rush are the same in every scenario of a grid.
    const Scenario& first = scenarios.front();
    return "Capacity " + Values(scenarios, Capacity) + "; " + Values(scenarios, FloorTime) +
           " s a floor; doors " + ReportFormat::Decimal(first.doorTime) + " s; transfer " +
           Transfer(first, framesPerSecond) + "; " + RushWords(first) + "; " +
           Values(scenarios, Employees) + " employees";
}

std::string ScenarioWords::Options(std::span<const Scenario> scenarios, bool variesTheDay) {
    std::string options;
    const Scenario& first = scenarios.front();
    if (variesTheDay) {
        options += " --capacity " + Values(scenarios, Capacity) + " --floor-time " +
                   Values(scenarios, FloorTime) + " --door-time " +
                   ReportFormat::Decimal(first.doorTime);
        if (first.transferTime) {
            options += " --transfer-time " + ReportFormat::Decimal(*first.transferTime);
        }
        options += " --rush " + Rush(first);
    }
    options += " --employees " + Values(scenarios, Employees);
    return options;
}

}  // namespace elevator
