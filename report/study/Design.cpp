/*
 * Builds the list of cases a study runs and derives from it the flat numbering of its cells. The
 * static functions fill the cases; the const ones work everything out from them again at each call
 * and store nothing. Cells, CaseOfCells and Pairs must walk the cases and their car counts in the
 * same order, since an index from one is used in the others. Groups tells Pairs which cases belong
 * to the first scenario's building.
 */
#include "report/study/Design.h"

#include <algorithm>
#include <utility>

namespace elevator {

namespace {

// An empty list falls back on the base's own count, so a grid case has at least one cell.
std::vector<std::int64_t> CarsOf(const Axis::Values& values, const Scenario& base) {
    std::vector<std::int64_t> cars;
    for (const Scenario& value : values) {
        cars.push_back(value.cars);
    }
    if (cars.empty()) {
        cars.push_back(base.cars);
    }
    return cars;
}

// Every combination of the values of the axes from `axis` on, each set into `scenario`.
void Combine(std::span<const Axis::Values> values, std::size_t axis, Scenario scenario,
             const std::vector<std::int64_t>& cars, std::vector<Design::Case>& cases) {
    const std::span<const Axis> axes = Axis::Axes();
    if (axis == axes.size()) {
        cases.push_back({scenario, cars});
        return;
    }
    // The cars are each case's own car counts, innermost.
    if (&axes[axis] == &Axis::Cars() || axis >= values.size() || values[axis].empty()) {
        // The axis is passed over without a set, so the scenario keeps the value it came with. A
        // list of values shorter than the axes is therefore allowed.
        Combine(values, axis + 1, scenario, cars, cases);
        return;
    }
    for (const Scenario& value : values[axis]) {
        // The scenario is this call's own copy, so what the outer axes set stays while this axis
        // is set anew on each turn. Two axes with values a, b and x, y give ax, ay, bx, by.
        axes[axis].set(scenario, value);
        Combine(values, axis + 1, scenario, cars, cases);
    }
}

}  // namespace

Design Design::Grid(const Scenario& base, std::span<const Axis::Values> values) {
    const std::size_t cars = Axis::IndexOf(Axis::Cars());
    Design design;
    Combine(values, 0, base, CarsOf(cars < values.size() ? values[cars] : Axis::Values{}, base),
            design.cases);
    return design;
}

Design Design::Of(std::vector<Scenario> scenarios, std::vector<std::int64_t> cars) {
    Design design;
    for (Scenario& scenario : scenarios) {
        // The scenario is used once and can be moved, but the car counts are copied because the
        // next case needs them too.
        design.cases.push_back({std::move(scenario), cars});
    }
    return design;
}

Design Design::Named(std::vector<Case> cases) {
    Design design;
    design.form = Form::Named;
    design.cases = std::move(cases);
    return design;
}

Design Design::OneAtATime(const Scenario& base, const std::vector<std::int64_t>& cars,
                          int framesPerSecond) {
    Design design;
    design.form = Form::OneAtATime;
    design.cases.push_back({base, cars, "base"});
    const std::span<const Axis> axes = Axis::Axes();
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        for (const int direction : {-1, 1}) {
            // A step may yield nothing in a direction, and then no case is added; an axis can thus
            // give two cases, one or none.
            if (const auto stepped = axes[axis].step(base, direction, framesPerSecond)) {
                design.cases.push_back(
                    {*stepped, cars, axes[axis].StepName(*stepped), axis, direction});
            }
        }
    }
    return design;
}

std::vector<Scenario> Design::Cells() const {
    std::vector<Scenario> cells;
    for (const Case& each : cases) {
        for (const std::int64_t count : each.cars) {
            cells.push_back(each.scenario);
            cells.back().cars = count;
        }
    }
    return cells;
}

// Cases with three and two car counts give 0, 0, 0, 1, 1, in step with Cells.
std::vector<std::size_t> Design::CaseOfCells() const {
    std::vector<std::size_t> caseOf;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        caseOf.insert(caseOf.end(), cases[index].cars.size(), index);
    }
    return caseOf;
}

