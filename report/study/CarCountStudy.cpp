#include "report/study/CarCountStudy.h"

#include <algorithm>

#include "report/study/Answers.h"
#include "report/study/DayAverages.h"
#include "report/study/DayPool.h"
#include "report/study/ExpectedDemand.h"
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
                                         const StopRequested& stopRequested,
                                         const RoundStarted& roundStarted) {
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
    const std::size_t cells = scenarios.size();
    const std::size_t cases = plan.design.cases.size();
    std::vector<DayAverages> counts;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (stopSeen(cell)) {
            return {};
        }
        counts.emplace_back(scenarios[cell], caseOf[cell]);
    }
    std::vector<double> costs;
    for (const Scenario& scenario : scenarios) {
        costs.push_back(ExpectedCost(scenario));
    }
    // A pair of cells is compared on each seed as soon as the later of the two has its day
    // (the days of a seed come in cell order); only each cell's latest day is kept, and the
    // pair is compared only where both ran that seed.
    const std::vector<Design::Pair> pairs = plan.design.Pairs();
    std::vector<Comparison> comparisons;
    std::vector<std::vector<std::size_t>> completedBy(cells);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        comparisons.emplace_back(pairs[pair].kind, caseOf[pairs[pair].against],
                                 scenarios[pairs[pair].against].cars);
        completedBy[std::max(pairs[pair].of, pairs[pair].against)].push_back(pair);
    }
    std::vector<DayFigures::Values> seedDays(cells);
    std::vector<std::optional<std::size_t>> seedDayOf(cells);
    // Each case's days asked for so far, and whether it still runs: every case runs each round
    // until its answer is decided.
    std::vector<int> asked(cases, 0);
    std::vector<bool> running(cases, true);
    int target = plan.autoDays ? std::min(FirstRoundDays, plan.maxDays) : plan.days;
    std::size_t daysBefore = 0;
    for (int done = 0, round = 1;;
         done = target, target = std::min(2 * target, plan.maxDays), ++round) {
        std::vector<std::size_t> active;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            if (running[caseOf[cell]]) {
                active.push_back(cell);
            }
        }
        for (std::size_t each = 0; each < cases; ++each) {
            if (running[each]) {
                asked[each] = target;
            }
        }
        if (roundStarted) {
            const auto undecided =
                static_cast<std::size_t>(std::count(running.begin(), running.end(), true));
            roundStarted(round, undecided, cases, target);
        }
        // Day d of the round is its seed's day d / active.size() (seed done + that) of active
        // cell d % active.size(): every cell runs a seed's day, then every cell the next, so the
        // days of one seed run together and share the seed's schedule, and a run that stops has
        // days of every car count.
        const std::size_t width = active.size();
        const std::size_t total = width * static_cast<std::size_t>(target - done);
        const auto seedIndexOf = [done, width](std::size_t day) {
            return static_cast<std::size_t>(done) + day / width;
        };
        const auto seedOf = [&plan](std::size_t seedIndex) {
            return static_cast<std::uint32_t>(plan.firstSeed + seedIndex);
        };
        std::vector<Scenario> roundScenarios;
        double roundCost = 0.0;
        for (const std::size_t cell : active) {
            roundScenarios.push_back(scenarios[cell]);
            roundCost += costs[cell] * static_cast<double>(target - done);
        }
        ScheduleCache schedules(roundScenarios);
        if (stopSeen()) {
            break;
        }
        const auto runDay = [&](std::size_t day) {
            const Scenario& scenario = scenarios[active[day % width]];
            const std::uint32_t seed = seedOf(seedIndexOf(day));
            const auto arrivals = schedules.Get(scenario, seed);
            // The first day of a seed draws the next seed's schedules meanwhile, so that its
            // days do not wait for them.
            if (day % width == 0 && day + width < total) {
                schedules.Prepare(roundScenarios, seedOf(seedIndexOf(day) + 1));
            }
            // A stop ends the days under way too, so that it is never held for long.
            return RunDayUnlessStopped(scenario, seed, plan.framesPerSecond, arrivals.get(),
                                       stopRequested);
        };
        double costDone = 0.0;
        const auto onDay = [&](std::size_t day, const DayFigures& figures) {
            const std::size_t cell = active[day % width];
            counts[cell].Add(figures);
            seedDays[cell] = figures.values;
            seedDayOf[cell] = seedIndexOf(day);
            for (const std::size_t pair : completedBy[cell]) {
                const Design::Pair& cellsOf = pairs[pair];
                if (seedDayOf[cellsOf.of] == seedDayOf[cellsOf.against]) {
                    comparisons[pair].Add(seedDays[cellsOf.of], seedDays[cellsOf.against]);
                }
            }
            costDone += costs[cell];
            if (progress) {
                progress(daysBefore + day + 1, daysBefore + total, costDone / roundCost);
            }
        };
        const std::size_t handed = DayPool::Run(total, threads, runDay, onDay, stopRequested);
        daysBefore += handed;
        if (!plan.autoDays || handed < total || target >= plan.maxDays) {
            break;
        }
        // The cases whose answer is decided stop.
        for (std::size_t each = 0; each < cases; ++each) {
            if (!running[each]) {
                continue;
            }
            std::vector<StudyRow> caseRows;
            for (std::size_t cell = 0; cell < cells; ++cell) {
                if (caseOf[cell] == each && counts[cell].Days() > 0) {
                    caseRows.push_back(counts[cell].Row(scenarios[cell]));
                }
            }
            Judge(plan, caseRows);
            // A case judged on nothing (a period without targets, a day without employees) has
            // no answer to decide.
            const bool judged = std::any_of(caseRows.begin(), caseRows.end(),
                                            [](const StudyRow& row) { return row.meets; });
            running[each] = judged && !Answers::Of(plan, caseRows).decided.all;
        }
        if (std::none_of(running.begin(), running.end(), [](bool runs) { return runs; })) {
            break;
        }
    }
    std::vector<std::vector<Comparison>> comparisonsOf(cells);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        if (counts[pairs[pair].against].Days() > 0) {
            comparisonsOf[pairs[pair].of].push_back(comparisons[pair]);
        }
    }
    std::vector<int> daysRun(cases, 0);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        daysRun[caseOf[cell]] = std::max(daysRun[caseOf[cell]], counts[cell].Days());
    }
    std::vector<StudyRow> rows;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (counts[cell].Days() > 0) {
            rows.push_back(counts[cell].Row(scenarios[cell]));
            rows.back().daysAsked = asked[caseOf[cell]];
            rows.back().daysRun = daysRun[caseOf[cell]];
            rows.back().comparisons = std::move(comparisonsOf[cell]);
        }
    }
    Judge(plan, rows);
    return rows;
}

