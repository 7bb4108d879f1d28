/*
 * Puts the study's plan, rows and answers into the English sentences of the report: titles, notes,
 * criteria and answers. The numbers judged here come from Answers, Sensitivity and UpPeak; this
 * code words them and returns plain strings, which the table wraps. Fewest is the shared piece
 * that states a car count only as exactly as the studied counts allow, and HowRun ends the titles.
 * Functions that answer for a scenario expect the rows of that one scenario in rising order of
 * cars, while StoppedNote and FewestOfScenarios take the rows of the whole study.
 */
#include "report/output/ReportWords.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <tuple>

#include "common/FrameSchedule.h"
#include "report/output/ScenarioWords.h"
#include "report/study/Answers.h"
#include "report/study/PeriodCatalogue.h"
#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

// How a run with the days chosen by the study chose them.
std::string UpToTheMost(const CarCountStudy::Plan& plan) {
    return "at most " + std::to_string(plan.maxDays);
}

// The seed and the frame rate.
std::string SeedAndRate(const CarCountStudy::Plan& plan) {
    // Starts with a blank, so that callers can put it straight after a word or a comma.
    return " from seed " + std::to_string(plan.firstSeed) + ", " +
           std::to_string(plan.framesPerSecond) + " frames/s";
}

// The days and how they were run: the plan's, or with the days chosen by the study, those of
// one scenario's rows (none: of the plan's scenarios) and whether they decided its answer.
std::string HowRun(const CarCountStudy::Plan& plan,
                   std::optional<std::span<const StudyRow>> rows = std::nullopt) {
    // A fixed number of days is the same for each car count, so the rows are not looked at.
    if (!plan.autoDays) {
        return ReportFormat::Count(plan.days, "day", "days") + " per car count" + SeedAndRate(plan);
    }
    // No rows passed and an empty span differ: without the argument the words are about the plan
    // as a whole, while an empty span is a scenario for which no day finished.
    if (!rows) {
        return "days per car count chosen by the study, until each scenario's answer is decided "
               "at 95 % (" +
               UpToTheMost(plan) + ")," + SeedAndRate(plan);
    }
    if (rows->empty()) {
        return "no day run," + SeedAndRate(plan);
    }
    // The first row's days speak for the scenario's other car counts too. Whether they were enough
    // comes from the answer for all criteria together, so the words are either "chosen until its
    // answer was decided" or "the most allowed".
    const int days = rows->front().daysRun;
    const bool decided = Answers::Of(plan, *rows).decided.all;
    return ReportFormat::Count(days, "day", "days") + " per car count, " +
           (decided ? "chosen until its answer was decided at 95 % (" + UpToTheMost(plan) + ")"
                    : "the most allowed, without its answer decided at 95 %") +
           "," + SeedAndRate(plan);
}

}  // namespace

// Relies on rows in rising order of cars: the last is taken as the most studied, and the row
// before the answer as the next fewer. With 2, 4 and 6 cars studied, an answer of 6 reads "5 to
// 6", an answer of 2 reads "2 or fewer", and no answer reads "more than 6".
std::string ReportWords::Fewest(std::optional<std::int64_t> count, std::span<const StudyRow> rows) {
    if (!count) {
        return rows.empty() ? "none studied"
                            : "more than " + std::to_string(rows.back().scenario.cars);
    }
    // Where fewer cars than the answer were not all studied, the answer is as far as the study
    // can tell: the fewest studied, or the car counts from one past the one before it.
    const auto at = std::find_if(rows.begin(), rows.end(), [&count](const StudyRow& row) {
        return row.scenario.cars == *count;
    });
    // One car stays a plain "1", since there is no smaller number to leave open.
    if (at == rows.begin() && *count > 1) {
        return std::to_string(*count) + " or fewer";
    }
    // Both ends are ruled out before std::prev is used. With 5 cars studied just before an answer
    // of 6, 5 < 5 fails and the plain "6" is given; a count that is not among the rows is also
    // given plainly.
    if (at != rows.begin() && at != rows.end() && std::prev(at)->scenario.cars < *count - 1) {
        return std::to_string(std::prev(at)->scenario.cars + 1) + " to " + std::to_string(*count);
    }
    return std::to_string(*count);
}

