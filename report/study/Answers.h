#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// What the study answers: the fewest of its car counts (its rows ascend) that do what a
// planner asks of the building, by the simulation and by the round-trip calculation.
struct Answers {
    static Answers Of(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // The blocks of `rows` (see StudyRow::Blocks), building by building: those of the cases
    // that differ only in their period of traffic together (see Design::Groups), in order.
    using Periods = std::vector<std::span<const StudyRow>>;
    static std::vector<Periods> Buildings(const CarCountStudy::Plan& plan,
                                          std::span<const StudyRow> rows);

    // The fewest cars with which one building meets the criteria of every period judged (those
    // of the morning up-peak, where it has employees, and each other period's own targets):
    // none where no car count studied does, or where no period is judged.
    static std::optional<std::int64_t> EveryPeriod(
        std::span<const std::span<const StudyRow>> periods);
    // Whether `cars` cars do so; none where no period is judged.
    static std::optional<bool> MeetEveryPeriod(std::span<const std::span<const StudyRow>> periods,
                                               std::int64_t cars);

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