namespace {

// A figure at the end of its 95 % interval that asks least of the cars (-1) or most (+1): for a
// wait or a time, low or high; none without the figure or its interval.
std::optional<double> AtEnd(const StudyRow::Averaged& figure, int asking, bool largerAsksMore) {
    if (!figure.mean || !figure.halfWidth95) {
        return std::nullopt;
    }
    return *figure.mean + (largerAsksMore ? asking : -asking) * *figure.halfWidth95;
}

// The row's handling (see StudyRow::Handling) in % of the population, with its interval.
StudyRow::Averaged HandlingPercent(const StudyRow& row) {
    if (row.scenario.employees <= 0) {
        return {};
    }
    const StudyRow::Averaged kept = row.HandlingFigure();
    const double percent = 100.0 / static_cast<double>(row.scenario.employees);
    StudyRow::Averaged handling;
    if (kept.mean) {
        handling.mean = *kept.mean * percent;
    }
    if (kept.halfWidth95) {
        handling.halfWidth95 = *kept.halfWidth95 * percent;
    }
    return handling;
}

// The row against `criteria`, each verdict with whether it is decided at 95 %. Where somebody
// never arrived on some day (not `everyoneArrived`), nothing is met, whatever the intervals.
StudyRow::Judgement JudgeAgainst(const StudyRow& row, const Criteria& criteria,
                                 bool everyoneArrived) {
    StudyRow::Judgement judged;
    if (!everyoneArrived) {
        judged.waitDecided = judged.timeToDestinationDecided = judged.handlingDecided = true;
        judged.allDecided = true;
        return judged;
    }
    const StudyRow::Averaged& wait = row[DayFigure::RushAverageWait];
    const StudyRow::Averaged& toDestination = row[DayFigure::RushAverageTimeToDestination];
    const StudyRow::Averaged handling = HandlingPercent(row);
    struct Verdicts {
        bool wait = false;
        bool timeToDestination = false;
        bool handling = false;
    };
    // The verdicts with each figure at its mean (0) or at an end of its interval; none where a
    // figure or its interval is missing.
    const auto verdictsAt = [&](int asking) -> std::optional<Verdicts> {
        const auto w = asking == 0 ? wait.mean : AtEnd(wait, asking, true);
        const auto t = asking == 0 ? toDestination.mean : AtEnd(toDestination, asking, true);
        const auto h = asking == 0 ? handling.mean : AtEnd(handling, asking, false);
        if (!w || !t || (handling.mean && !h)) {
            return std::nullopt;
        }
        return Verdicts{criteria.WaitMet(*w, *t), criteria.TimeToDestinationMet(*w, *t),
                        h && *h >= criteria.handlingPercent};
    };
    const auto atMean = verdictsAt(0);
    if (!atMean) {
        return judged;
    }
    judged.wait = atMean->wait;
    judged.timeToDestination = atMean->timeToDestination;
    judged.handling = atMean->handling;
    const auto least = verdictsAt(-1);
    const auto most = verdictsAt(+1);
    if (least && most) {
        judged.waitDecided = least->wait == most->wait;
        judged.timeToDestinationDecided = least->timeToDestination == most->timeToDestination;
        judged.allDecided = (least->wait && least->timeToDestination && least->handling) ==
                            (most->wait && most->timeToDestination && most->handling);
    }
    // The handling alone may have its interval where the others have none.
    const auto low = AtEnd(handling, +1, false);
    const auto high = AtEnd(handling, -1, false);
    judged.handlingDecided =
        low && high && (*low >= criteria.handlingPercent) == (*high >= criteria.handlingPercent);
    return judged;
}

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
        row.designUpPeak = UpPeak::For(
            row.scenario, row.scenario.cars, plan.framesPerSecond,
            plan.designLoadPercent / 100.0 * static_cast<double>(row.scenario.carCapacity));
        if (row.scenario.employees > 0) {
            row.expectedDemand = ExpectedDemand::BusiestFiveMinutes(row.scenario);
            // A day on which some employee never arrived has no time the rush cleared.
            row.meets =
                JudgeAgainst(row, plan.criteria, row.Mean(DayFigure::RushCleared).has_value());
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
    row.meets = JudgeAgainst(row, Criteria::Of(period),
                             row.days > 0 && row.Mean(DayFigure::LeftInSystem) == 0.0);
}

}  // namespace elevator