// The long form, which explains what undecided means. It follows the answer for the criteria taken
// together, and the single criteria beside it get the short form of FewestDecided.
std::string ReportWords::AllDecidedWords(bool decided) {
    return decided ? " (decided at 95 %)"
                   : " (not decided at 95 %: the interval of a figure there or at one car fewer "
                     "holds its target)";
}

std::string ReportWords::FewestDecided(std::optional<std::int64_t> count, bool decided,
                                       std::span<const StudyRow> rows) {
    return Fewest(count, rows) + (decided ? "" : " (not decided at 95 %)");
}

// Titles the whole plan, not one scenario, so HowRun is called without rows in each form below.
// Only a grid of a single scenario falls back to Title and uses the rows.
std::string ReportWords::PlanTitle(const CarCountStudy::Plan& plan,
                                   std::span<const StudyRow> rows) {
    const Design& design = plan.design;
    const std::vector<Scenario> scenarios = design.Scenarios();
    switch (design.form) {
        case Design::Form::Named: {
            std::string names;
            for (const Design::Case& each : design.cases) {
                names += (names.empty() ? "" : ", ") + each.name;
            }
            return ReportFormat::Count(static_cast<std::int64_t>(design.cases.size()), "scenario",
                                       "scenarios side by side") +
                   ": " + names + "; " + HowRun(plan);
        }
        // The first scenario is the base, so the heading, period and employees are taken from it.
        // The number of scenarios includes it: three inputs with a step down and a step up each
        // make 7.
        case Design::Form::OneAtATime:
            return "One input at a time around " +
                   (plan.HasPeriods() ? PeriodTitle(scenarios.front()) + ", " : std::string()) +
                   ScenarioWords::Heading(scenarios.front(), plan.framesPerSecond, scenarios) +
                   ", " +
                   ReportFormat::Count(scenarios.front().employees, "employee", "employees") +
                   ": each one step down and one up, " +
                   ReportFormat::Count(static_cast<std::int64_t>(scenarios.size()), "scenario",
                                       "scenarios") +
                   "; " + HowRun(plan);
        case Design::Form::Grid:
            break;
    }
    // One scenario needs no words about a grid. It also means that the code below has several
    // scenarios to group.
    if (scenarios.size() <= 1) {
        return Title(plan, rows);
    }
    const std::vector<std::size_t> groups = design.Groups();
    // The highest group number plus one is the number of buildings: groups 0, 0, 1, 1, 2, 2 make
    // three.
    const std::size_t buildings = *std::max_element(groups.begin(), groups.end()) + 1;
    std::string periods;
    if (plan.HasPeriods()) {
        std::vector<std::string> names;
        // A grid repeats a period for each building, so a name is taken only the first time it is
        // met: three buildings with two periods have six scenarios but list two names, in the
        // design's order.
        for (const Scenario& scenario : scenarios) {
            const std::string each = Axis::Traffic().optionText(scenario);
            if (std::find(names.begin(), names.end(), each) == names.end()) {
                names.push_back(each);
                periods += (periods.empty() ? "" : ", ") + each;
            }
        }
    }
    // The scenarios all fall into one group, so the title speaks of the periods of one building
    // instead of a grid of designs.
    if (buildings == 1) {
        return "The periods " + periods +
               " of one building: " + ScenarioWords::GridHeading(scenarios, plan.framesPerSecond) +
               "; " + HowRun(plan);
    }
    return "A design grid of " + std::to_string(scenarios.size()) +
           " scenarios: " + ScenarioWords::GridHeading(scenarios, plan.framesPerSecond) +
           (periods.empty() ? "" : "; the periods " + periods) + "; " + HowRun(plan);
}

