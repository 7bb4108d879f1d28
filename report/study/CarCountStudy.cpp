#include "report/study/CarCountStudy.h"

#include <algorithm>

#include "report/study/DayAverages.h"
#include "report/study/DayPool.h"
#include "report/study/ScheduleCache.h"
#include "sim/HeadlessDay.h"
#include "statistics/RunningMean.h"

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
    std::vector<DayAverages> counts;
    std::vector<Scenario> scenarios;
    for (std::size_t index = 0; index < plan.scenarios.size(); ++index) {
        for (const std::int64_t cars : plan.cars) {
            scenarios.push_back(plan.scenarios[index]);
            scenarios.back().cars = cars;
            counts.emplace_back(scenarios.back(), index);
        }
    }
    const std::size_t cells = scenarios.size();
    const std::size_t total = cells * static_cast<std::size_t>(plan.days);
    const auto seedOf = [&plan, cells](std::size_t day) {
        return static_cast<std::uint32_t>(plan.firstSeed + day / cells);
    };
    ScheduleCache schedules(scenarios);
    // Day d is day d / cells (its seed) of cell d % cells, a scenario's car count: every cell
    // runs its first day, then every cell its second, and so on, so the days of one seed run
    // together and share the seed's schedule, and a run that stops has days of every car count.
    const auto runDay = [&](std::size_t day) {
        const Scenario& scenario = scenarios[day % cells];
        const auto arrivals = schedules.Get(scenario, seedOf(day));
        // The first day of a seed draws the next seed's schedules meanwhile, so that its days do
        // not wait for them.
        if (day % cells == 0 && day + cells < total) {
            schedules.Prepare(scenarios, seedOf(day + cells));
        }
        return RunDay(scenario, seedOf(day), plan.framesPerSecond, arrivals.get());
    };
    std::vector<double> costs;
    double totalCost = 0.0;
    for (const Scenario& scenario : scenarios) {
        costs.push_back(ExpectedCost(scenario));
        totalCost += costs.back() * static_cast<double>(plan.days);
    }
    double costDone = 0.0;
    const auto onDay = [&](std::size_t day, const DayFigures& figures) {
        counts[day % cells].Add(figures);
        costDone += costs[day % cells];
        if (progress) {
            progress(day + 1, total, costDone / totalCost);
        }
    };
    DayPool::Run(total, threads, runDay, onDay, stopRequested);
    std::vector<StudyRow> rows;
    for (const DayAverages& count : counts) {
        if (count.Days() > 0) {
            rows.push_back(count.Row());
            rows.back().daysAsked = plan.days;
        }
    }
    Judge(plan, rows);
    return rows;
}

namespace {

bool AtMost(const std::optional<double>& value, double limit) { return value && *value <= limit; }

// The five-minute capacity kept up in the rush, in % of the employees: the capacity sustained
// while a queue stood, or, where none stood long enough to measure it, at least the busiest
// five minutes' arrivals, which the cars then kept up with.
std::optional<double> HandlingPercent(const StudyRow& row) {
    if (row.scenario.employees <= 0) {
        return std::nullopt;
    }
    const auto kept = row.Mean(DayFigure::SustainedFiveMinutes)
                          ? row.Mean(DayFigure::SustainedFiveMinutes)
                          : row.Mean(DayFigure::BusiestFiveMinutesArrivals);
    if (!kept) {
        return std::nullopt;
    }
    return 100.0 * *kept / static_cast<double>(row.scenario.employees);
}

// The mean and the paired 95 % interval of what the rush's average wait falls by, day by day.
StudyRow::Averaged Saved(const StudyRow& fewer, const StudyRow& more) {
    RunningMean saved;
    for (std::size_t day = 0; day < fewer.dailyRushWaits.size() && day < more.dailyRushWaits.size();
         ++day) {
        if (fewer.dailyRushWaits[day] && more.dailyRushWaits[day]) {
            saved.Add(*fewer.dailyRushWaits[day] - *more.dailyRushWaits[day]);
        }
    }
    return saved.Result();
}

}  // namespace

double CarCountStudy::ExpectedCost(const Scenario& scenario) {
    // Measured: a day costs about 0.3 ms, and 0.013 ms more for each car and 0.0005 ms for
    // each employee.
    return 1.0 + static_cast<double>(std::max<std::int64_t>(scenario.cars, 0)) / 25.0 +
           static_cast<double>(std::max<std::int64_t>(scenario.employees, 0)) / 600.0;
}

bool CarCountStudy::Plan::VariesTheDay() const {
    if (scenarios.size() != 1) {
        return true;
    }
    const Scenario& given = scenarios.front();
    const Scenario program = DefaultScenario();
    return given.carCapacity != program.carCapacity ||
           given.floorTravelTime != program.floorTravelTime || given.doorTime != program.doorTime ||
           given.transferTime != program.transferTime || given.rush != program.rush;
}

void CarCountStudy::Judge(const Plan& plan, std::vector<StudyRow>& rows) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        StudyRow& row = rows[index];
        row.framesPerSecond = plan.framesPerSecond;
        row.upPeak = UpPeak::For(row.scenario, row.cars, plan.framesPerSecond);
        if (row.scenario.employees > 0) {
            const bool everyoneArrived = row.Mean(DayFigure::RushCleared).has_value();
            const auto handling = HandlingPercent(row);
            row.meets = StudyRow::Judgement{
                everyoneArrived &&
                    AtMost(row.Mean(DayFigure::RushAverageWait), plan.criteria.averageWait),
                everyoneArrived && AtMost(row.Mean(DayFigure::RushAverageTimeToDestination),
                                          plan.criteria.timeToDestination),
                everyoneArrived && handling && *handling >= plan.criteria.handlingPercent};
        }
        if (index + 1 < rows.size() && rows[index + 1].scenarioIndex == row.scenarioIndex &&
            rows[index + 1].cars == row.cars + 1) {
            row.waitSavedByNextCar = Saved(row, rows[index + 1]);
        }
    }
}

}  // namespace elevator
