#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/Scenario.h"
#include "report/study/Axis.h"
#include "report/study/Comparison.h"

namespace elevator {

// What a study runs: scenarios drawn from a base by the values their axes take, each run at its
// car counts. It comes in three forms: a grid, every combination of the axes' lists; named
// scenarios, each a name and the values it gives; and one input at a time, the base and each
// axis one step down and one step up from it (the sensitivity). It also says which of its rows
// are compared day by day.
struct Design {
    enum class Form : std::uint8_t { Grid, Named, OneAtATime };

    // One scenario of the design and the car counts it runs at: a block of the study's rows.
    struct Case {
        Scenario scenario;
        std::vector<std::int64_t> cars;
        // Its name as given, or as its step says it (see Axis::StepName); empty in a grid.
        std::string name{};
        // One input at a time: the axis stepped (where it stands in Axis::Axes()) and which
        // way, -1 or +1; none for the base.
        std::optional<std::size_t> axis{};
        int direction = 0;
    };

    // Two cells compared day by day: `of` against `against`, where they stand in Cells().
    struct Pair {
        std::size_t of;
        std::size_t against;
        Comparison::Kind kind;
    };

    // Every combination of `values`, one list per axis of Axis::Axes() (an empty one: the base's
    // value), the first axis outermost; each at the cars axis's values.
    static Design Grid(const Scenario& base, std::span<const Axis::Values> values);
    // These scenarios, each at these car counts, as a grid.
    static Design Of(std::vector<Scenario> scenarios, std::vector<std::int64_t> cars);
    // The named scenarios, the first the one the others are compared against.
    static Design Named(std::vector<Case> cases);
    // The base, then each axis that has a step one step down and one step up from it, in the
    // order of Axis::Axes(), all at these car counts.
    static Design OneAtATime(const Scenario& base, const std::vector<std::int64_t>& cars,
                             int framesPerSecond);

    // Each case at each of its car counts, in order: the study's cells, and which case each is.
    std::vector<Scenario> Cells() const;
    std::vector<std::size_t> CaseOfCells() const;
    // What the study compares day by day: each car count against the next one up in its case;
    // each named scenario against the first, and each step against the base, at every car count
    // both have.
    std::vector<Pair> Pairs() const;
    // Which building each case is: the cases that differ only in their period of traffic make
    // one, judged on all its periods together; numbered from 0 in the order they first come.
    std::vector<std::size_t> Groups() const;
    // Each case's scenario, and every car count of the design once, ascending.
    std::vector<Scenario> Scenarios() const;
    std::vector<std::int64_t> Cars() const;
    // Each case's name, where the design names its cases; none for a grid.
    std::vector<std::string> Names() const;

    Form form = Form::Grid;
    std::vector<Case> cases;
};

}  // namespace elevator