std::string ReportWords::PeriodName(const Scenario& scenario) {
    // A scenario without a period is the morning rush, here and in the other functions that test
    // `period`.
    if (!scenario.period) {
        return "The morning up-peak";
    }
    std::string name = scenario.period->name;
    // Made for the start of a sentence: "lunch" becomes "Lunch". Only the letters a to z are
    // changed; an empty name, a digit or a letter beyond them stays as it is.
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    }
    return name;
}

std::string ReportWords::PeriodTitle(const Scenario& scenario) {
    if (!scenario.period) {
        return PeriodName(scenario) + " (the rush from " +
               ReportFormat::HoursAndMinutes(scenario.rushStart) + ")";
    }
    return PeriodName(scenario) + " (" + PeriodCatalogue::Described(*scenario.period) + ")";
}

std::string ReportWords::PeriodCriteriaLine(const TrafficPeriod& period) {
    // PeriodName takes a scenario, so one is made just to carry the period and have its name
    // capitalised in the same way.
    Scenario scenario;
    scenario.SetPeriod(period);
    const std::string targets = PeriodCatalogue::Targets(period);
    // No targets in words means that there is nothing to judge by, and the line says so instead of
    // listing criteria.
    if (targets.empty()) {
        return PeriodName(scenario) + " has no criteria: it is shown, not judged.";
    }
    return PeriodName(scenario) + " criteria: " + targets +
           " of the population. Design practice has no closed-form calculation of two-way "
           "traffic: it is judged on the simulation alone.";
}

// Takes the blocks of one building, one for each period, none of them empty since the first row of
// each is read. Two lists grow side by side: `each` names every period with its own result,
// `judged` only those that count towards the common answer.
std::string ReportWords::EveryPeriodLine(std::span<const std::span<const StudyRow>> periods) {
    std::string each;
    std::string judged;
    for (const std::span<const StudyRow> block : periods) {
        const StudyRow& first = block.front();
        std::string name = PeriodName(first.scenario);
        // The name stands in mid-sentence here, so a period's is used as it was given, and the
        // morning's capital T is turned back to give "the morning up-peak".
        if (first.scenario.period) {
            name = first.scenario.period->name;
        } else {
            name.front() = 't';
        }
        each += (each.empty() ? "" : "; ") + name + " ";
        // The first row tells for the whole period whether it is judged. One that is not still
        // appears in `each`, but not among the names the common answer is said to cover.
        if (!first.meets) {
            each += "not judged";
            continue;
        }
        // Wraps the single block as a list of one, so a period's own answer is found by the same
        // rule as the common answer below.
        const auto fewest = Answers::EveryPeriod(std::span(&block, 1));
        each += Fewest(fewest, block);
        judged += (judged.empty() ? "" : ", ") + name;
    }
    if (judged.empty()) {
        return "No period is judged: " + each + ".";
    }
    // The common answer is worded against the car counts of the last period's rows, which stand
    // here for those of the whole building.
    return "Fewest cars meeting the criteria of every period judged (" + judged +
           "): " + Fewest(Answers::EveryPeriod(periods), periods.back()) +
           "; each on its own: " + each + ".";
}

// The result refers into `rows` or into `plan`, whichever was used, so it must not outlive them.
// Without rows the plan's first case stands in, which lets titles and answers be written for a run
// that finished nothing.
const Scenario& ReportWords::ScenarioOf(const CarCountStudy::Plan& plan,
                                        std::span<const StudyRow> rows) {
    return rows.empty() ? plan.design.cases.front().scenario : rows.front().scenario;
}

std::string ReportWords::NameOf(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    const std::size_t index = rows.empty() ? 0 : rows.front().scenarioIndex;
    // An index past the cases gives an empty name, and Title then leaves out the name and its
    // colon.
    return index < plan.design.cases.size() ? plan.design.cases[index].name : std::string();
}

