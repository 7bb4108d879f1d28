#include "report/study/CarCountStudy.h"

#include <algorithm>

#include "report/study/Answers.h"
#include "report/study/DayAverages.h"
#include "report/study/DayPool.h"
#include "report/study/ScheduleCache.h"
#include "sim/HeadlessDay.h"

namespace elevator {

namespace {

// One day, as RunDay runs it; none if `stopRequested` cut it short.
std::optional<DayFigures> RunDayUnlessStopped(const Scenario& scenario, std::uint32_t seed,
                                              int framesPerSecond, const ArrivalSchedule* arrivals,
                                              const CarCountStudy::StopRequested& stopRequested) {
    auto options = HeadlessDay::Options().AtFramesPerSecond(framesPerSecond);
    if (arrivals != nullptr) {
        options.WithArrivals(*arrivals);
    }
    if (stopRequested) {
        options.StoppingWhen(stopRequested);
    }
    const DayResult day = HeadlessDay::Run(scenario, seed, options);
    if (day.cutShort) {
        return std::nullopt;
    }
    return DayFigures::Of(day, scenario);
}

}  // namespace

DayFigures CarCountStudy::RunDay(const Scenario& scenario, std::uint32_t seed, int framesPerSecond,
                                 const ArrivalSchedule* arrivals) {
    return *RunDayUnlessStopped(scenario, seed, framesPerSecond, arrivals, {});
}

std::vector<StudyRow> CarCountStudy::Run(const Plan& plan, unsigned threads,
                                         const Progress& progress,
                                         const StopRequested& stopRequested) {
    // The setup of a large plan takes a while: a stop ends it too, before any day has run. It is
    // asked before each part of it, and every so many cells.
    constexpr std::size_t CellsBetweenStopChecks = 1024;
    const auto stopSeen = [&stopRequested](std::size_t cell = 0) {
        return cell % CellsBetweenStopChecks == 0 && stopRequested && stopRequested();
    };
    if (stopSeen()) {
        return {};
    }
    const std::vector<Scenario> scenarios = plan.design.Cells();
    const std::vector<std::size_t> caseOf = plan.design.CaseOfCells();
    std::vector<DayAverages> counts;
    counts.reserve(scenarios.size());
    for (std::size_t cell = 0; cell < scenarios.size(); ++cell) {
        if (stopSeen(cell)) {
            return {};
        }
        counts.emplace_back(scenarios[cell], caseOf[cell]);
    }
    const std::size_t cells = scenarios.size();
    const std::size_t total = cells * static_cast<std::size_t>(plan.days);
    const auto seedOf = [&plan, cells](std::size_t day) {
        return static_cast<std::uint32_t>(plan.firstSeed + day / cells);
    };
    ScheduleCache schedules(scenarios);
    if (stopSeen()) {
        return {};
    }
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
        // A stop ends the days under way too, so that it is never held for long.
        return RunDayUnlessStopped(scenario, seedOf(day), plan.framesPerSecond, arrivals.get(),
                                   stopRequested);
    };
    std::vector<double> costs;
    double totalCost = 0.0;
    for (const Scenario& scenario : scenarios) {
        costs.push_back(ExpectedCost(scenario));
        totalCost += costs.back() * static_cast<double>(plan.days);
    }
    // The days of a seed come in cell order, so a pair of cells is compared on each seed as
    // soon as the later of the two has its day; only the current seed's days are kept.
    const std::vector<Design::Pair> pairs = plan.design.Pairs();
    std::vector<Comparison> comparisons;
    std::vector<std::vector<std::size_t>> completedBy(cells);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        comparisons.emplace_back(pairs[pair].kind, caseOf[pairs[pair].against],
                                 scenarios[pairs[pair].against].cars);
        completedBy[std::max(pairs[pair].of, pairs[pair].against)].push_back(pair);
    }
    std::vector<DayFigures::Values> seedDays(cells);
    double costDone = 0.0;
    const auto onDay = [&](std::size_t day, const DayFigures& figures) {
        const std::size_t cell = day % cells;
        counts[cell].Add(figures);
        seedDays[cell] = figures.values;
        for (const std::size_t pair : completedBy[cell]) {
            comparisons[pair].Add(seedDays[pairs[pair].of], seedDays[pairs[pair].against]);
        }
        costDone += costs[cell];
        if (progress) {
            progress(day + 1, total, costDone / totalCost);
        }
    };
    DayPool::Run(total, threads, runDay, onDay, stopRequested);
    std::vector<std::vector<Comparison>> comparisonsOf(cells);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        if (counts[pairs[pair].against].Days() > 0) {
            comparisonsOf[pairs[pair].of].push_back(comparisons[pair]);
        }
    }
    std::vector<StudyRow> rows;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (counts[cell].Days() > 0) {
            rows.push_back(counts[cell].Row(scenarios[cell]));
            rows.back().daysAsked = plan.days;
            rows.back().comparisons = std::move(comparisonsOf[cell]);
        }
    }
    Judge(plan, rows);
    return rows;
}

