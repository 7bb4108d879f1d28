#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// What the study answers: the fewest of its car counts (its rows ascend) that do what a
// planner asks of the building, by the simulation and by the round-trip calculation.
struct Answers {
    static Answers Of(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // The morning up-peak against the criteria, on the simulation: each criterion, and all.
    std::optional<std::int64_t> wait;
    std::optional<std::int64_t> timeToDestination;
    std::optional<std::int64_t> handling;
    std::optional<std::int64_t> all;
    // Whether each of those is decided at 95 %: the verdict at the answer and at the car count
    // before it is (see StudyRow::Judgement), or, where none meets, at the most studied.
    struct Decided {
        bool wait = false;
        bool timeToDestination = false;
        bool handling = false;
        bool all = false;
    };
    Decided decided;
    // By the calculation, with the cars loaded to the design load: the five-minute capacity
    // covers the rush's expected busiest five minutes, and it reaches the handling criterion;
    // and with full cars, as the simulation's leave, covering the expected busiest five minutes.
    std::optional<std::int64_t> calculated;
    std::optional<std::int64_t> calculatedHandling;
    std::optional<std::int64_t> calculatedFullCars;
    // Every employee at their floor by five minutes after the last minute of arrivals, on
    // every day.
    std::optional<std::int64_t> rushByDeadline;
    // The whole day's average wait within a minute.
    std::optional<std::int64_t> withinAMinute;
};

}  // namespace elevator