// Built from left to right: name, period, what the building is, the people, and how the days were
// run. The first three are each left out when the plan or the scenario has nothing to tell apart
// by them.
std::string ReportWords::Title(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    const Scenario& scenario = ScenarioOf(plan, rows);
    const std::string name = NameOf(plan, rows);
    std::string title = name.empty() ? std::string() : name + ": ";
    if (plan.HasPeriods()) {
        title += PeriodTitle(scenario) + "; ";
    }
    if (plan.VariesTheDay()) {
        title +=
            ScenarioWords::Heading(scenario, plan.framesPerSecond, plan.design.Scenarios()) + ", ";
    }
    if (scenario.period) {
        // Nobody of the morning rush comes in a period: the employees are the people it draws
        // from.
        return title + ReportFormat::Count(scenario.employees, "person", "people") +
               " in the building, " + HowRun(plan, rows);
    }
    title += ReportFormat::Count(scenario.employees, "employee", "employees");
    // The schedule drops a draw past the rush, so a large population brings a few fewer.
    const auto came = rows.empty() ? std::nullopt : rows.front().Mean(DayFigure::EmployeesCame);
    // When everyone came on each day the mean equals the number of employees and the remark is
    // left out; a mean of 498.5 for 500 employees adds it. The mean is read from the first row
    // only.
    if (came && *came != static_cast<double>(scenario.employees)) {
        title += " (" + ReportFormat::Fixed(*came) + " came on average)";
    }
    return title + ", " + HowRun(plan, rows);
}

std::string ReportWords::SpreadNote(std::span<const StudyRow> rows) {
    // A single row with two days or more is enough for the wording with the interval; rows of one
    // day among them simply show no spread.
    const bool oneDay =
        std::all_of(rows.begin(), rows.end(), [](const StudyRow& row) { return row.days < 2; });
    return oneDay ? "Times in seconds. One day gives no spread between days, so no confidence "
                    "interval is shown."
                  : "Times in seconds; \u00b1 gives the 95 % confidence interval over the days.";
}

std::string ReportWords::FrameRateNote(const CarCountStudy::Plan& plan) {
    // The note is of the first scenario's transfer time.
    if (const auto transfer = plan.design.cases.front().scenario.transferTime) {
        return "Each person takes " + ReportFormat::Decimal(*transfer) +
               " simulated s to get in or out, whatever the frame rate.";
    }
    // One frame is the simulated time that passes between two frames, so doubling the frames per
    // second halves the time a person needs at the door. With a transfer time set, as above, the
    // rate plays no part in it.
    return "Each person takes one frame (" +
           ReportFormat::Fixed(SimSecondsPerRealSecond / plan.framesPerSecond, 2) +
           " simulated s) to get in or out, so the frame rate changes the figures.";
}

// The longer text adds what a period's averages cover and when its day ends, which would only
// puzzle a reader of a plan without periods.
std::string ReportWords::AveragesNote(bool periods) {
    return periods ? "Averages are of everyone who rode, over the whole day; the rush columns of "
                     "the employees' rides; a period's of its passengers, over its day, which "
                     "ends when the last has arrived, or an hour after the period. Served: of "
                     "those who needed a ride, the share who had one; * marks a car count that "
                     "left people waiting or riding at the end of the day, whom no average "
                     "includes."
                   : "Averages are of everyone who rode, over the whole day; the rush columns of "
                     "the employees' rides. Served: of those who needed a ride, the share who had "
                     "one; * marks a car count that left people waiting or riding at the end of "
                     "the day, whom no average includes.";
}

// The answer lines speak of "meeting them", so this line has to be printed before them.
std::string ReportWords::CriteriaLine(const CarCountStudy::Plan& plan) {
    const Criteria& criteria = plan.criteria;
    return "Morning up-peak criteria, " + criteria.Source() + ": " + criteria.Words() + ".";
}

