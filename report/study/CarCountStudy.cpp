#include "report/study/CarCountStudy.h"

#include "report/study/DayAverages.h"
#include "report/study/DayPool.h"
#include "report/study/ScheduleCache.h"
#include "sim/HeadlessDay.h"

namespace elevator {

DayFigures CarCountStudy::RunDay(const Scenario& scenario, std::uint32_t seed, int framesPerSecond,
                                 const ArrivalSchedule* arrivals) {
    auto options = HeadlessDay::Options().AtFramesPerSecond(framesPerSecond);
    if (arrivals != nullptr) {
        options.WithArrivals(*arrivals);
    }
    return DayFigures::Of(HeadlessDay::Run(scenario, seed, options), scenario);
}

std::vector<StudyRow> CarCountStudy::Run(const Plan& plan, unsigned threads,
                                         const Progress& progress,
                                         const StopRequested& stopRequested) {
    const auto daysPerCount = static_cast<std::size_t>(plan.days);
    const std::size_t total = plan.cars.size() * daysPerCount;
    std::vector<StudyRow> rows;
    std::vector<DayAverages> counts;
    std::vector<Scenario> scenarios;
    for (const std::int64_t cars : plan.cars) {
        counts.emplace_back(cars, plan.scenario);
        scenarios.push_back(plan.scenario);
        scenarios.back().cars = cars;
    }
    ScheduleCache schedules(scenarios);
    // Day d is day d % days of car count d / days: the car counts finish one after another.
    const auto runDay = [&plan, &scenarios, &schedules, daysPerCount](std::size_t day) {
        const auto seed = static_cast<std::uint32_t>(plan.firstSeed + day % daysPerCount);
        const Scenario& scenario = scenarios[day / daysPerCount];
        const auto arrivals = schedules.Get(scenario, seed);
        return RunDay(scenario, seed, plan.framesPerSecond, arrivals.get());
    };
    const auto onDay = [&](std::size_t day, const DayFigures& figures) {
        DayAverages& count = counts[day / daysPerCount];
        count.Add(figures);
        if (day % daysPerCount == daysPerCount - 1) {
            rows.push_back(count.Row());
        }
        if (progress) {
            progress(day + 1, total);
        }
    };
    DayPool::Run(total, threads, runDay, onDay, stopRequested);
    return rows;
}

}  // namespace elevator
