#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"
#include "sim/DayResult.h"

namespace elevator {

// One day of the study run again to be drawn as lift-traffic engineers draw a day: its first
// scenario's first day, from the start of the day to Until.
struct DayReplay {
    // Half an hour after the last minute of the rush's arrivals (08:30 in the program's day),
    // when the morning rush is over for all but few cars; or after the end of the period.
    static constexpr SimTime Until(const Scenario& scenario) {
        return (scenario.period ? scenario.period->End() : scenario.RushEnd()) +
               static_cast<SimTime>(30 * Scenario::SecondsPerMinute);
    }

    // Of `cars` cars, or of the fewest of the first scenario's rows that meet the criteria
    // (the most of them where none does).
    static DayReplay Run(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                         std::optional<std::int64_t> cars);

    Scenario scenario;
    std::uint32_t seed = 0;
    // Whether its number of cars was asked for, and if not, why it has that many: "the fewest
    // that meet the criteria".
    bool carsAsked = false;
    std::string chosen;
    DayResult::Trace trace;
};

}  // namespace elevator