std::vector<std::string> ReportWords::AnswerLines(const CarCountStudy::Plan& plan,
                                                  std::span<const StudyRow> rows) {
    const Scenario& scenario = ScenarioOf(plan, rows);
    // A period has targets of its own and no round-trip calculation, so it takes another path,
    // which also brings its own criteria line.
    if (scenario.period) {
        return PeriodAnswerLines(plan, *scenario.period, rows);
    }
    if (scenario.employees <= 0) {
        return {"With no employees there is no morning rush to judge."};
    }
    const Answers answers = Answers::Of(plan, rows);
    std::vector<std::string> lines;
    const Answers::Decided& decided = answers.decided;
    // The answer for all three criteria together comes first, then each criterion alone, which
    // shows the one that asks for the most cars.
    lines.push_back("Fewest cars meeting them, simulated: all three " + Fewest(answers.all, rows) +
                    AllDecidedWords(decided.all) + "; the wait " +
                    FewestDecided(answers.wait, decided.wait, rows) + ", the time to destination " +
                    FewestDecided(answers.timeToDestination, decided.timeToDestination, rows) +
                    ", the handling " + FewestDecided(answers.handling, decided.handling, rows) +
                    ".");
    // The calculation can give no result, and the plan may not state the building. The two lines
    // on the round trip are then left out, while the answers below are given in either case.
    if (const auto upPeak = UpPeak::For(scenario, 1, plan.framesPerSecond);
        upPeak && plan.StatesTheBuilding()) {
        lines.push_back(
            "By the round-trip calculation a full car of " +
            ReportFormat::Fixed(upPeak->passengers, 0) +
            " stops at S = " + ReportFormat::Fixed(upPeak->expectedStops, 2) +
            " floors and turns back H = " + ReportFormat::Fixed(upPeak->highestReversal, 2) +
            " floors up: RTT = " + ReportFormat::Fixed(upPeak->roundTripSeconds) + " s.");
        // Kept as a fraction: 80 % of a capacity of 13 is 10.4 people, shown with one decimal and
        // passed on unrounded to the calculation.
        const double passengers =
            plan.designLoadPercent / 100.0 * static_cast<double>(scenario.carCapacity);
        // The same calculation again with the design load instead of a full car, so that the two
        // round trips can be compared.
        if (const auto design = UpPeak::For(scenario, 1, plan.framesPerSecond, passengers)) {
            lines.push_back(
                "Loaded to " + ReportFormat::Fixed(plan.designLoadPercent, 0) + " %, " +
                ReportFormat::Fixed(passengers, 1) +
                " people, a car stops at S = " + ReportFormat::Fixed(design->expectedStops, 2) +
                " floors and turns back H = " + ReportFormat::Fixed(design->highestReversal, 2) +
                " floors up: RTT = " + ReportFormat::Fixed(design->roundTripSeconds) + " s.");
        }
    }
    std::string demand;
    // Two views of the same peak: the demand the calculation expects and, where the simulated days
    // measured it, their average busiest five minutes. Without an expected demand the whole
    // bracket is left out.
    if (!rows.empty() && rows.front().expectedDemand) {
        const StudyRow& first = rows.front();
        demand = " (" + ReportFormat::Fixed(*first.expectedDemand) + " people";
        if (const auto sampled = first.Mean(DayFigure::BusiestFiveMinutesArrivals)) {
            demand += "; the days' busiest five minutes brought " + ReportFormat::Fixed(*sampled) +
                      " on average";
        }
        demand += ")";
    }
    // Three calculated answers: at the design load for the demand, at the design load for the
    // handling target, and with full cars. The last is there because the simulation lets cars
    // leave full, which makes it the one to hold against the simulated answer.
    lines.push_back("Fewest cars by the round-trip calculation, cars loaded to " +
                    ReportFormat::Fixed(plan.designLoadPercent, 0) +
                    " %: " + Fewest(answers.calculated, rows) +
                    " to carry the rush's expected busiest five minutes" + demand + ", " +
                    Fewest(answers.calculatedHandling, rows) +
                    " to reach the handling target; with full cars, as the simulation's leave, " +
                    Fewest(answers.calculatedFullCars, rows) + ".");
    lines.push_back("Over the whole day: " + Fewest(answers.withinAMinute, rows) +
                    " to keep the average wait within a minute.");
    return lines;
}

