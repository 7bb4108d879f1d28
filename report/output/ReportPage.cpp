/*
 * Builds the HTML page of an elevator car-count study as one string, from the plan, the rows of
 * figures (one per scenario and car count) and an optional replay of a day. Html is the entry: it
 * opens the page with Introduction, then takes a route by the plan: Details alone, WithPeriods for
 * periods of traffic, or DesignAndReplay followed by the first scenario's Details. Details works
 * out the Answers once and hands them to its sections, so text and charts name the same car
 * counts. The section methods keep no state between calls: they return markup, and the order of
 * joining is the order on the page. Past the check for empty rows in Html, sections read the first
 * row freely, so they need at least one.
 */
#include "report/output/ReportPage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "common/FrameSchedule.h"
#include "report/output/BuildingSection.h"
#include "report/output/Column.h"
#include "report/output/DesignSections.h"
#include "report/output/PageMarkup.h"
#include "report/output/PeriodSections.h"
#include "report/output/ReplayChart.h"
#include "report/output/ReportWords.h"
#include "report/output/ScenarioWords.h"
#include "report/study/Axis.h"
#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

using page::Cars;
using page::CarsPoint;
using page::Cell;
using page::DecadeAbove;
using page::DecadeBelow;
using page::Escape;
using page::Number;
using page::RowOf;
using page::WithSpread;

// The cap on car counts drawn as lines in one chart. ShownIndices divides by MostLines - 1, so it
// has to stay at two or more.
constexpr std::size_t MostLines = 8;
constexpr double Minute = 60.0;
// The step to which MorningEnd rounds the end of the morning charts up.
constexpr double HalfHour = 1800.0;
// Office design practice assumes about this share of the population arrives in the busiest
// five minutes of the morning.
constexpr double DesignPracticeShare = 12.0;

