/*
 * Chooses one scenario, seed and car count from a study plan and simulates that single day again
 * with tracing on, keeping the trace beside the reason for its car count. A count asked for wins
 * over the one Answers gives for the first block of rows.
 */
#include "report/study/DayReplay.h"

#include "report/study/Answers.h"
#include "sim/HeadlessDay.h"

namespace elevator {

DayReplay DayReplay::Run(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                         std::optional<std::int64_t> cars) {
    DayReplay replay;
    replay.scenario = plan.design.cases.front().scenario;
    replay.seed = plan.firstSeed;
    // Without rows there is no first block to take, so the empty span itself is passed on.
    const std::span<const StudyRow> first = rows.empty() ? rows : StudyRow::Blocks(rows).front();
    if (cars) {
        replay.scenario.cars = *cars;
        replay.carsAsked = true;
        replay.chosen = "as asked";
    } else if (const auto fewest = Answers::Of(plan, first).all) {
        replay.scenario.cars = *fewest;
        replay.chosen = "the fewest that meet the criteria";
    } else {
        // The last count is the most only if the case lists its cars in ascending order.
        replay.scenario.cars = plan.design.cases.front().cars.back();
        replay.chosen = "the most studied, as none meets the criteria";
    }
    const DayResult day = HeadlessDay::Run(replay.scenario, replay.seed,
                                           HeadlessDay::Options()
                                               .AtFramesPerSecond(plan.framesPerSecond)
                                               .Tracing(Until(replay.scenario)));
    replay.trace = *day.trace;
    return replay;
}

}  // namespace elevator