std::vector<std::string> ReportWords::PeriodAnswerLines(const CarCountStudy::Plan& plan,
                                                        const TrafficPeriod& period,
                                                        std::span<const StudyRow> rows) {
    std::vector<std::string> lines = {PeriodCriteriaLine(period)};
    // The criteria line is returned even when nothing can be judged; for a period without targets
    // it already says that the period is only shown.
    if (!period.Judged() || rows.empty()) {
        return lines;
    }
    const Answers answers = Answers::Of(plan, rows);
    const Answers::Decided& decided = answers.decided;
    std::string each;
    // Each entry begins with whether the period sets that target, and a target that is not set is
    // not mentioned. A period with targets for the wait and the handling reads like "the wait 3,
    // the handling 4".
    for (const auto& [target, name, fewest, isDecided] :
         {std::tuple{period.targetWait.has_value(), "the wait", answers.wait, decided.wait},
          std::tuple{period.targetTimeToDestination.has_value(), "the time to destination",
                     answers.timeToDestination, decided.timeToDestination},
          std::tuple{period.targetHandlingPercent.has_value(), "the handling", answers.handling,
                     decided.handling}}) {
        if (target) {
            each += std::string(each.empty() ? "" : ", ") + name + " " +
                    FewestDecided(fewest, isDecided, rows);
        }
    }
    lines.push_back("Fewest cars meeting them, simulated: all " + Fewest(answers.all, rows) +
                    AllDecidedWords(decided.all) + "; " + each + ".");
    return lines;
}

std::string ReportWords::FewestOfScenarios(const CarCountStudy::Plan& plan,
                                           std::span<const StudyRow> rows) {
    // The rows are kept beside the answer because Fewest words each count against the car counts
    // studied for that very scenario.
    struct Answered {
        std::string name;
        std::optional<std::int64_t> cars;
        std::span<const StudyRow> rows;
    };
    std::vector<Answered> scenarios;
    for (const std::span<const StudyRow> block : StudyRow::Blocks(rows)) {
        scenarios.push_back({NameOf(plan, block), Answers::Of(plan, block).all, block});
    }
    std::optional<std::int64_t> fewest;
    for (const Answered& each : scenarios) {
        // A scenario without an answer never sets the fewest. If that goes for each of them,
        // `fewest` stays empty and the sentence below says that none meets the criteria.
        if (each.cars && (!fewest || *each.cars < *fewest)) {
            fewest = each.cars;
        }
    }
    if (!fewest) {
        return "None of the scenarios meets the criteria with the car counts studied.";
    }
    std::vector<std::string> best;
    std::string others;
    for (const Answered& each : scenarios) {
        // Scenarios that tie share the lead. With answers of 4 for A and B and 5 for C the result
        // is "A and B meet the criteria with the fewest cars, 4 (C 5)." A scenario without an
        // answer cannot equal `fewest`, which has a value here, and joins the others as "more
        // than" its most cars.
        if (each.cars == fewest) {
            best.push_back(each.name);
        } else {
            others += std::string(others.empty() ? "" : ", ") + each.name + " " +
                      Fewest(each.cars, each.rows);
        }
    }
    // Nobody is left over, so the scenarios all have the same answer and there is no order to
    // tell.
    if (others.empty()) {
        return (scenarios.size() == 1 ? "It meets" : "Every scenario meets") +
               std::string(" the criteria with ") + ReportFormat::Count(*fewest, "car", "cars") +
               ".";
    }
    std::string named;
    for (std::size_t index = 0; index < best.size(); ++index) {
        // Joins with commas and a last "and": "A", "A and B", "A, B and C".
        named += (index == 0 ? "" : index + 1 == best.size() ? " and " : ", ") + best[index];
    }
    return named + (best.size() == 1 ? " meets" : " meet") +
           " the criteria with the fewest cars, " + std::to_string(*fewest) + " (" + others + ").";
}

