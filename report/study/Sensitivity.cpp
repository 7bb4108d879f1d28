/*
 * Compares each one-input step of a design with the base scenario, which is scenario 0. The base's
 * rows settle the car count first, since all the steps' waits are read at it. The steps are then
 * gathered under their inputs, and the inputs sorted by their swing.
 */
#include "report/study/Sensitivity.h"

#include <algorithm>

#include "report/study/Answers.h"

namespace elevator {

namespace {

const StudyRow* RowOf(std::span<const StudyRow> rows, std::size_t scenario, std::int64_t cars) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const StudyRow& row) {
        return row.scenarioIndex == scenario && row.scenario.cars == cars;
    });
    // Points into the caller's rows; null where that car count was not run for the scenario.
    return found == rows.end() ? nullptr : &*found;
}

std::span<const StudyRow> BlockOf(std::span<const StudyRow> rows, std::size_t scenario) {
    for (const std::span<const StudyRow> block : StudyRow::Blocks(rows)) {
        if (block.front().scenarioIndex == scenario) {
            return block;
        }
    }
    return {};
}

}  // namespace

Sensitivity Sensitivity::Of(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    Sensitivity sensitivity;
    const std::span<const StudyRow> base = BlockOf(rows, 0);
    // Without base rows there is nothing to compare with, and the result stays empty.
    if (base.empty()) {
        return sensitivity;
    }
    sensitivity.baseFewestCars = Answers::Of(plan, base).all;
    // Taking the last row as the most cars relies on a scenario's rows standing in rising order of
    // cars.
    sensitivity.cars = sensitivity.baseFewestCars.value_or(base.back().scenario.cars);
    if (const StudyRow* row = RowOf(rows, 0, sensitivity.cars)) {
        sensitivity.baseWait = (*row)[DayFigure::RushAverageWait];
    }
    const std::vector<Design::Case>& cases = plan.design.cases;
    // A case's place in the design is also the scenarioIndex of its rows.
    for (std::size_t scenario = 1; scenario < cases.size(); ++scenario) {
        const Design::Case& step = cases[scenario];
        if (!step.axis) {
            continue;
        }
        const Axis* axis = &Axis::Axes()[*step.axis];
        // Inputs are told apart by the address of their axis, which the result keeps, so the axes
        // must stay in place as long as it is used.
        auto input = std::find_if(sensitivity.ranked.begin(), sensitivity.ranked.end(),
                                  [axis](const Input& each) { return each.axis == axis; });
        if (input == sensitivity.ranked.end()) {
            sensitivity.ranked.push_back({axis});
            // Adding may move the vector's elements, so the iterator is taken anew.
            input = sensitivity.ranked.end() - 1;
        }
        Step stepped{scenario, step.name};
        // Without a row at the base's car count the step keeps its name, but its wait and change
        // stay empty.
        if (const StudyRow* row = RowOf(rows, scenario, sensitivity.cars)) {
            stepped.wait = row->Mean(DayFigure::RushAverageWait);
            if (const Comparison* compared = row->Compared(Comparison::Kind::AgainstBase)) {
                stepped.waitChange = (*compared)[DayFigure::RushAverageWait];
            }
        }
        // Unlike the wait, this comes from all the step's car counts, not just the base's.
        stepped.fewestCars = Answers::Of(plan, BlockOf(rows, scenario)).all;
        (step.direction < 0 ? input->down : input->up) = std::move(stepped);
    }
    for (Input& input : sensitivity.ranked) {
        // Both start at 0, the base's own change, so the base counts as well: steps of -4 and +6
        // swing 10, and steps of +2 and +6 swing 6, not 4.
        double low = 0.0;
        double high = 0.0;
        for (const std::optional<Step>& step : {input.down, input.up}) {
            if (step && step->waitChange.mean) {
                low = std::min(low, *step->waitChange.mean);
                high = std::max(high, *step->waitChange.mean);
            }
        }
        input.swing = high - low;
    }
    // Stable, so inputs of equal swing keep the design's order.
    std::stable_sort(
        sensitivity.ranked.begin(), sensitivity.ranked.end(),
        [](const Input& first, const Input& second) { return first.swing > second.swing; });
    return sensitivity;
}

}  // namespace elevator