namespace {

bool AtMost(const std::optional<double>& value, double limit) { return value && *value <= limit; }

}  // namespace

double CarCountStudy::ExpectedCost(const Scenario& scenario) {
    return ExpectedCost(static_cast<double>(scenario.cars),
                        static_cast<double>(scenario.employees));
}

double CarCountStudy::ExpectedCost(double cars, double employees) {
    // Measured: a day costs about 0.3 ms, and 0.013 ms more for each car and 0.0005 ms for
    // each employee.
    return 1.0 + std::max(cars, 0.0) / 25.0 + std::max(employees, 0.0) / 600.0;
}

bool CarCountStudy::Plan::VariesTheDay() const {
    if (design.cases.size() != 1 || design.form != Design::Form::Grid) {
        return true;
    }
    const Scenario& given = design.cases.front().scenario;
    const std::span<const Axis> axes = Axis::Axes();
    return std::any_of(axes.begin(), axes.end(), [&given](const Axis& axis) {
        return !axis.alwaysStated && !axis.Same(given, DefaultScenario());
    });
}

bool CarCountStudy::Plan::StatesTheBuilding() const {
    const std::vector<Scenario> scenarios = design.Scenarios();
    const std::span<const Axis> axes = Axis::Axes();
    return std::any_of(axes.begin(), axes.end(), [&scenarios](const Axis& axis) {
        return axis.statedWhereGiven && &axis != &Axis::Traffic() && axis.StatedFor(scenarios);
    });
}

bool CarCountStudy::Plan::HasPeriods() const {
    return Axis::Traffic().StatedFor(design.Scenarios());
}

void CarCountStudy::Judge(const Plan& plan, std::vector<StudyRow>& rows) {
    for (StudyRow& row : rows) {
        row.framesPerSecond = plan.framesPerSecond;
        if (row.scenario.period) {
            JudgePeriod(row);
            continue;
        }
        row.upPeak = UpPeak::For(row.scenario, row.scenario.cars, plan.framesPerSecond);
        if (row.scenario.employees > 0) {
            const bool everyoneArrived = row.Mean(DayFigure::RushCleared).has_value();
            const auto handling = row.HandlingPercent();
            row.meets = StudyRow::Judgement{
                everyoneArrived &&
                    AtMost(row.Mean(DayFigure::RushAverageWait), plan.criteria.averageWait),
                everyoneArrived && AtMost(row.Mean(DayFigure::RushAverageTimeToDestination),
                                          plan.criteria.timeToDestination),
                everyoneArrived && handling && *handling >= plan.criteria.handlingPercent};
        }
    }
    std::vector<std::optional<bool>> everyPeriod(rows.size());
    for (const Answers::Periods& building : Answers::Buildings(plan, rows)) {
        for (const std::span<const StudyRow> block : building) {
            for (const StudyRow& row : block) {
                everyPeriod[static_cast<std::size_t>(&row - rows.data())] =
                    Answers::MeetEveryPeriod(building, row.scenario.cars);
            }
        }
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].meetsEveryPeriod = everyPeriod[row];
    }
}

void CarCountStudy::JudgePeriod(StudyRow& row) {
    // A period has no closed-form calculation of its two-way traffic; it is judged on the
    // simulation alone, on the targets it has, and not at all without one.
    const TrafficPeriod& period = *row.scenario.period;
    if (!period.Judged()) {
        return;
    }
    // Nothing is met on a day on which some passenger never arrived.
    const bool everyoneArrived = row.days > 0 && row.Mean(DayFigure::LeftInSystem) == 0.0;
    const auto meets = [everyoneArrived](const std::optional<double>& target, bool met) {
        return everyoneArrived && (!target || met);
    };
    const auto handling = row.HandlingPercent();
    row.meets = StudyRow::Judgement{
        meets(period.targetWait, period.targetWait && AtMost(row.Mean(DayFigure::RushAverageWait),
                                                             *period.targetWait)),
        meets(period.targetTimeToDestination,
              period.targetTimeToDestination &&
                  AtMost(row.Mean(DayFigure::RushAverageTimeToDestination),
                         *period.targetTimeToDestination)),
        meets(period.targetHandlingPercent, period.targetHandlingPercent && handling &&
                                                *handling >= *period.targetHandlingPercent)};
}

}  // namespace elevator