std::string ReportWords::CarsChange(std::optional<std::int64_t> cars,
                                    std::optional<std::int64_t> base,
                                    std::span<const StudyRow> rows) {
    // With no answer on one side there is no difference to give, only the words for the step's own
    // count.
    if (!cars || !base) {
        return Fewest(cars, rows);
    }
    // Against a base of 4, an answer of 5 reads "5 (+1)", 3 reads "3 (-1)" and 4 reads "4 (same)",
    // provided the counts just below were studied.
    const std::int64_t change = *cars - *base;
    return Fewest(cars, rows) + " (" +
           (change == 0 ? std::string("same")
                        : (change > 0 ? "+" : "-") + std::to_string(std::abs(change))) +
           ")";
}

std::string ReportWords::Change(const MeanInterval& change) {
    if (!change.mean) {
        return "-";
    }
    const double mean = *change.mean;
    // The sign is written separately and the size without it, so that a rise shows its "+"; a
    // change of exactly zero counts as a rise.
    std::string text = (mean >= 0.0 ? "+" : "-") + ReportFormat::Fixed(std::abs(mean));
    if (change.halfWidth95) {
        text += " \u00b1 " + ReportFormat::Fixed(*change.halfWidth95);
    }
    return text;
}

std::string ReportWords::SensitivityNote(const Sensitivity& sensitivity,
                                         std::span<const StudyRow> baseRows) {
    const std::string cars = ReportFormat::Count(sensitivity.cars, "car", "cars");
    // The steps are compared at one car count, and the sentence has to say which: the base's own
    // answer or, if it has none, the most cars studied.
    std::string where =
        sensitivity.baseFewestCars
            ? cars + ", the fewest that meet the criteria"
            : cars + ", the most studied, as none of the base's car counts meets the criteria";
    std::string wait;
    // Without a mean wait for the base this clause is dropped, and the sentence still reads on
    // from `where`.
    if (sensitivity.baseWait.mean) {
        wait = ", where the base's rush waits " + ReportFormat::Fixed(*sensitivity.baseWait.mean) +
               (sensitivity.baseWait.halfWidth95
                    ? " \u00b1 " + ReportFormat::Fixed(*sensitivity.baseWait.halfWidth95)
                    : std::string()) +
               " s";
    }
    return "Each input one step down and one step up from the base, at " + where + wait +
           ". For each step, the rush's average wait there, its change from the base's on the "
           "same days with the 95 % interval, and the fewest cars meeting the criteria (" +
           Fewest(sensitivity.baseFewestCars, baseRows) +
           " for the base); the inputs ranked by how far their steps move the wait.";
}

namespace {

// The cells of one group of a stopped run's: "the car counts 1-2", or, where the design has
// several scenarios, which car counts of which ("the car counts 1-12 of scenario 1 and 3 of B").
std::string CellsNamed(const CarCountStudy::Plan& plan, std::span<const Scenario> cells,
                       std::span<const std::size_t> caseOf, std::span<const std::size_t> group) {
    // `group` holds indices into `cells` and `caseOf`, which run in parallel. Cells of one
    // scenario must lie next to each other in it, or that scenario would be named twice;
    // StoppedNote gathers them in the design's order.
    std::vector<std::string> parts;
    // There is no step in the loop head: `first` jumps to the end of the run just read. The inner
    // loop takes at least the cell it starts at, so this moves on each time.
    for (std::size_t first = 0; first < group.size();) {
        std::size_t last = first;
        std::vector<std::int64_t> cars;
        while (last < group.size() && caseOf[group[last]] == caseOf[group[first]]) {
            cars.push_back(cells[group[last]].cars);
            ++last;
        }
        std::string part = ReportFormat::NumberList(cars);
        if (plan.design.cases.size() > 1) {
            // Counted from 1 for the reader: the unnamed case at index 1 is "scenario 2".
            const std::size_t index = caseOf[group[first]];
            const std::string& name = plan.design.cases[index].name;
            part += " of " + (name.empty() ? "scenario " + std::to_string(index + 1) : name);
        }
        parts.push_back(std::move(part));
        first = last;
    }
    std::string named = group.size() == 1 ? "the car count " : "the car counts ";
    for (std::size_t part = 0; part < parts.size(); ++part) {
        named += (part == 0 ? "" : part + 1 == parts.size() ? " and " : ", ") + parts[part];
    }
    // Ends in the verb and a blank, as StoppedNote puts the number of days straight after it.
    return named + (group.size() == 1 ? " has " : " have ");
}

}  // namespace

