#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/study/Axis.h"
#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// Which input moves the answer most, from the rows of a design of one input at a time (see
// Design::OneAtATime): at the fewest cars that meet the criteria in the base scenario (the most
// studied where none does), what one step down and one step up of each input does to the
// rush's average wait, paired with the base's days, and to the fewest cars meeting the
// criteria; the inputs ranked by how far their steps move the wait, the most first.
struct Sensitivity {
    // One step of an input: its scenario of the design, in words ("Capacity 6").
    struct Step {
        std::size_t scenario = 0;
        std::string name;
        // The rush's average wait at `cars`, and what the step changes it by: its average minus
        // the base's over the same days, with the paired 95 % interval.
        std::optional<double> wait{};
        MeanInterval waitChange{};
        std::optional<std::int64_t> fewestCars{};
    };

    struct Input {
        const Axis* axis = nullptr;
        std::optional<Step> down{};
        std::optional<Step> up{};
        // How far apart the two steps and the base put the wait: the width of its bars.
        double swing = 0.0;
    };

    static Sensitivity Of(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // The base scenario's fewest cars meeting the criteria, the car count the waits are taken
    // at, and the base's rush wait there.
    std::optional<std::int64_t> baseFewestCars;
    std::int64_t cars = 0;
    MeanInterval baseWait;
    std::vector<Input> ranked;
};

}  // namespace elevator