// Goes into the style element as it stands, without Escape, so it must not hold a less-than sign
// or an ampersand. The class names are a contract with the markup: glance, assumptions, plan,
// option, formula and grid are written by the sections below, and renaming one here alone silently
// drops its look.
const char* const Style = R"(
body { font-family: system-ui, "Segoe UI", Helvetica, Arial, sans-serif; color: #1a1a1a;
       max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.4; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
h2 { font-size: 1.2em; margin: 1.6em 0 0.4em; }
.plan { color: #444; margin-top: 0; }
code { font-size: 0.9em; }
.option { white-space: nowrap; }
.glance { border-left: 4px solid #0072B2; background: #f2f7fb; padding: 0.6em 1em; }
.glance li, .assumptions li { margin: 0.2em 0; }
.assumptions { border-left: 4px solid #999; background: #f6f6f6; padding: 0.6em 1em;
               font-size: 0.9em; }
.formula { font-family: Georgia, "Times New Roman", serif; white-space: nowrap; }
table { border-collapse: collapse; font-size: 0.85em; margin-bottom: 0.8em; }
table.grid { font-size: 0.78em; }
table.grid th, table.grid td { padding: 0.25em 0.35em; }
th, td { border-bottom: 1px solid #ccc; padding: 0.25em 0.5em; text-align: right; }
td { white-space: nowrap; }
th { border-bottom: 2px solid #444; }
figure { margin: 0 0 1.2em; break-inside: avoid; page-break-inside: avoid; }
figcaption { font-size: 0.85em; color: #444; }
svg { width: 100%; height: auto; font-size: 13px; }
svg text { fill: #1a1a1a; }
svg .grid { stroke: #e4e4e4; }
svg .tick, svg .frame { stroke: #444; fill: none; }
svg .label { font-size: 14px; }
svg .reference { stroke: #777; stroke-dasharray: 6 4; }
svg .reference-label { fill: #555; font-size: 12px; }
svg .error { stroke-width: 1.5; fill: none; }
@page { size: A4; margin: 14mm; }
@media print { body { margin: 0; max-width: none; font-size: 10pt; } h2 { break-after: avoid; } }
)";

// Seconds as given: one decimal, or more where the value has them (7.25 s is not 7.2 s).
std::string Seconds(float value) {
    // The float is widened before the product, so only a value whose tenths come out exactly whole
    // takes the one-decimal form: 1.5 gives 15 and passes, 7.25 gives 72.5 and does not. A value
    // such as 7.3, which binary cannot hold exactly, lands a hair off 73 and goes through Decimal
    // too.
    const double tenths = static_cast<double>(value) * 10.0;
    return tenths == std::round(tenths) ? Number(value) : ReportFormat::Decimal(value);
}

// A figure with two decimals.
std::string Number2(double value) { return ReportFormat::Fixed(value, 2); }

// The design load as given: "80".
std::string LoadPercent(const CarCountStudy::Plan& plan) {
    return ReportFormat::Decimal(static_cast<float>(plan.designLoadPercent));
}

// "<strong>10 cars</strong>", as far as the car counts studied tell ("9 or fewer cars"), or
// that none of them does.
std::string Answer(std::optional<std::int64_t> cars, std::span<const StudyRow> rows) {
    // No value means that no car count studied gives the answer, which is a result of its own and
    // must not be read as zero cars.
    if (!cars) {
        return "none of the car counts studied";
    }
    // The count is text, not a number, so the singular is used for exactly "1"; a phrase such as
    // "1 or fewer" takes the plural.
    const std::string count = ReportWords::Fewest(cars, rows);
    return "<strong>" + count + (count == "1" ? " car" : " cars") + "</strong>";
}

// The same, and where it is not decided at 95 %, that it is not.
std::string DecidedAnswer(std::optional<std::int64_t> cars, bool decided,
                          std::span<const StudyRow> rows) {
    return Answer(cars, rows) + (decided ? "" : " (not decided at 95 %)");
}

// The same where a verb follows: none of the car counts studied and 1 car "meets", 10 cars
// "meet".
std::string Verb(std::optional<std::int64_t> cars, const char* many, const char* one) {
    // An empty answer takes the singular like 1 does, because Answer then begins with "none".
    return cars && *cars != 1 ? many : one;
}

SvgChart::Axis TimeOfDay(double start, double end,
                         std::string label = "Time of day (window start, hh:mm)") {
    SvgChart::Axis axis{std::move(label), start, end,
                        [](double seconds) { return ReportFormat::HoursAndMinutes(seconds); }};
    // Takes the first step that leaves at most eight intervals, and the last one if none does. A
    // morning from 07:00 to 10:00 is 10800 s: quarter hours give 12, half hours give 6, so half
    // hours are used. A full day of 86400 s still has 12 at two hours and keeps them.
    for (const double step : {900.0, 1800.0, 3600.0, 7200.0}) {
        axis.tickStep = step;
        if ((end - start) / step <= 8.0) {
            break;
        }
    }
    return axis;
}

// The result is never below `least`, which is also what empty rows give; callers use it to
// guarantee a chart axis a minimum height.
double Largest(std::span<const StudyRow> rows, double least,
               const std::function<double(const StudyRow&)>& figure) {
    double largest = least;
    for (const StudyRow& row : rows) {
        largest = std::max(largest, figure(row));
    }
    return largest;
}

// The car counts the answers name, which the charts with a line per car count must show.
std::vector<std::int64_t> Named(const Answers& answers) {
    // The list may hold the same count twice and is in no useful order, as it only serves for
    // look-ups. It has at most five entries, fewer than MostLines, so for a single scenario every
    // named count gets its line.
    std::vector<std::int64_t> named;
    for (const auto& cars : {answers.all, answers.calculated, answers.calculatedFullCars,
                             answers.rushByDeadline, answers.withinAMinute}) {
        if (cars) {
            named.push_back(*cars);
        }
    }
    return named;
}

// What share of the days each car count around the answer brought every employee in by the
// deadline: "3 cars on 0 of 10 days, 4 cars on 7 of 10 days".
std::string ShareOfDays(std::span<const StudyRow> rows, std::optional<std::int64_t> answer) {
    // `at` becomes the row to centre on: the answer's, or without an answer the row with the
    // highest share of days.
    std::size_t at = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Both sides of the comparison are optionals, and an empty one ranks below any value, so a
        // row without the figure never displaces one that has it. The strict comparison keeps the
        // first row, with the fewest cars, among equals when the rows ascend by cars.
        if (answer ? rows[index].scenario.cars == *answer
                   : rows[index].Mean(DayFigure::RushClearedInTime) >
                         rows[at].Mean(DayFigure::RushClearedInTime)) {
            at = index;
        }
    }
    std::string text;
    // Covers the row before, the row itself and the row after, as far as they exist. The index is
    // unsigned, so the first row needs its own case: 0 - 1 would wrap to a huge number and the
    // loop would print nothing.
    for (std::size_t index = at == 0 ? 0 : at - 1; index <= at + 1 && index < rows.size();
         ++index) {
        const StudyRow& row = rows[index];
        const auto share = row.Mean(DayFigure::RushClearedInTime).value_or(0.0);
        if (!text.empty()) {
            text += ", ";
        }
        // Turns the mean back into a count of days: a share of 0.7 over 10 days is 7. Rounding is
        // needed because the product can land just under the whole number, and cutting it off
        // would lose a day.
        text += Cars(row.scenario.cars) + " on " + std::to_string(std::lround(share * row.days)) +
                " of " + ReportFormat::Count(row.days, "day", "days");
    }
    return text;
}

}  // namespace

// Rebuilds the command from the plan rather than keeping the one typed, so options come out in a
// fixed order and defaults such as the frame rate are spelled out. Introduction later cuts the
// text at each space followed by two dashes, so every option has to be written in that form.
std::string ReportPage::CommandLine(const CarCountStudy::Plan& plan) {
    const Design& design = plan.design;
    std::string line = "elevator-report";
    std::string inputs;
    // Stays true while each case has the same list of car counts as the first. Only then can a
    // single --cars option speak for the whole design.
    bool sameCars = true;
    for (const Design::Case& each : design.cases) {
        sameCars = sameCars && each.cars == design.cases.front().cars;
    }
    switch (design.form) {
        case Design::Form::Named:
            // The file names the scenarios; the command line gives what they all share.
            line += " --building " + plan.buildingFile.value_or("FILE");
            // Only the shared options are stated, since those in which the named scenarios differ
            // have no single value to print.
            inputs = ScenarioWords::SharedOptions(design.Scenarios());
            break;
        case Design::Form::OneAtATime:
            line += " --sensitivity";
            // A span of length one over the first case: in this form the first case is the base
            // from which the others depart, so its inputs are the ones to state. The design must
            // hold at least one case.
            inputs = ScenarioWords::Options({&design.cases.front().scenario, 1}, true);
            break;
        case Design::Form::Grid:
            inputs = ScenarioWords::Options(design.Scenarios(), plan.VariesTheDay());
            break;
    }
    // Periods of the building file's own are given by it alone.
    if (design.form != Design::Form::Named && plan.buildingFile) {
        line += " --building " + *plan.buildingFile;
    }
    // Where the cases have different car counts the option is left out, as one list would be
    // untrue for some of them.
    if (sameCars) {
        line += " --cars " + ReportFormat::NumberList(design.Cars());
    }
    // The largest number of days matters only when the program decides for itself how many to run,
    // so it is printed with "auto" alone.
    line += plan.autoDays ? " --days auto --max-days " + std::to_string(plan.maxDays)
                          : " --days " + std::to_string(plan.days);
    line += " --seed " + std::to_string(plan.firstSeed) + inputs + " --fps " +
            std::to_string(plan.framesPerSecond);
    // Targets of one's own, and a design load other than design practice's.
    const Criteria& criteria = plan.criteria;
    // The three targets are written together or not at all; criteria marked as relief need no
    // targets on the line.
    if (!criteria.relief) {
        const auto given = [](double value) {
            return ReportFormat::Decimal(static_cast<float>(value));
        };
        line += " --target-wait " + given(criteria.averageWait) + " --target-time-to-destination " +
                given(criteria.timeToDestination) + " --target-handling " +
                given(criteria.handlingPercent);
    }
    // Compares with a freshly made Plan, so the default lives in one place and this test follows
    // when it changes there.
    if (plan.designLoadPercent != CarCountStudy::Plan{}.designLoadPercent) {
        line +=
            " --design-load " + ReportFormat::Decimal(static_cast<float>(plan.designLoadPercent));
    }
    return line;
}

namespace {

// Which of `count` things to show, at most MostLines: those `named` says, then others spread
// over all of them, the first and the last among them, in their order.
std::vector<std::size_t> ShownIndices(std::size_t count,
                                      const std::function<bool(std::size_t)>& named) {
    // A set does two jobs here: an index chosen by more than one pass counts once, and the result
    // comes out in ascending order however it was filled.
    std::set<std::size_t> chosen;
    if (count <= MostLines) {
        for (std::size_t index = 0; index < count; ++index) {
            chosen.insert(index);
        }
        return {chosen.begin(), chosen.end()};
    }
    // Named entries get their places before the others. If more than eight are named, the first
    // eight in order are taken and the loop stops.
    for (std::size_t index = 0; index < count && chosen.size() < MostLines; ++index) {
        if (named(index)) {
            chosen.insert(index);
        }
    }
    for (std::size_t line = 0; chosen.size() < MostLines && line < MostLines; ++line) {
        // Integer division spreads eight indices evenly from 0 to count - 1. With 20 things and
        // none named, it picks 0, 2, 5, 8, 10, 13, 16 and 19. At this point count is above eight,
        // so count - 1 cannot wrap and the eight are all different.
        chosen.insert(line * (count - 1) / (MostLines - 1));
    }
    for (std::size_t index = 0; chosen.size() < MostLines && index < count; ++index) {
        chosen.insert(index);
    }
    return {chosen.begin(), chosen.end()};
}

}  // namespace

// Returns copies of the chosen rows in the order studied, so the result stays valid apart from the
// span it came from. A row is named when its car count is in `named`; with eight rows or fewer all
// of them come back.
std::vector<StudyRow> ReportPage::ShownRows(std::span<const StudyRow> rows,
                                            std::span<const std::int64_t> named) {
    std::vector<StudyRow> shown;
    for (const std::size_t index : ShownIndices(rows.size(), [&](std::size_t at) {
             return std::find(named.begin(), named.end(), rows[at].scenario.cars) != named.end();
         })) {
        shown.push_back(rows[index]);
    }
    return shown;
}

// The same choice as ShownRows, for bare car counts. Sweeps uses it because its lines are built
// from many scenarios and there is no single row per count.
std::vector<std::int64_t> ReportPage::ShownCarCounts(std::span<const std::int64_t> cars,
                                                     std::span<const std::int64_t> named) {
    std::vector<std::int64_t> shown;
    for (const std::size_t index : ShownIndices(cars.size(), [&](std::size_t at) {
             return std::find(named.begin(), named.end(), cars[at]) != named.end();
         })) {
        shown.push_back(cars[index]);
    }
    return shown;
}

// Needs at least one row, since figures common to all car counts are read from the first. The
// employees' items are given only when there are employees; the whole-day item always follows,
// because customers ride without them.
std::string ReportPage::AtAGlance(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                                  const Answers& answers) {
    std::string html = "<section class=\"glance\"><h2>At a glance</h2><ul>";
    const Criteria& criteria = plan.criteria;
    const Scenario& scenario = ReportWords::ScenarioOf(plan, rows);
    const Answers::Decided& decided = answers.decided;
    if (scenario.employees <= 0) {
        html +=
            "<li>With no employees there is no morning rush: no rush figure, criterion or "
            "calculation is given.</li>";
    } else {
        html +=
            "<li>The morning up-peak, judged on the employees' rides against the office "
            "criteria of " +
            Escape(criteria.Source()) + " (" + Escape(criteria.Words()) + ", " +
            std::to_string(scenario.employees) + " of them): " + Answer(answers.all, rows) +
            Verb(answers.all, " meet", " meets") + " all three on the simulation";
        // The figures are quoted only if a row carries the answer; without one the sentence goes
        // straight on to whether it is decided.
        if (const StudyRow* row = RowOf(rows, answers.all)) {
            html += " (average wait " + WithSpread((*row)[DayFigure::RushAverageWait]) +
                    " s, time to destination " +
                    WithSpread((*row)[DayFigure::RushAverageTimeToDestination]) + " s)";
        }
        // An answer rests on two comparisons: this car count meets the targets and one car fewer
        // does not. If a confidence interval at either count holds its target, more days could
        // turn that comparison round, which is why both counts are mentioned.
        html += decided.all
                    ? ", decided at 95 %: no figure's interval there or at one car fewer holds "
                      "its target"
                    : ", <strong>not decided at 95 %</strong>: the interval of a figure there or "
                      "at one car fewer holds its target, so more days (or --days auto) may "
                      "move the answer";
        // The joint answer can be no smaller than what each criterion needs, so listing the three
        // alone shows which one asks for the most cars.
        html += ". Each on its own: the wait " + DecidedAnswer(answers.wait, decided.wait, rows) +
                ", the time to destination " +
                DecidedAnswer(answers.timeToDestination, decided.timeToDestination, rows) +
                ", the handling " + DecidedAnswer(answers.handling, decided.handling, rows) +
                ".</li>";
        html += "<li>By the round-trip calculation of design practice, cars loaded to " +
                LoadPercent(plan) + " % of their capacity: " + Answer(answers.calculated, rows) +
                Verb(answers.calculated, " carry", " carries") +
                " the rush's expected busiest five minutes";
        // The demand comes from the profile of the rush and not from the cars, so the first row's
        // value stands for every row.
        if (const auto demand = rows.front().expectedDemand) {
            html += " (" + Number(*demand) + " people, from the rush's profile)";
        }
        html += ", and " + Answer(answers.calculatedHandling, rows) +
                Verb(answers.calculatedHandling, " reach", " reaches") + " the " +
                Number(criteria.handlingPercent) +
                " % handling target. With full cars, as the simulation's leave while a queue "
                "stands: " +
                Answer(answers.calculatedFullCars, rows) + ".</li>";
        // Five minutes after the end of the rush, in seconds of the day: a rush that ends at 09:00
        // gives 09:05.
        const double deadline = scenario.RushEnd() + 5.0 * Minute;
        const int days = rows.front().days;
        // A steady stream has random arrivals, so its last employee comes at a different moment
        // each day. The promise is therefore worded against that person's coming, and the clock
        // time in brackets only holds at the stream's average rate.
        const std::string byWhen = scenario.rush == Scenario::Rush::Steady
                                       ? "within five minutes of the last one's coming (" +
                                             ReportFormat::HoursAndMinutes(deadline) +
                                             " at the stream's rate)"
                                       : "by " + ReportFormat::HoursAndMinutes(deadline);
        html += "<li>Every employee at their floor " + byWhen;
        html += days == 1 ? " on the day" : " on all " + std::to_string(days) + " days";
        html += ": " + Answer(answers.rushByDeadline, rows) + " (" +
                ShareOfDays(rows, answers.rushByDeadline) + ").</li>";
    }
    html += "<li>Over the whole day, customers included: " + Answer(answers.withinAMinute, rows) +
            Verb(answers.withinAMinute, " keep", " keeps") + " the average wait within a minute";
    if (const StudyRow* row = RowOf(rows, answers.withinAMinute)) {
        html += " (" + WithSpread((*row)[DayFigure::AverageWait]) + " s)";
    }
    html += ".</li>";
    // A mean above zero means that people were left on at least one of the days, even if on most
    // of them nobody was. A row without the figure is taken as having left none.
    std::vector<std::int64_t> leaving;
    for (const StudyRow& row : rows) {
        if (row.Mean(DayFigure::LeftInSystem).value_or(0.0) > 0.0) {
            leaving.push_back(row.scenario.cars);
        }
    }
    if (!leaving.empty()) {
        html += "<li>Marked * below: " + ReportFormat::NumberList(leaving) +
                " cars left people waiting or riding at the end of the day, whom no average "
                "includes.</li>";
    }
    return html + "</ul></section>\n";
}

// Gives the formula with this building's numbers put in, the demand it must cover, the reason the
// two answers differ, the estimated wait and the measured capacity, and ends with the table of
// calculated columns. Without employees there is no rush to calculate, so the result is empty.
// Each later paragraph appears only if its figures exist.
std::string ReportPage::CalculationBesideSimulation(const CarCountStudy::Plan& plan,
                                                    std::span<const StudyRow> rows,
                                                    const Answers& answers) {
    const Scenario& scenario = ReportWords::ScenarioOf(plan, rows);
    if (scenario.employees <= 0) {
        return "";
    }
    const double transfer = UpPeak::TransferSeconds(scenario, plan.framesPerSecond);
    // With no door time the term is stated as 0 s rather than dropped, so that every symbol of the
    // formula below still has a value beside it.
    const std::string doors = scenario.doorTime > 0.0F ? ReportFormat::Decimal(scenario.doorTime) +
                                                             " s (the doors, opening and closing)"
                                                       : "0 s (no door or start-stop time)";
    const std::string perPassenger =
        scenario.transferTime
            ? "the transfer time given"
            : "one frame at " + std::to_string(plan.framesPerSecond) + " frames/s";
    // The design load as a fraction, which times the capacity gives P: 80 % of a car for 10 is P =
    // 8. P need not be a whole number.
    const double load = plan.designLoadPercent / 100.0;
    // This is the N of the formulas: with a ground floor numbered 1 and a top floor of 10 it is 9.
    const std::int64_t above = scenario.TopFloor() - GroundFloorNumber;
    std::string reversal = std::to_string(above) + " floors from the ground floor to the top";
    // With no population given, everyone rides to the top floor. The two expectations then need no
    // formula: a car reverses at the top, so H = N, and makes a single stop, so S = 1, whatever
    // its load.
    std::string stops = "1 stop (everyone works on the top floor)";
    if (!scenario.population.empty()) {
        // The form for unequal populations, with the figures it gives at the design load and
        // with full cars.
        const auto design = UpPeak::For(scenario, 1, plan.framesPerSecond,
                                        load * static_cast<double>(scenario.carCapacity));
        // Leaving out the load asks for full cars. One car is enough for both calculations, since
        // H and S depend on the load and the population but not on how many cars there are.
        const auto full = UpPeak::For(scenario, 1, plan.framesPerSecond);
        // Each term subtracted is the chance that all P passengers are bound for floor j or below.
        // With two floors of equal population and P = 2, H = 2 - 0.5 squared = 1.75 floors.
        reversal = Number2(design->highestReversal) + " floors (" + Number2(full->highestReversal) +
                   " with full cars), the highest reversal floor expected above the ground "
                   "floor, <span "
                   "class=\"formula\">H = N &#8722; &#931;<sub>j&lt;N</sub> "
                   "(&#931;<sub>i&#8804;j</sub> U<sub>i</sub>/U)<sup>P</sup></span>";
        // Each term subtracted is the chance that none of the P passengers wants that floor. With
        // two equal floors and P = 2, S = 2 - (0.25 + 0.25) = 1.5 stops.
        stops = Number2(design->expectedStops) + " stops (" + Number2(full->expectedStops) +
                " with full cars) expected among the N = " + std::to_string(above) +
                " floors above the ground floor, <span class=\"formula\">S = N &#8722; "
                "&#931; (1 &#8722; U<sub>i</sub>/U)<sup>P</sup></span> with U<sub>i</sub> the "
                "people of the i-th of them and U = " +
                std::to_string(scenario.employees) + " in all";
    }
    // A worked round trip: H = 10, 2 s a floor, S = 5, 4 s a stop, P = 8 and 1 s a passenger give
    // 40 + 24 + 16 = 80 s. Four cars then leave 20 s apart and carry 300 x 8 / 20 = 120 people in
    // five minutes. Symbols are written as numeric references because named ones, beyond the basic
    // few, are not defined in XHTML without a DTD.
    std::string html =
        "<h2>The calculation beside the simulation</h2>\n<p>Design practice sizes "
        "lifts with the round-trip calculation before any simulation: <span "
        "class=\"formula\">RTT = 2&#183;H&#183;t<sub>v</sub> + "
        "(S+1)&#183;t<sub>s</sub> + 2&#183;P&#183;t<sub>p</sub></span>, here with "
        "H = " +
        reversal + ", t<sub>v</sub> = " + Seconds(scenario.floorTravelTime) +
        " s a floor, S = " + stops +
        ", t<sub>s</sub> "
        "= " +
        doors + ", P = " + LoadPercent(plan) + " % of the car's " +
        std::to_string(scenario.carCapacity) +
        " passengers = " + Number(load * static_cast<double>(scenario.carCapacity)) +
        " (design practice loads a car to 80 % of its capacity; beside it, full cars, as the "
        "simulation's leave while a queue stands) and t<sub>p</sub> = " +
        ReportFormat::Fixed(transfer, 2) + " s a passenger (" + perPassenger +
        "). The cars leave one interval, RTT / cars, apart and carry "
        "<span class=\"formula\">HC5 = 300&#183;P / interval</span> people in "
        "five minutes.</p>\n";
    const StudyRow& first = rows.front();
    if (first.expectedDemand) {
        // For example, 60 people expected out of 500 employees are 12 %, right at the figure of
        // design practice.
        const double share =
            100.0 * *first.expectedDemand / static_cast<double>(scenario.employees);
        html +=
            "<p>The demand, from the rush's profile rather than from the days run: its "
            "busiest five minutes are expected to bring " +
            Number(*first.expectedDemand) + " people, " + Number(share) + " % of the employees";
        if (const auto sampled = first.Mean(DayFigure::BusiestFiveMinutesArrivals)) {
            html += " (the busiest five minutes of each day run brought " + Number(*sampled) +
                    " on average: the most of many windows lies above what one window brings on "
                    "average, and moves with the seed)";
        }
        // The half point is a margin: a share of up to 12.5 % still reads as "about that or less",
        // so a small excess does not claim that more cars are needed.
        html += ". Office design practice assumes about " + Number(DesignPracticeShare) +
                " % of the population in five minutes (15 % in some guides); this rush brings " +
                (share > DesignPracticeShare + 0.5
                     ? "more, so it asks for more cars than a design to those figures would give."
                     : "about that or less.") +
                " The fewest cars whose HC5 covers it, loaded to " + LoadPercent(plan) +
                " %: " + Answer(answers.calculated, rows) +
                "; full: " + Answer(answers.calculatedFullCars, rows) + ".</p>\n";
    }
    // Added without a test, because the method returns an empty string when there is no load to
    // compare.
    html += WhyTheAnswersDiffer(plan, rows, answers);
    if (const StudyRow* row = RowOf(rows, answers.all)) {
        // Both the calculation at the design load and its estimate may be missing, and either
        // leaves the paragraph out. At a load of 0.8 the formula gives 0.4 + (1.44 - 0.77) squared
        // = 0.849, so an interval of 20 s means a wait of about 17 s.
        if (const auto estimate =
                row->designUpPeak ? row->designUpPeak->AverageWaitEstimate() : std::nullopt) {
            html +=
                "<p>Design practice also estimates the average wait from the interval and "
                "the car load, after Barney's Elevator Traffic Handbook (CIBSE Guide D gives "
                "it too): <span class=\"formula\">AWT &#8776; (0.4 + (1.8&#183;P/CC &#8722; "
                "0.77)<sup>2</sup>)&#183;interval</span> for loads of 50 to 80 %. With " +
                Cars(row->scenario.cars) + " it gives " + Number(*estimate) +
                " s beside the simulated " + WithSpread((*row)[DayFigure::RushAverageWait]) +
                " s (the column AWT estimate below, each car count's).</p>\n";
        }
    }
    // Averages one ratio per car count, so each count weighs the same however many people it
    // carried. The measured rate is divided by the calculation for full cars, not the one at the
    // design load, because it was taken while a queue filled the cars. Rows without both figures
    // are passed over.
    RunningMean kept;
    for (const StudyRow& row : rows) {
        const auto sustained = row.Mean(DayFigure::SustainedFiveMinutes);
        if (sustained && row.upPeak) {
            kept.Add(*sustained / row.upPeak->fiveMinuteCapacity);
        }
    }
    // The mean is a fraction: 0.93 prints as 93.0 % kept and 7.0 % less. It is empty when no row
    // had both figures, and then nothing is said.
    if (const auto share = kept.Result().mean) {
        html +=
            "<p>Measured while a queue stood on the ground floor, from the round trips of cars "
            "that left it full, the cars sustained " +
            Number(100.0 * *share) + " % of the full cars' HC5 on average, " +
            Number(100.0 * (1.0 - *share)) +
            " % less: the simulation moves in frames, so a floor takes the frames its " +
            Seconds(scenario.floorTravelTime) +
            " s need and one more, and a round trip has five frames of changes of state "
            "(arriving, turning idle, being sent, starting to load, setting off) at " +
            std::to_string(plan.framesPerSecond) + " frames/s.</p>\n";
    }
    return html + SummaryTable(rows, static_cast<int>(Column::Part::Calculation));
}

// Compares the load with which the simulated cars really left the ground floor with the load the
// calculation assumes, at one car count, and explains the gap by its direction. The result is
// empty when there is no such row, no calculation in it or no measured load.
std::string ReportPage::WhyTheAnswersDiffer(const CarCountStudy::Plan& plan,
                                            std::span<const StudyRow> rows,
                                            const Answers& answers) {
    // At the calculation's answer, or where it names none, at the simulation's.
    const StudyRow* row = RowOf(rows, answers.calculated ? answers.calculated : answers.all);
    // There is no row when neither the calculation nor the simulation names a car count; the
    // remaining figures all hang on it.
    if (row == nullptr || !row->designUpPeak) {
        return "";
    }
    const auto load = row->Mean(DayFigure::RushCarLoad);
    if (!load) {
        return "";
    }
    const Scenario& scenario = row->scenario;
    const double calculated = row->designUpPeak->passengers;
    // An average of 6 people in a car for 10 prints as 60.0 %.
    const double share = 100.0 * *load / static_cast<double>(scenario.carCapacity);
    std::string html =
        "<p>Why the two answers differ: the simulation answers " + Answer(answers.all, rows) +
        ", the calculation " + Answer(answers.calculated, rows) + ". With " + Cars(scenario.cars) +
        " the simulation's cars left the ground floor in the rush with " + Number(*load) +
        " people on average, " + Number(share) +
        " % of their capacity, where the calculation loads each with " + Number(calculated) + ". ";
    // Below the assumed load, cars set off before they fill up, so the text turns on how long they
    // hold their doors. A load equal to the assumed one goes to the other branch, with the queue.
    if (*load < calculated) {
        html += "A car leaves as soon as nobody is left to board";
        html += scenario.dwellTime > 0.0F
                    ? " and it has held its doors " + ReportFormat::Decimal(scenario.dwellTime) +
                          " s for more"
                    : " (it holds for nobody: no dwell time)";
        html +=
            ", so under " +
            std::string(scenario.rush == Scenario::Rush::Steady ? "random arrivals" : "this rush") +
            " the cars depart with a few people each, more often than the calculation "
            "has them; and an idle car waits at the floor it last stopped at, so whoever "
            "comes while no car stands at the ground floor waits for one to come back down. "
            "Cars that hold for late arrivals (--dwell-time) leave fuller and keep one at "
            "the ground floor more often.";
    } else {
        html +=
            "A queue stands on the ground floor through the rush, so the cars leave fuller "
            "than the calculation loads them: at " +
            LoadPercent(plan) +
            " % it asks for more cars than the simulation's cars need; with full cars it "
            "gives " +
            Answer(answers.calculatedFullCars, rows) + ".";
    }
    return html + "</p>\n";
}

// Writes one table of a chosen part of the summary columns. The part arrives as an int, so callers
// cast Column::Part to it. Identifying key columns appear whichever part is asked for, so a reader
// can match rows between the tables.
std::string ReportPage::SummaryTable(std::span<const StudyRow> rows, int part) {
    // The heading and the body both ask this one test while walking the same column list, which
    // keeps each cell beneath its own heading. Columns not meant for the page are dropped here
    // whatever their part.
    const auto shows = [part](const Column& column) {
        return column.onPage &&
               (column.part == Column::Part::Key || static_cast<int>(column.part) == part);
    };
    std::string html = "<table><thead><tr>";
    for (const Column& column : Column::Summary()) {
        if (shows(column)) {
            html += "<th>" + Escape(column.PageHeading()) + "</th>";
        }
    }
    html += "</tr></thead><tbody>";
    for (const StudyRow& row : rows) {
        html += "<tr>";
        for (const Column& column : Column::Summary()) {
            if (shows(column)) {
                html += Cell(column.PageText(row));
            }
        }
        html += "</tr>";
    }
    return html + "</tbody></table>\n";
}

// States the rules of the simulation with this scenario's values filled in. The text is assembled
// from fragments that are not all complete list items, so the order of joining in the return
// statement matters, and a changed fragment must still open and close what its neighbours expect.
std::string ReportPage::Assumptions(const CarCountStudy::Plan& plan, const Scenario& scenario) {
    const double transfer = UpPeak::TransferSeconds(scenario, plan.framesPerSecond);
    // Finishes the list item that the return statement opens with the number of floors, so both
    // variants have to close it.
    const std::string doors =
        scenario.doorTime > 0.0F
            ? "; doors that take " + ReportFormat::Decimal(scenario.doorTime) +
                  " s at each stop, half opening before anyone moves and half closing before "
                  "the car sets off; no acceleration or start-stop times.</li>"
            : "; no door, acceleration or start-stop times.</li>";
    // Without a transfer time of its own, a passenger takes one frame. A frame lasts the simulated
    // seconds per real second divided by the frame rate, so doubling the rate halves the transfer
    // time and shifts the results.
    const std::string transfers =
        scenario.transferTime
            ? "<li>Each passenger takes " + ReportFormat::Decimal(*scenario.transferTime) +
                  " simulated s to get in or out, whatever the frame rate: a car moves the next "
                  "one each time that much time has passed since the last.</li>"
            : "<li>Each passenger takes one frame to get in or out: " +
                  ReportFormat::Fixed(transfer, 2) + " simulated s at " +
                  std::to_string(plan.framesPerSecond) + " frames a real second, " +
                  ReportFormat::Decimal(SimSecondsPerRealSecond) +
                  " simulated seconds to the real one. The frame rate "
                  "therefore changes the figures.</li>";
    // Both variants follow directly after the number of employees. The second ends in a comma,
    // since it has inserted a clause that must be closed before the rush is described.
    const std::string bound = scenario.population.empty()
                                  ? " employees bound for the top floor"
                                  : " employees, each bound for a floor drawn in proportion to "
                                    "the people who work there,";
    // Completes the sentence begun by `bound` and closes its list item. The two kinds of rush
    // differ in more than shape: peaked arrivals come in groups at the start of a minute, steady
    // ones singly, and that changes the queues a car finds.
    const std::string rush =
        scenario.rush == Scenario::Rush::Peaked
            ? bound + " in a Poisson-shaped " + ReportFormat::Spell(scenario.rushMinutes) +
                  " from " + ReportFormat::HoursAndMinutes(scenario.rushStart) +
                  ", peaking about a quarter of an hour in; the employees of each minute come "
                  "together, at its start.</li>"
            : bound + " from " + ReportFormat::HoursAndMinutes(scenario.rushStart) +
                  ", one by one at random times: a Poisson stream, as design practice draws a "
                  "steady demand, of " +
                  ReportFormat::Decimal(static_cast<float>(scenario.steadyPercent)) +
                  " % of them every five minutes on average, which would bring them all by " +
                  ReportFormat::HoursAndMinutes(scenario.RushEnd()) +
                  " at that rate; each calls a car from the moment it came.</li>";
    // The dwell time is counted from the last boarding, so someone who comes late and boards
    // starts it afresh.
    const std::string leaving =
        "<li>A car loading at the ground floor leaves as soon as it is full or nobody is left to "
        "board" +
        (scenario.dwellTime > 0.0F
             ? std::string(", holding its doors ") + ReportFormat::Decimal(scenario.dwellTime) +
                   " s for more after the last boarded (the dwell time)"
             : std::string(", holding for nobody (no dwell time)")) +
        "; an idle car waits at the floor it last stopped at until the dispatcher sends it.</li>";
    return "<section class=\"assumptions\"><h2>What the model assumes</h2><ul>"
           "<li>" +
           std::to_string(scenario.floors) + " floors; cars of " +
           std::to_string(scenario.carCapacity) + " passengers" +
           (scenario.ratedLoad ? " (a rated load of " + std::to_string(*scenario.ratedLoad) + " kg)"
                               : std::string()) +
           ", " + Seconds(scenario.floorTravelTime) + " s from one floor to the next" + doors +
           transfers +
           "<li>The dispatcher, every frame, gives each floor where people wait to up to two idle "
           "cars at or beyond it, or, with no idle car, to the cars already moving toward "
           "it.</li>" +
           leaving + "<li>The morning rush: " + std::to_string(scenario.employees) + rush +
           "<li>Customers: one every " + Number(scenario.customerInterval) + " s from " +
           ReportFormat::HoursAndMinutes(scenario.customerWindowStart) + " to " +
           ReportFormat::HoursAndMinutes(scenario.customerWindowEnd) +
           ", bound for any floor; they stay on the floor they rode to and never leave.</li>"
           "</ul></section>\n";
}

// Charts all rows, not just a selection, because the car count is the axis here and not a line.
// Returns nothing when no row has an average wait, that is, when nobody rode; Figures then writes
// a sentence in its place.
std::optional<SvgChart> ReportPage::WaitByCars(std::span<const StudyRow> rows) {
    const bool anyWait = std::any_of(rows.begin(), rows.end(), [](const StudyRow& row) {
        return row.Mean(DayFigure::AverageWait).has_value();
    });
    if (!anyWait) {
        return std::nullopt;
    }
    // The first and last rows give the ends of the axis, which relies on the rows being in
    // ascending order of cars.
    const double first = static_cast<double>(rows.front().scenario.cars);
    const double last = static_cast<double>(rows.back().scenario.cars);
    // Waits run from seconds to hours: a logarithmic axis shows them all, a minute included.
    const double top = Largest(rows, 2.0 * Minute, [](const StudyRow& row) {
        // Uses the upper end of the confidence bar, so the bar fits and not only its point: 300 s
        // with a half width of 40 s counts as 340 s. Missing values count as zero and leave the
        // top at two minutes or more.
        const StudyRow::Averaged& percentile = row[DayFigure::Percentile95Wait];
        return percentile.mean.value_or(0.0) + percentile.halfWidth95.value_or(0.0);
    });
    // Starts at a minute and goes down to half of the shortest average, so the lowest point stands
    // clear of the bottom edge: an average of 8 s asks for 4 s.
    double bottom = Minute;
    for (const StudyRow& row : rows) {
        if (const auto average = row.Mean(DayFigure::AverageWait)) {
            bottom = std::min(bottom, *average / 2.0);
        }
    }
    // A logarithmic axis has no place for zero, so the bottom stops at 0.1 s even when some car
    // count had an average wait of zero.
    bottom = std::max(0.1, DecadeBelow(bottom));
    // With a single car count both ends would coincide, so the axis is widened by one on each
    // side: 5 cars give 4 to 6. It does not go below zero.
    SvgChart chart(
        "Average and 95th-percentile wait in seconds against the number of cars",
        SvgChart::Axis::WholeNumbers("Number of cars",
                                     first == last ? std::max(0.0, first - 1) : first,
                                     first == last ? last + 1 : last),
        SvgChart::Axis::Logarithmic("Wait (seconds, logarithmic scale)", bottom, DecadeAbove(top)));
    // The plus-minus sign is encoded in the compiler's execution character set, which must be
    // UTF-8 to agree with the charset the page declares.
    SvgChart::Line average{"Average wait, \u00b1 95 % confidence", {}};
    SvgChart::Line percentile{"95th-percentile wait, \u00b1 95 % confidence", {}};
    for (const StudyRow& row : rows) {
        average.points.push_back(CarsPoint(row, DayFigure::AverageWait));
        percentile.points.push_back(CarsPoint(row, DayFigure::Percentile95Wait));
    }
    chart.AddLine(std::move(average));
    chart.AddLine(std::move(percentile));
    // The limits above start from one minute at the bottom and two at the top, so this line falls
    // inside the chart whatever the waits are.
    chart.AddReference(Minute, "1 minute");
    return chart;
}

// Finds where the morning charts should stop: the end of the last window with a real queue on the
// ground floor in any of the rows shown, rounded up to the half hour. If that is 09:35, 34500 /
// 1800 = 19.2 becomes 20 and the charts end at 10:00.
double ReportPage::MorningEnd(std::span<const StudyRow> shown) {
    double lastBusyEnd = 0.0;
    // Starts at nine o'clock rather than zero, so the upper limit can never lie below the lower
    // one; std::clamp has undefined behaviour if it does.
    double dayEnd = 9.0 * 3600.0;
    for (const StudyRow& row : shown) {
        for (const StudyRow::Window& window : row.windows) {
            // One customer at a time keeps a queue of one; the rush keeps more.
            if (window[WindowFigure::LongestGroundQueue].value_or(0.0) >= 1.5) {
                lastBusyEnd = std::max(lastBusyEnd, window.end);
            }
            dayEnd = std::max(dayEnd, window.end);
        }
    }
    const double end = std::ceil(lastBusyEnd / HalfHour) * HalfHour;
    // With no queue at all the end is still zero here and the lower limit makes it 09:00. The
    // upper limit stops the rounding from going past the last window.
    return std::clamp(end, 9.0 * 3600.0, dayEnd);
}

// Draws one line per car count of whatever figure the callback reads from a window, which lets the
// wait and the queue share the code. `floor` is the bottom of the logarithmic axis and must be
// above zero; the top is at least ten times it, so the axis covers a whole decade even when all
// values are small.
SvgChart ReportPage::ThroughTheMorning(std::span<const StudyRow> shown, double morningEnd,
                                       const std::string& description, const std::string& yLabel,
                                       double floor, const WindowValue& figure) {
    // One car's waits and queue run to hundreds of times those of many: a logarithmic axis
    // keeps every line apart.
    const double top = Largest(shown, 10.0 * floor, [&figure](const StudyRow& row) {
        double largest = 0.0;
        for (const StudyRow::Window& window : row.windows) {
            largest = std::max(largest, figure(window).value_or(0.0));
        }
        return largest;
    });
    // The start of the first row's first window serves all the lines. Without rows or windows
    // there is none to read, and the end of the morning stands in.
    const double dayStart = shown.empty() || shown.front().windows.empty()
                                ? morningEnd
                                : shown.front().windows.front().start;
    SvgChart chart(description, TimeOfDay(dayStart, morningEnd),
                   SvgChart::Axis::Logarithmic(yLabel, floor, DecadeAbove(top)));
    for (const StudyRow& row : shown) {
        SvgChart::Line line{Cars(row.scenario.cars), {}};
        for (const StudyRow::Window& window : row.windows) {
            // Stopping at the first window past the end, instead of skipping it, relies on the
            // windows being in order of time.
            if (window.start >= morningEnd) {
                break;
            }
            // The point sits at the start of the window, as the label of the time axis says. A
            // window without the figure yields an empty value, which shows as a gap and not as
            // zero.
            line.points.push_back({window.start, figure(window), {}, {}});
        }
        chart.AddLine(std::move(line));
    }
    return chart;
}

// Chooses how far the wait axis of the distribution chart reaches, in seconds. It looks at the
// answer to all three criteria, else the count that keeps the average within a minute, else the
// last row's, so it needs at least one row. Much longer waits of fewer cars therefore do not
// squeeze the interesting part of the chart.
double ReportPage::WaitsThatMatter(std::span<const StudyRow> rows, const Answers& answers) {
    // Around the answer: it and the car count studied before it, whose waits are the longer.
    const std::optional<std::int64_t> answer =
        answers.all
            ? answers.all
            : (answers.withinAMinute ? answers.withinAMinute
                                     : std::optional<std::int64_t>(rows.back().scenario.cars));
    double slowest = 0.0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].scenario.cars != *answer) {
            continue;
        }
        // Runs over the row before and the row itself. The test for index zero keeps the unsigned
        // subtraction from wrapping.
        for (std::size_t around = index == 0 ? 0 : index - 1; around <= index; ++around) {
            slowest =
                std::max(slowest, rows[around].Mean(DayFigure::Percentile95Wait).value_or(0.0));
        }
    }
    // A little past it, on a round figure.
    const double reach = std::max(30.0, 1.25 * slowest);
    // The end is rounded up to a whole number of steps so that the axis closes on a tick. A
    // slowest wait of 100 s asks for 125 s, and with steps of 20 s the axis would end at 140 s.
    const double step = SvgChart::RoundStep(reach, 6);
    return std::ceil(reach / step) * step;
}

// Samples the cumulative share of waits at 81 evenly spaced moments from zero to `reach`. The
// caller works out `reach` from all the rows, so the axis does not depend on which of them are
// shown.
SvgChart ReportPage::WaitDistribution(std::span<const StudyRow> shown, double reach) {
    constexpr int Points = 80;
    // Past ten minutes the axis is labelled in minutes. Only the drawn position is divided by
    // `unit`; the look-up in the waits stays in seconds.
    const bool inMinutes = reach > 10.0 * Minute;
    const double unit = inMinutes ? Minute : 1.0;
    SvgChart chart(
        "Share of the people who rode that waited at most so long, one line per number of cars",
        {inMinutes ? "Wait (minutes)" : "Wait (seconds)", 0.0, reach / unit},
        {"People who waited at most that long (%)", 0.0, 100.0, {}, 20.0});
    for (const StudyRow& row : shown) {
        SvgChart::Line line{Cars(row.scenario.cars), {}};
        // The counted waits are prepared once per line, outside the loop, as each of its 81 points
        // asks them for a share.
        const PooledWaits waits = row.waits.Counted();
        for (int point = 0; point <= Points; ++point) {
            // `reach` is a double, so the division keeps its fraction: with 160 s the points lie 2
            // s apart, and the last one is at the end of the axis.
            const double upTo = reach * point / Points;
            // Without any waits there is no share to give, so the points stay empty. The line is
            // still added, which keeps the car count among the chart's series.
            line.points.push_back({upTo / unit,
                                   waits.Count() == 0
                                       ? std::nullopt
                                       : std::optional<double>(100.0 * waits.ShareAtMost(upTo)),
                                   {},
                                   {}});
        }
        chart.AddLine(std::move(line));
    }
    return chart;
}

// Opens the document and its body; Html closes them on every route it can take. It is also called
// when there are no rows, so nothing here may read the first one.
std::string ReportPage::Introduction(const CarCountStudy::Plan& plan,
                                     std::span<const StudyRow> rows,
                                     const std::optional<DayReplay>& replay) {
    const std::string title = ReportWords::PlanTitle(plan, rows);
    // Each option stays whole on its line.
    std::string command;
    std::string line = CommandLine(plan);
    // The replay is not part of the plan, so its option is added here. Its car count is printed
    // only if it was asked for; otherwise the program picked it and the bare option repeats the
    // run.
    if (replay) {
        line += " --replay" +
                (replay->carsAsked ? " " + std::to_string(replay->scenario.cars) : std::string());
    }
    // Cuts the line before each option, leaving the space at the head of the piece that follows.
    // "elevator-report --cars 4 --seed 1" becomes "elevator-report", " --cars 4" and " --seed 1".
    for (std::size_t start = 0; start < line.size();) {
        // The search starts one past the current position because a piece begins with the very
        // text looked for. Starting at it would find the same place again and the loop would never
        // move on.
        std::size_t next = line.find(" --", start + 1);
        if (next == std::string::npos) {
            next = line.size();
        }
        // A long command line of a what-if may break before any option.
        if (start > 0 && plan.VariesTheDay()) {
            command += "<wbr/>";
        }
        // Each piece is escaped before it is wrapped, so `command` is finished markup. It must go
        // into the page as it is; escaping it again would show the tags as text.
        command += "<span class=\"option\">" + Escape(line.substr(start, next - start)) + "</span>";
        start = next;
    }
    std::string html =
        "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
        "lang=\"en\">\n<head><meta charset=\"utf-8\"/><title>How many cars does "
        "the building need? " +
        Escape(title) + "</title><style>" + Style +
        "</style></head>\n<body>\n<h1>How many cars does the building need?</h1>"
        "\n<p class=\"plan\">" +
        Escape(title) + ". Made by <code>" + command + "</code>.";
    if (const auto stopped = ReportWords::StoppedNote(plan, rows)) {
        html += " " + Escape(*stopped);
    }
    html += " " + Escape(ReportWords::FrameRateNote(plan));
    return html + "</p>\n";
}

// Draws the charts of one scenario. The line charts share one selection of rows, and the two
// morning charts also share one end of the morning, so their lines and time axes can be compared.
// Rows must not be empty, because the caption reads the start of the day from the first one shown.
std::string ReportPage::Figures(std::span<const StudyRow> rows, const Answers& answers) {
    const std::vector<std::int64_t> named = Named(answers);
    const std::vector<StudyRow> shown = ShownRows(rows, named);
    // Tells the reader that lines were left out. It stays empty when every car count is drawn and
    // is simply appended to the captions of the selected charts.
    const std::string lines =
        shown.size() < rows.size()
            ? " Shown: " + std::to_string(shown.size()) + " of the " + std::to_string(rows.size()) +
                  " car counts, those the answers name and others spread over the rest."
            : std::string();
    const double morningEnd = MorningEnd(shown);
    std::string html;
    // The title and the drawing are inserted as markup and only the caption is escaped, so
    // captions are written as plain text and titles must not hold special characters.
    const auto figure = [&html](const char* title, const SvgChart& chart,
                                const std::string& caption) {
        html += std::string("<figure><h2>") + title + "</h2>" + chart.Svg() + "<figcaption>" +
                Escape(caption) + "</figcaption></figure>\n";
    };
    if (const auto waits = WaitByCars(rows)) {
        figure("Waiting time by number of cars", *waits,
               "Of everyone who rode over the whole day: the average over the days and the 95th "
               "percentile of all their trips together; the bars give their 95 % confidence "
               "intervals (the average's Student's t over the days, the percentile's Woodruff's "
               "with the days as clusters), an open end one that runs past the axis.");
    } else {
        html +=
            "<h2>Waiting time by number of cars</h2><p>Nobody rode: there is no wait to "
            "chart.</p>\n";
    }
    figure("Average wait through the morning",
           ThroughTheMorning(
               shown, morningEnd,
               "Average wait in seconds of the people who called a car in each "
               "five-minute window, one line per number of cars",
               "Average wait (seconds, logarithmic scale)", 1.0,
               [](const StudyRow::Window& window) { return window[WindowFigure::AverageWait]; }),
           "The average wait of the people who called a car in each five-minute window, from " +
               ReportFormat::HoursAndMinutes(shown.front().scenario.dayStart) + " to " +
               ReportFormat::HoursAndMinutes(morningEnd) +
               "; gaps where nobody called, waits under a second on the bottom line." + lines);
    figure("People waiting on the ground floor",
           ThroughTheMorning(shown, morningEnd,
                             "The most people waiting on the ground floor in each five-minute "
                             "window, one line per number of cars",
                             "People waiting (logarithmic scale)", 1.0,
                             [](const StudyRow::Window& window) {
                                 return window[WindowFigure::LongestGroundQueue];
                             }),
           "The most people seen waiting on the ground floor in each five-minute window, "
           "averaged over the days; fewer than one on the bottom line." +
               lines);
    // Taken from all the rows, since the car count studied just before the answer need not be
    // among the ones shown.
    const double reach = WaitsThatMatter(rows, answers);
    figure("How long people waited", WaitDistribution(shown, reach),
           "Of everyone who rode, on all the days: the share who waited at most so long (to the "
           "tenth of a second), up to a little past the 95th-percentile wait of the answer and "
           "of the car count studied before it; the lines of fewer cars run on past its end." +
               lines);
    return html;
}

// Writes one table line per block, a block being the rows of one scenario with its different car
// counts. The answers are worked out anew for each block, so the lines are independent of each
// other. Blocks must not be empty, as the scenario is read from the first row.
std::string ReportPage::DesignGrid(const CarCountStudy::Plan& plan,
                                   std::span<const std::span<const StudyRow>> blocks) {
    // The columns are chosen once from all the scenarios together and used for both headings and
    // cells, so the table keeps the same input columns on every line.
    const std::vector<const Column*> scenarioColumns =
        Column::ScenarioInputs(plan.design.Scenarios());
    const Criteria& criteria = plan.criteria;
    const bool named = plan.design.form == Design::Form::Named;
    std::string html =
        std::string(named ? "<h2>The scenarios</h2>" : "<h2>The design grid</h2>") +
        "\n<p class=\"plan\">For each scenario, the fewest of the car counts studied (" +
        ReportFormat::NumberList(plan.design.Cars()) +
        ") that meet the morning up-peak criteria (" + Escape(criteria.Words()) + ", " +
        Escape(criteria.Source()) +
        ") on the simulation, with their rush figures, and whether that answer is decided at "
        "95 %; by the round-trip calculation, the fewest whose five-minute capacity covers the "
        "rush's expected busiest five minutes, with the cars loaded to " +
        LoadPercent(plan) +
        " % and full, and the fewest that reach the handling target. \"More than\" the most "
        "studied: none of them does; \"or fewer\": the fewest studied does; \u2020: not "
        "decided at 95 %, the interval of a figure there or at one car fewer holds its "
        "target.</p>\n"
        "<table class=\"grid\"><thead><tr>";
    if (named) {
        html += "<th>Scenario</th>";
    }
    for (const Column* column : scenarioColumns) {
        html += "<th>" + Escape(column->PageHeading()) + "</th>";
    }
    html +=
        "<th>Fewest cars, simulated</th><th>Their rush wait (s)</th><th>Their time to "
        "destination (s)</th><th>Calculated at " +
        LoadPercent(plan) +
        " %</th><th>Calculated, full cars</th><th>Handling target</th></tr></thead><tbody>";
    for (const std::span<const StudyRow> block : blocks) {
        html += "<tr>";
        if (named) {
            html += "<th>" + Escape(ReportWords::NameOf(plan, block)) + "</th>";
        }
        // Any row of the block would do for these inputs, as its rows differ in the number of cars
        // and not in the scenario's other values.
        for (const Column* column : scenarioColumns) {
            html += Cell(column->PageText(block.front()));
        }
        if (block.front().scenario.employees <= 0) {
            // One wide cell stands in for the six answer columns, from the simulated count to the
            // handling target. The span has to change with the headings above.
            html += "<td colspan=\"6\">no rush to judge</td></tr>";
            continue;
        }
        const Answers answers = Answers::Of(plan, block);
        // A period of traffic has its own criteria, and no calculation.
        if (block.front().scenario.period) {
            const StudyRow* meeting = RowOf(block, answers.all);
            // Rows that carry no verdict at all are kept apart from rows that were judged and
            // failed: the first say "not judged", the second get the words for an answer that none
            // of the counts gives.
            html += (block.front().meets ? Cell(ReportWords::Fewest(answers.all, block))
                                         : Cell("not judged")) +
                    Cell(meeting ? WithSpread((*meeting)[DayFigure::RushAverageWait]) : "-") +
                    Cell(meeting ? WithSpread((*meeting)[DayFigure::RushAverageTimeToDestination])
                                 : "-") +
                    Cell("-") + Cell("-") + "</tr>";
            continue;
        }
        // There is no row when no car count meets the criteria. The wait and the time to
        // destination then show a dash, while the first column still says that more cars than
        // those studied are needed.
        const StudyRow* meeting = RowOf(block, answers.all);
        html +=
            Cell(ReportWords::Fewest(answers.all, block) + (answers.decided.all ? "" : " \u2020")) +
            Cell(meeting ? WithSpread((*meeting)[DayFigure::RushAverageWait]) : "-") +
            Cell(meeting ? WithSpread((*meeting)[DayFigure::RushAverageTimeToDestination]) : "-") +
            Cell(ReportWords::Fewest(answers.calculated, block)) +
            Cell(ReportWords::Fewest(answers.calculatedFullCars, block)) +
            Cell(ReportWords::Fewest(answers.calculatedHandling, block)) + "</tr>";
    }
    return html + "</tbody></table>\n";
}

namespace {

// The axes the sweeps chart, where the design of `scenarios` varies them: the crowd first (the
// inputs every output states), then the car and the building, each in the order of the axes.
std::vector<const Axis*> SweptAxes(std::span<const Scenario> scenarios) {
    // The result points into the list that Axis::Axes() gives, so that list must outlive the call;
    // Sweeps keeps using the pointers.
    std::vector<const Axis*> swept;
    for (const bool always : {true, false}) {
        for (const Axis& axis : Axis::Axes()) {
            // The same list is walked twice, first for the axes that are always stated and then
            // for the rest, which groups them without disturbing their order. An axis that cannot
            // be charted, or that this design has no need to state, is left out.
            if (axis.sweep && axis.alwaysStated == always && axis.StatedFor(scenarios)) {
                swept.push_back(&axis);
            }
        }
    }
    return swept;
}

}  // namespace

// Draws one chart for each input the design varies, with the wait against that input and the other
// inputs held fixed. A full grid has a row for every combination, so holding the rest picks a
// single line through it. Under each chart it also says how far every car count still meets all
// three criteria.
std::string ReportPage::Sweeps(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    const std::vector<Scenario> scenarios = plan.design.Scenarios();
    const std::vector<const Axis*> lists = SweptAxes(scenarios);
    const int framesPerSecond = plan.framesPerSecond;
    const auto valueOf = [framesPerSecond](const Axis* list, const Scenario& scenario) {
        return list->get(scenario, framesPerSecond);
    };
    // Each list is held at the program's value while another one varies, where it has that
    // value, and else at its first.
    const Scenario program = DefaultScenario();
    // Runs parallel to `lists`: held[i] is the value at which axis i stands still while another
    // one is charted.
    std::vector<double> held;
    for (const Axis* list : lists) {
        // If a design has 5, 10 and 20 for some input and the program's own value is 10, that
        // input is held at 10. If 10 is not among them, the first scenario's value is taken, so
        // the held value is one that was really studied.
        const bool hasProgramsValue = std::any_of(
            scenarios.begin(), scenarios.end(),
            [&](const Scenario& each) { return valueOf(list, each) == valueOf(list, program); });
        held.push_back(valueOf(list, hasProgramsValue ? program : scenarios.front()));
    }
    std::string html;
    for (std::size_t varied = 0; varied < lists.size(); ++varied) {
        const Axis* list = lists[varied];
        const Axis::Sweep& sweep = *list->sweep;
        // Comparing doubles for equality works here because both sides come from the same getter
        // on the same kind of input, with no arithmetic in between. The varied axis itself is left
        // out of the test.
        const auto holdsTheRest = [&](const Scenario& scenario) {
            for (std::size_t other = 0; other < lists.size(); ++other) {
                if (other != varied && valueOf(lists[other], scenario) != held[other]) {
                    return false;
                }
            }
            return true;
        };
        // The morning up-peak's rows: a period of traffic is judged on criteria of its own.
        const auto onTheLine = [&](const StudyRow& row) {
            return holdsTheRest(row.scenario) && !row.scenario.period;
        };
        // Scenarios without employees have no rush and so no wait to plot; their values would only
        // add empty places to the axis.
        std::vector<double> values;
        for (const Scenario& scenario : scenarios) {
            if (scenario.employees > 0) {
                values.push_back(valueOf(list, scenario));
            }
        }
        // Sorting has to come first, because std::unique removes only neighbours that are equal.
        // The sorted order also gives the ends of the axis and the direction for the search of the
        // limit below.
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        // One value makes a point, not a line, so an input that varies only through scenarios left
        // out above gets no chart.
        if (values.size() < 2) {
            continue;
        }
        std::vector<const StudyRow*> line;
        for (const StudyRow& row : rows) {
            if (onTheLine(row) && row.scenario.employees > 0) {
                line.push_back(&row);
            }
        }
        // Finds the row for a car count and a value among those on the line. A combination that
        // has no row gives a null pointer, which the chart shows as a gap and the check of the
        // criteria takes as not met.
        const auto at = [&](std::int64_t cars, double value) -> const StudyRow* {
            for (const StudyRow* row : line) {
                if (row->scenario.cars == cars && valueOf(list, row->scenario) == value) {
                    return row;
                }
            }
            return nullptr;
        };
        // At most eight car counts: those the answers on the line name, and others spread
        // over those studied.
        std::vector<std::int64_t> named;
        // Each block on the line has answers of its own, so the collected list may repeat counts
        // and may name more than eight. ShownCarCounts then decides which of them are drawn.
        for (const std::span<const StudyRow> block : StudyRow::Blocks(rows)) {
            if (onTheLine(block.front())) {
                const std::vector<std::int64_t> answers = Named(Answers::Of(plan, block));
                named.insert(named.end(), answers.begin(), answers.end());
            }
        }
        const std::vector<std::int64_t> cars = ShownCarCounts(plan.design.Cars(), named);
        // The starting limits keep the target inside the chart: the top is at least twice the
        // target wait. The bottom is lowered to half the shortest wait, as in WaitByCars.
        double lowest = 2.0 * Minute;
        double highest = plan.criteria.averageWait * 2.0;
        for (const StudyRow* row : line) {
            if (const auto wait = row->Mean(DayFigure::RushAverageWait)) {
                lowest = std::min(lowest, *wait / 2.0);
                highest = std::max(highest, *wait);
            }
        }
        SvgChart::Axis x =
            sweep.wholeNumbers
                ? SvgChart::Axis::WholeNumbers(sweep.label, values.front(), values.back())
                : SvgChart::Axis(sweep.label, values.front(), values.back());
        // The values studied, and no others, are ticked.
        x.ticks = values;
        // More than twelve labels would run into each other, so the list of ticks is dropped. A
        // whole-number axis longer than 20 then gets a round step; 5 to 100, for example, is a
        // length of 95 shared out over about eight steps.
        if (values.size() > 12) {
            x.ticks.clear();
            if (sweep.wholeNumbers && values.back() - values.front() > 20.0) {
                x.tickStep = SvgChart::RoundStep(values.back() - values.front(), 8);
            }
        }
        SvgChart chart(
            "The morning rush's average wait in seconds against the " + list->name +
                ", one line per number of cars",
            x,
            SvgChart::Axis::Logarithmic("Rush average wait (seconds, logarithmic)",
                                        std::max(0.1, DecadeBelow(lowest)), DecadeAbove(highest)));
        // Collects one phrase per car count drawn, naming the last value it still serves, for the
        // caption below the chart.
        std::string tipping;
        for (const std::int64_t count : cars) {
            SvgChart::Line each{Cars(count), {}, true};
            for (const double value : values) {
                const StudyRow* row = at(count, value);
                each.points.push_back(
                    {value, row ? row->Mean(DayFigure::RushAverageWait) : std::nullopt, {}, {}});
            }
            chart.AddLine(std::move(each));
            // From the value that asks least, as far as every one meets the criteria.
            std::optional<double> served;
            // All three conditions are needed: the row must exist, must have been judged and must
            // meet every criterion. A missing row therefore ends the run, so no value beyond a gap
            // is claimed.
            const auto meets = [&](double value) {
                const StudyRow* row = at(count, value);
                return row && row->meets && row->meets->All();
            };
            // Walks from the easiest value towards the hardest and stops at the first failure. If
            // 100, 200 and 400 pass but 300 does not, the result is 200: a lucky pass further on
            // is not counted. Where a smaller value asks more of the cars, the same walk runs from
            // the largest one down.
            if (list->largerAsksMore) {
                for (auto value = values.begin(); value != values.end() && meets(*value); ++value) {
                    served = *value;
                }
            } else {
                for (auto value = values.rbegin(); value != values.rend() && meets(*value);
                     ++value) {
                    served = *value;
                }
            }
            if (!tipping.empty()) {
                tipping += "; ";
            }
            // An empty `served` means that even the easiest value failed, which needs words of its
            // own because there is no value to name.
            tipping += Cars(count) + " ";
            tipping += served ? sweep.reach(*served) : std::string("none of those studied");
        }
        chart.AddReference(plan.criteria.averageWait,
                           "target " + Number(plan.criteria.averageWait) + " s");
        // Spells out the held values, which the reader needs to place the line within the grid.
        // The axis being charted is skipped, as it has no fixed value here.
        std::string restInWords;
        for (std::size_t other = 0; other < lists.size(); ++other) {
            if (other != varied) {
                if (!restInWords.empty()) {
                    restInWords += ", ";
                }
                restInWords += lists[other]->sweep->named(held[other]);
            }
        }
        html += "<figure><h2>The rush's wait against the " + list->name + "</h2>" + chart.Svg() +
                "<figcaption>" +
                Escape("The employees' average wait over the days for each " + list->name +
                       " studied (the marks and the ticks), the rest held (" + restInWords +
                       "); the faint lines only join the values studied, nothing between them was "
                       "run; the dashed line is the wait's target. Meeting all three criteria: " +
                       tipping + ".") +
                "</figcaption></figure>\n";
    }
    return html;
}

// Draws one recorded day, car by car. Without a replay the result is empty, so callers can append
// it on every route without asking first.
std::string ReportPage::Replay(const CarCountStudy::Plan& plan,
                               const std::optional<DayReplay>& replay) {
    if (!replay) {
        return "";
    }
    // Trace and scenario are references into the replay, which the caller keeps alive during the
    // call; the trace is not copied.
    const DayResult::Trace& trace = replay->trace;
    const Scenario& scenario = replay->scenario;
    const double start = scenario.dayStart;
    const ReplayChart chart(
        "Each car's floor in a lane of its own against the time of day, and "
        "beneath them the people waiting on the ground floor",
        trace, start, scenario.TopFloor());
    // The heading is worded against all the scenarios of the design, so the caption can tell which
    // of them was replayed. The caption also carries the seed and the reason this car count was
    // chosen, which are needed to run the same day again.
    const std::string day =
        "Day 1 (seed " + std::to_string(replay->seed) + ") of " +
        ScenarioWords::Heading(scenario, plan.framesPerSecond, plan.design.Scenarios()) + ", " +
        ReportFormat::Count(scenario.employees, "employee", "employees") + ", with " +
        Cars(scenario.cars) + " (" + replay->chosen + ")";
    // The queue beneath the cars, as lift-traffic engineers draw a day.
    return "<h2>A day replayed</h2>\n<figure>" + chart.Svg() + "<figcaption>" +
           Escape(day + ", from " + ReportFormat::HoursAndMinutes(start) + " to " +
                  ReportFormat::HoursAndMinutes(trace.until) +
                  ": in each car's lane its floor, from the ground floor at the lane's foot to "
                  "floor " +
                  std::to_string(scenario.TopFloor()) +
                  " at its head, a sloping line the car travelling and a flat one the car "
                  "standing; beneath, the people waiting on the ground floor at every moment.") +
           "</figcaption></figure>\n";
}

// Writes the full account of one scenario, so `rows` must be a single block and not a whole
// design: the answers compare car counts and would mean nothing across different buildings.
std::string ReportPage::Details(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    const Answers answers = Answers::Of(plan, rows);
    // Student's t needs at least two days to measure a spread. The sentence about missing
    // intervals is used only if no row has two; as soon as one does, the intervals are explained.
    const bool oneDay =
        std::all_of(rows.begin(), rows.end(), [](const StudyRow& row) { return row.days < 2; });
    const std::string spread =
        oneDay ? "One day gives no spread between days, so no confidence interval is shown."
               : "\u00b1 gives the 95 % confidence interval (Student's t over the days).";
    // The section is built only when the plan states the building, and is otherwise an empty
    // string in the sum below.
    const std::string building =
        plan.StatesTheBuilding()
            ? BuildingSection::Html(ReportWords::ScenarioOf(plan, rows), plan.framesPerSecond)
            : std::string();
    // The summary is split over three tables by part: the calculated columns inside
    // CalculationBesideSimulation, then those of the rush and those of the whole day. Only the
    // fixed sentences hold markup; the changing one is escaped.
    return AtAGlance(plan, rows, answers) + building +
           CalculationBesideSimulation(plan, rows, answers) +
           "<h2>The morning up-peak</h2>\n<p class=\"plan\">The employees' rides, averaged over "
           "the days. " +
           Escape(spread) + "</p>\n" + SummaryTable(rows, static_cast<int>(Column::Part::Rush)) +
           "<h2>The whole day</h2>\n<p class=\"plan\">Times in seconds of everyone who rode, "
           "averaged over the days; the 95 % wait is that of all the days' trips together, its "
           "\u00b1 Woodruff's 95 % interval with the days as clusters (the larger of its two "
           "sides). " +
           Escape(spread) +
           " Served: of those who needed a ride, the share who had one; * marks a car count that "
           "left people waiting or riding at the end of the day, whom no average includes.</p>\n" +
           SummaryTable(rows, static_cast<int>(Column::Part::WholeDay)) +
           Assumptions(plan, ReportWords::ScenarioOf(plan, rows)) + Figures(rows, answers);
}

// Chooses the sections that compare scenarios by the form of the design, then adds the replay.
// Html and WithPeriods both use it, and they count differently what makes a grid of several, so
// the caller passes that in.
std::string ReportPage::DesignAndReplay(const CarCountStudy::Plan& plan,
                                        std::span<const StudyRow> rows,
                                        std::span<const std::span<const StudyRow>> blocks,
                                        bool gridOfSeveral,
                                        const std::optional<DayReplay>& replay) {
    std::string html;
    switch (plan.design.form) {
        case Design::Form::Grid:
            // A grid of one scenario has nothing to compare, so only the replay is left. The flag
            // has no effect on the other two forms.
            if (gridOfSeveral) {
                html += DesignGrid(plan, blocks) + Sweeps(plan, rows);
            }
            break;
        case Design::Form::Named:
            html += DesignGrid(plan, blocks) + DesignSections::SideBySide(plan, rows);
            break;
        case Design::Form::OneAtATime:
            html += DesignSections::Sensitivity(plan, rows);
            break;
    }
    return html + Replay(plan, replay);
}

// Lays out a study with several periods of traffic. The sections on periods describe the first
// building only; the comparison after them covers all the rows. There must be at least one
// building, since the first is taken without a test.
std::string ReportPage::WithPeriods(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                                    const std::optional<DayReplay>& replay) {
    const std::vector<Answers::Periods> buildings = Answers::Buildings(plan, rows);
    const Answers::Periods& first = buildings.front();
    std::string html = PeriodSections::AtAGlance(plan, first) + PeriodSections::Demand(first) +
                       PeriodSections::Panels(plan, first) + PeriodSections::Assumptions(first);
    // Counts buildings and not cases: one building with three periods has several blocks of rows
    // but no second design to set it against.
    html += DesignAndReplay(plan, rows, StudyRow::Blocks(rows), buildings.size() > 1, replay);
    // The morning up-peak in detail as the page gives it without periods.
    const auto upPeak = std::find_if(first.begin(), first.end(), [](const auto& block) {
        return !block.front().scenario.period;
    });
    // The morning up-peak is the block whose scenario has no period set. A study may consist of
    // periods alone, and then there is no such block and no detailed account.
    if (upPeak != first.end()) {
        html += "<h2>The morning up-peak in detail</h2>\n<p class=\"plan\">" +
                Escape(ReportWords::Title(plan, *upPeak)) + ".</p>\n" + Details(plan, *upPeak);
    }
    return html;
}

// The order of the tests matters: no rows first, then the plan with a single scenario, then
// periods, and designs last. Each route has to close the body and the document that Introduction
// opened.
std::string ReportPage::Html(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                             const std::optional<DayReplay>& replay) {
    std::string html = Introduction(plan, rows, replay);
    // Everything after this reads the first row or block. The introduction is still given, so the
    // page says which command ran even when it brought no result.
    if (rows.empty()) {
        return html + "<p>No car count finished.</p>\n</body>\n</html>\n";
    }
    // With nothing varied but the cars, all the rows belong to one scenario and can go to Details
    // whole. The replay comes after it here, while with a design it stands before the details.
    if (!plan.VariesTheDay()) {
        return html + Details(plan, rows) + Replay(plan, replay) + "</body>\n</html>\n";
    }
    if (plan.HasPeriods()) {
        return html + WithPeriods(plan, rows, replay) + "</body>\n</html>\n";
    }
    const std::vector<std::span<const StudyRow>> blocks = StudyRow::Blocks(rows);
    // A design may vary the day and still hold a single case. It then gets neither a grid nor a
    // heading that calls its scenario the first of several.
    const bool several = plan.design.cases.size() > 1;
    html += DesignAndReplay(plan, rows, blocks, several, replay);
    if (several) {
        // In the form that changes one input at a time the first case is the base itself, so the
        // heading names it that; in the others it is just the first in order.
        html += std::string(plan.design.form == Design::Form::OneAtATime
                                ? "<h2>The base in detail</h2>"
                                : "<h2>The first scenario in detail</h2>") +
                "\n<p class=\"plan\">" + Escape(ReportWords::Title(plan, blocks.front())) +
                ".</p>\n";
    }
    // Only the first block is written out in full; the other scenarios appear in the comparison
    // above. Passing all the rows here would mix car counts of different scenarios.
    return html + Details(plan, blocks.front()) + "</body>\n</html>\n";
}

}  // namespace elevator