// Gives nothing for a run that finished. Otherwise it groups the design's cells by the days they
// finished: with 10 days asked for and 10, 10 and 4 finished at 1, 2 and 3 cars, it reads "Stopped
// early: the car counts 1-2 have 10 of the 10 days asked for, the others 4."
std::optional<std::string> ReportWords::StoppedNote(const CarCountStudy::Plan& plan,
                                                    std::span<const StudyRow> rows) {
    if (rows.empty()) {
        return "Stopped before any day finished.";
    }
    // The days asked of a row: the plan's, or with the days chosen by the study its case's last
    // round's. Every row that finished them, and no cell without a row: nothing was stopped.
    const auto askedOf = [&plan](const StudyRow& row) {
        return plan.autoDays ? row.daysAsked : plan.days;
    };
    const bool whole = std::all_of(rows.begin(), rows.end(), [&askedOf](const StudyRow& row) {
        return row.days >= askedOf(row);
    });
    // Both tests are needed: a car count that never finished a day may have no row, and the rows
    // that exist could then all look complete.
    if (whole && rows.size() == plan.design.Cells().size()) {
        return std::nullopt;
    }
    // Every cell of the design with the days it finished: none where it has no row.
    const std::vector<Scenario> cells = plan.design.Cells();
    // Tells for each cell which case it belongs to. The same car count occurs in several
    // scenarios, so a row is matched on the case and the cars together.
    const std::vector<std::size_t> caseOf = plan.design.CaseOfCells();
    std::vector<int> daysOf(cells.size(), 0);
    for (const StudyRow& row : rows) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            if (caseOf[cell] == row.scenarioIndex && cells[cell].cars == row.scenario.cars) {
                daysOf[cell] = row.days;
            }
        }
    }
    // The distinct numbers of days, most first. Sorting before std::unique brings equal ones
    // together, and the order puts the cells that got furthest at the start of the note.
    std::vector<int> counts(daysOf);
    std::sort(counts.begin(), counts.end(), std::greater<>());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    // With days chosen by the study, rows can have been asked for different numbers, and the
    // largest stands for the run; with fixed days it is the plan's number whichever row is found.
    // The rows are known not to be empty here.
    const int askedFor = askedOf(*std::max_element(
        rows.begin(), rows.end(),
        [](const StudyRow& a, const StudyRow& b) { return a.daysAsked < b.daysAsked; }));
    const std::string asked =
        " of the " + ReportFormat::Count(askedFor, "day", "days") + " asked for";
    // One distinct number means that the cells all stopped at the same point, so there are no
    // groups to tell apart.
    if (counts.size() == 1) {
        return "Stopped early: every car count has " + std::to_string(counts.front()) + asked + ".";
    }
    // In falling order a 0 can only come last, so "none" appears in the closing words about the
    // others.
    const auto daysText = [](int days) {
        return days == 0 ? std::string("none") : std::to_string(days);
    };
    std::string note = "Stopped early: ";
    // Stops before the last number, the lowest, whose cells are not listed but summed up as "the
    // others".
    for (std::size_t each = 0; each + 1 < counts.size(); ++each) {
        std::vector<std::size_t> group;
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            if (daysOf[cell] == counts[each]) {
                group.push_back(cell);
            }
        }
        // Only the first group says how many days were asked for; the later ones give just their
        // number.
        note += (each == 0 ? "" : ", ") + CellsNamed(plan, cells, caseOf, group) +
                daysText(counts[each]) + (each == 0 ? asked : std::string());
    }
    return note + ", the others " + daysText(counts.back()) + ".";
}

}  // namespace elevator