std::vector<Design::Pair> Design::Pairs() const {
    std::vector<std::size_t> firstCell;
    std::size_t cell = 0;
    for (const Case& each : cases) {
        // The running count before a case's own cars are added is the index of its first cell:
        // cases of three and two car counts start at 0 and 3.
        firstCell.push_back(cell);
        cell += each.cars.size();
    }
    const std::vector<std::size_t> groups = Groups();
    std::vector<Pair> pairs;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::vector<std::int64_t>& cars = cases[index].cars;
        for (std::size_t count = 0; count + 1 < cars.size(); ++count) {
            // Only neighbours in the list that differ by exactly one car are paired: 4, 5, 7 gives
            // 4 with 5, and nothing for 7.
            if (cars[count + 1] == cars[count] + 1) {
                pairs.push_back({firstCell[index] + count, firstCell[index] + count + 1,
                                 Comparison::Kind::NextCar});
            }
        }
        if (form == Form::Grid) {
            continue;
        }
        // Against the first scenario's case of the same period.
        std::size_t against = 0;
        // Group 0 is the first case's building, so this stops at its case with the same traffic,
        // or at the index itself when no earlier case fits.
        while (against < index &&
               (groups[against] != 0 ||
                !Axis::Traffic().Same(cases[against].scenario, cases[index].scenario))) {
            ++against;
        }
        // A case of the first building is the yardstick itself and gets no such pair.
        if (against == index || groups[index] == 0) {
            continue;
        }
        const std::vector<std::int64_t>& firstCars = cases[against].cars;
        for (std::size_t count = 0; count < cars.size(); ++count) {
            // Counts are matched by value, not by place. If the first case runs 3, 4, 5 and the
            // second 5, 6, the 5s pair as cell 3 against cell 2, and the 6 has no partner.
            const auto same = std::find(firstCars.begin(), firstCars.end(), cars[count]);
            if (same != firstCars.end()) {
                pairs.push_back(
                    {firstCell[index] + count,
                     firstCell[against] + static_cast<std::size_t>(same - firstCars.begin()),
                     form == Form::Named ? Comparison::Kind::AgainstFirst
                                         : Comparison::Kind::AgainstBase});
            }
        }
    }
    return pairs;
}

std::vector<std::size_t> Design::Groups() const {
    // A case's scenario and name but for its period.
    const auto building = [](const Case& each) {
        Scenario scenario = each.scenario;
        scenario.SetPeriod(std::nullopt);
        // The name is part of the key, so two cases of equal scenarios but different names stay
        // separate groups.
        return std::pair{scenario, each.name};
    };
    std::vector<std::pair<Scenario, std::string>> seen;
    std::vector<std::size_t> groups;
    for (const Case& each : cases) {
        const auto key = building(each);
        const auto found = std::find(seen.begin(), seen.end(), key);
        // When the key is new, found is the end, and its distance is the very place the key takes
        // below. It is read before push_back, which may invalidate the iterator.
        groups.push_back(static_cast<std::size_t>(found - seen.begin()));
        if (found == seen.end()) {
            seen.push_back(key);
        }
    }
    return groups;
}

std::vector<Scenario> Design::Scenarios() const {
    std::vector<Scenario> scenarios;
    for (const Case& each : cases) {
        scenarios.push_back(each.scenario);
    }
    return scenarios;
}

std::vector<std::int64_t> Design::Cars() const {
    std::vector<std::int64_t> cars;
    for (const Case& each : cases) {
        cars.insert(cars.end(), each.cars.begin(), each.cars.end());
    }
    // Unique drops only equal neighbours, so the sort has to come first.
    std::sort(cars.begin(), cars.end());
    cars.erase(std::unique(cars.begin(), cars.end()), cars.end());
    return cars;
}

std::vector<std::string> Design::Names() const {
    std::vector<std::string> names;
    // A grid returns an empty list rather than one empty name per case.
    if (form != Form::Grid) {
        for (const Case& each : cases) {
            names.push_back(each.name);
        }
    }
    return names;
}

}  // namespace elevator
