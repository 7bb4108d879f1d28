/*
 * Builds the page's HTML for a building judged on several traffic periods, each public method
 * walking the blocks in the order given and appending to one string. The first row of a block
 * speaks for its scenario, so no block may be empty. A scenario without a `period` is the morning
 * up-peak, and that one test chooses between the plan's criteria and the period's own targets, and
 * between simulated arrivals and a template's demand. Plain words are escaped where they are
 * joined in, while tables, charts and the answer helpers' results are markup already and go in as
 * they are.
 */
#include "report/output/PeriodSections.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "report/output/Column.h"
#include "report/output/DemandChart.h"
#include "report/output/PageMarkup.h"
#include "report/output/ReportPage.h"
#include "report/output/ReportWords.h"
#include "report/output/SvgChart.h"
#include "report/study/PeriodCatalogue.h"
#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

using page::Cars;
using page::CarsPoint;
using page::DecadeAbove;
using page::DecadeBelow;
using page::Escape;
using page::Number;
using page::RowOf;
using page::WithSpread;

// Seconds, like the times of day they are added to.
constexpr double FiveMinutes = 300.0;
constexpr double QuarterHour = 900.0;
constexpr double HalfHour = 1800.0;

// "<strong>10 cars</strong>", or that none of the car counts studied does.
std::string Answer(std::optional<std::int64_t> cars) {
    // The result is markup, so callers join it in unescaped; escaping it would print the tags on
    // the page.
    return cars ? "<strong>" + Cars(*cars) + "</strong>" : "none of the car counts studied";
}

// Reads the first row without a check, so the block must hold at least one. The rows of a block
// are taken to differ in their number of cars, not in their period.
const Scenario& ScenarioOf(std::span<const StudyRow> block) { return block.front().scenario; }

// The period's own targets, or the up-peak's criteria, in words.
std::string TargetsOf(const CarCountStudy::Plan& plan, const Scenario& scenario) {
    // Plain words, not markup: both callers escape them before they join the page.
    if (scenario.period) {
        return PeriodCatalogue::Targets(*scenario.period);
    }
    return plan.criteria.Words();
}

// The five-minute windows of the period's own time: from its start to when it has cleared, or
// the up-peak's morning.
double CurveEnd(const Scenario& scenario) {
    // Runs past the end of the traffic so that the curve shows the queue clearing: a quarter of an
    // hour after a period, half an hour after the rush. A period ending at 14:00 gives 14:15.
    // `Panels` cuts this off at the day's end.
    return scenario.period ? static_cast<double>(scenario.period->End()) + QuarterHour
                           : static_cast<double>(scenario.RushEnd()) + HalfHour;
}

// Draws both figures of a block on one logarithmic scale. The range is gathered first over the
// rows and both figures, because the axis is fixed when the chart is made, before a line is added.
SvgChart WaitAndDestination(const CarCountStudy::Plan& plan, std::span<const StudyRow> block) {
    const Scenario& scenario = ScenarioOf(block);
    // These starting values hold when no row has a figure or the figures lie between them: the
    // axis then runs from 10 to 1000 seconds, the decades around 60 and 120.
    double lowest = 60.0;
    double highest = 120.0;
    for (const StudyRow& row : block) {
        for (const DayFigure figure :
             {DayFigure::RushAverageWait, DayFigure::RushAverageTimeToDestination}) {
            if (const auto value = row.Mean(figure)) {
                // Half the value leaves room below the line, where the interval's low end could be
                // zero or less and so have no logarithm. A wait of 15 s gives 7.5, which takes the
                // axis down to 1. The upper side counts the half width, so that the top of the
                // error bar fits.
                lowest = std::min(lowest, *value / 2.0);
                highest = std::max(highest, *value + row[figure].halfWidth95.value_or(0.0));
            }
        }
    }
    // Takes the rows to be in rising order of cars, so that the first and last give the axis its
    // ends.
    const auto first = static_cast<double>(block.front().scenario.cars);
    const auto last = static_cast<double>(block.back().scenario.cars);
    // A single car count would leave the axis without length, so it is widened by one on either
    // side: 4 cars alone give an axis from 3 to 5. The lower end in seconds is held at 0.1 because
    // a mean of zero would otherwise bring it to zero, which a logarithmic scale cannot show.
    SvgChart chart(
        ReportWords::PeriodName(scenario) +
            ": the average wait and time to destination in seconds against the number of cars",
        SvgChart::Axis::WholeNumbers("Number of cars", first == last ? first - 1 : first,
                                     first == last ? last + 1 : last),
        SvgChart::Axis::Logarithmic("Seconds (logarithmic scale)",
                                    std::max(0.1, DecadeBelow(lowest)), DecadeAbove(highest)));
    // The pairs tie each figure to its legend, so that both lines are built the same way from the
    // same rows.
    for (const auto& [figure, name] :
         {std::pair{DayFigure::RushAverageWait, "Average wait, \u00b1 95 % confidence"},
          std::pair{DayFigure::RushAverageTimeToDestination,
                    "Time to destination, \u00b1 95 % confidence"}}) {
        SvgChart::Line line{name, {}};
        for (const StudyRow& row : block) {
            line.points.push_back(CarsPoint(row, figure));
        }
        chart.AddLine(std::move(line));
    }
    // A period that lacks a target gets no line for it; the plan's criteria are not used in its
    // place, since they belong to the up-peak.
    const std::optional<double> wait =
        scenario.period ? scenario.period->targetWait : plan.criteria.averageWait;
    const std::optional<double> destination = scenario.period
                                                  ? scenario.period->targetTimeToDestination
                                                  : plan.criteria.timeToDestination;
    if (wait) {
        chart.AddReference(*wait, "wait target " + Number(*wait) + " s");
    }
    if (destination) {
        chart.AddReference(*destination,
                           "time to destination target " + Number(*destination) + " s");
    }
    return chart;
}

// One period's answer in a sentence, with its figures there.
std::string AnswerSentence(const CarCountStudy::Plan& plan, std::span<const StudyRow> block) {
    const Scenario& scenario = ScenarioOf(block);
    // The first row decides for the whole block: without a verdict there, the block counts as
    // having no criteria and the sentence ends here.
    if (!block.front().meets) {
        return "It has no criteria: it is shown, not judged.";
    }
    const Answers answers = Answers::Of(plan, block);
    // The targets are plain words and are escaped, but `Answer` brings its own tags and must not
    // be.
    std::string html = "Meeting its criteria (" + Escape(TargetsOf(plan, scenario)) +
                       ") on the simulation: " + Answer(answers.all);
    // When no car count meets the criteria, `RowOf` gets an empty count and returns null, so the
    // figures in brackets are left out and the sentence still ends with its full stop.
    if (const StudyRow* row = RowOf(block, answers.all)) {
        html += " (average wait " + WithSpread((*row)[DayFigure::RushAverageWait]) +
                " s, time to destination " +
                WithSpread((*row)[DayFigure::RushAverageTimeToDestination]) +
                " s, the most carried in five minutes " +
                Number(row->HandlingPercent().value_or(0.0)) + " % of the population)";
    }
    return html + ".";
}

}  // namespace

std::string PeriodSections::AtAGlance(const CarCountStudy::Plan& plan,
                                      std::span<const std::span<const StudyRow>> periods) {
    // A first pass collects the names of the judged periods, because the line on them all stands
    // at the top of the list, before the lines of the single periods.
    std::string judged;
    for (const std::span<const StudyRow> block : periods) {
        if (block.front().meets) {
            judged += (judged.empty() ? "" : ", ") + Axis::Traffic().optionText(ScenarioOf(block));
        }
    }
    std::string html = "<section class=\"glance\"><h2>At a glance</h2><ul>";
    // With no period judged there is nothing to answer for them together, and the line is left
    // out.
    if (!judged.empty()) {
        const auto every = Answers::EveryPeriod(periods);
        html += "<li>Every period judged (" + Escape(judged) + "): " + Answer(every) +
                (every ? " meet" : " meets") + " the criteria of them all on the simulation.</li>";
    }
    for (const std::span<const StudyRow> block : periods) {
        const Scenario& scenario = ScenarioOf(block);
        html += "<li>" + Escape(ReportWords::PeriodName(scenario)) + ": ";
        // The list item was opened above, so this branch closes it itself before moving on.
        if (!block.front().meets) {
            html += "shown, not judged (no criteria).</li>";
            continue;
        }
        const Answers answers = Answers::Of(plan, block);
        html +=
            Answer(answers.all) + " on its criteria (" + Escape(TargetsOf(plan, scenario)) + ")";
        // The round-trip answer is added for the up-peak alone, in step with the closing item of
        // the list, which says that the other periods have no such calculation.
        if (!scenario.period) {
            html += "; by the round-trip calculation of design practice " +
                    Answer(answers.calculated) + " to carry the busiest five minutes' arrivals";
        }
        html += ".</li>";
    }
    html +=
        "<li>Design practice has no closed-form calculation of two-way or interfloor traffic and "
        "recommends simulation for it: the periods besides the morning up-peak are judged on the "
        "simulation alone, while the up-peak's round-trip calculation stands beside its "
        "simulation below.</li></ul></section>\n";
    return html;
}

std::string PeriodSections::Demand(std::span<const std::span<const StudyRow>> periods) {
    // The default scenario sets the ends of the time axis, because a period's own day covers just
    // its part of the whole day.
    const Scenario program = DefaultScenario();
    DemandChart chart(
        "People per five minutes across the day: incoming above the axis, outgoing below it, "
        "interfloor hatched above the incoming, each period's window shaded",
        program.dayStart, program.dayEnd);
    std::string sources;
    for (const std::span<const StudyRow> block : periods) {
        const Scenario& scenario = ScenarioOf(block);
        const std::string name = Axis::Traffic().optionText(scenario);
        if (!scenario.period) {
            // Everyone of the program's day comes in at the ground floor: the rush and the
            // customers, as the days brought them.
            for (const StudyRow::Window& window : block.front().windows) {
                // The first row's windows stand for the block, which holds as long as arrivals do
                // not depend on the number of cars. A window without an arrivals figure is drawn
                // as zero.
                chart.Add({window.start, window[WindowFigure::Arrivals].value_or(0.0), 0.0, 0.0});
            }
            chart.Shade({name, scenario.rushStart, scenario.RushEnd()});
            continue;
        }
        // From here on the demand comes from the template, not from simulated days: a steady rate
        // per second, spread over windows and split by the period's shares.
        const TrafficPeriod& period = *scenario.period;
        const double perSecond =
            period.FiveMinuteDemand(scenario.employees) / TrafficPeriod::FiveMinutes;
        const double end = period.End();
        // Windows start at whole multiples of five minutes since midnight, as the floor sees to,
        // so a period starting at 12:02 has its first window at 12:00.
        for (double window = std::floor(period.start / FiveMinutes) * FiveMinutes; window < end;
             window += FiveMinutes) {
            // Counts just the seconds of the window that lie within the period. For a start at
            // 12:02 the first window has 180 of its 300 seconds, so at 0.2 people a second it
            // shows 36 people rather than 60. The last window is cut at the period's end in the
            // same way.
            const double seconds =
                std::min(window + FiveMinutes, end) - std::max(window, double{period.start});
            const double people = perSecond * seconds;
            chart.Add({window, people * period.incoming, people * period.outgoing,
                       people * period.interfloor});
        }
        chart.Shade({name, period.start, end});
        // The up-peak has left the loop by now, so this names the template periods alone; if there
        // are none, the caption drops its last sentence.
        sources += (sources.empty() ? "" : ", ") + name;
    }
    std::string caption =
        "The building's demand through the day, in people per five minutes: those coming in "
        "from the ground floor above the axis, those going down to it below, those going "
        "between upper floors hatched above the incoming; each period's window shaded. ";
    // The customers' interval and starting time come from the default scenario, like the axis, and
    // not from the block. The interval is in seconds: 300 reads as 5 minutes.
    caption +=
        "The morning up-peak's day as its days brought it, on average over the days: the "
        "rush, and one customer every " +
        ReportFormat::Fixed(program.customerInterval / 60.0, 0) + " minutes from " +
        ReportFormat::HoursAndMinutes(program.customerWindowStart) + ".";
    if (!sources.empty()) {
        caption += " The other periods (" + sources +
                   ") as their templates give them: the demand every five minutes, split by "
                   "their shares.";
    }
    return "<figure><h2>The day's demand</h2>" + chart.Svg() + "<figcaption>" + Escape(caption) +
           "</figcaption></figure>\n";
}

std::string PeriodSections::Panels(const CarCountStudy::Plan& plan,
                                   std::span<const std::span<const StudyRow>> periods) {
    std::string html;
    for (const std::span<const StudyRow> block : periods) {
        const Scenario& scenario = ScenarioOf(block);
        // The up-peak has no `period` for the catalogue to describe, so its words are made here
        // from the start of the rush.
        const std::string what = scenario.period
                                     ? PeriodCatalogue::Described(*scenario.period)
                                     : "The employees' rides of the morning rush from " +
                                           ReportFormat::HoursAndMinutes(scenario.rushStart) +
                                           ", among the day's customers";
        // `AnswerSentence` has escaped its own plain words and holds tags, so it is joined as it
        // is.
        html += "<h2>" + Escape(ReportWords::PeriodName(scenario)) + "</h2>\n<p class=\"plan\">" +
                Escape(what) + ". " + AnswerSentence(plan, block) + "</p>\n" +
                ReportPage::SummaryTable(block, static_cast<int>(Column::Part::Period));
        // The chosen rows serve the curves through the day; the table and the chart against the
        // number of cars take the whole block.
        const std::vector<StudyRow> shown = ReportPage::ShownRows(block);
        // Keeps the curve within the simulated day: a period's extra quarter of an hour is cut
        // where the day ends first.
        const double end = std::min(CurveEnd(scenario), static_cast<double>(scenario.dayEnd));
        html += "<figure>" + WaitAndDestination(plan, block).Svg() + "<figcaption>" +
                Escape(
                    "The average wait and time to destination over the days against the "
                    "number of cars, with their 95 % intervals; the dashed lines are the "
                    "targets.") +
                "</figcaption></figure>\n";
        // The 1.0 is the foot of the logarithmic axis, and the caption's words on waits under a
        // second depend on it, so the two must change together. A window without an average wait
        // gives an empty value, which the caption describes as a gap.
        html +=
            "<figure>" +
            ReportPage::ThroughTheMorning(
                shown, end,
                ReportWords::PeriodName(scenario) +
                    ": the average wait in seconds of those who called a car in each "
                    "five-minute window, one line per number of cars",
                "Average wait (seconds, logarithmic scale)", 1.0,
                [](const StudyRow::Window& window) { return window[WindowFigure::AverageWait]; })
                .Svg() +
            "<figcaption>" +
            Escape("The average wait of those who called a car in each five minutes, from " +
                   ReportFormat::HoursAndMinutes(scenario.dayStart) + " to " +
                   ReportFormat::HoursAndMinutes(end) +
                   "; gaps where nobody called, waits under a second on the bottom line.") +
            "</figcaption></figure>\n";
    }
    return html;
}

// These sentences are fixed text about how the simulation runs and are not derived from it, so a
// change to the periods' days, seeds or dispatching rules has to be carried over here by hand.
std::string PeriodSections::Assumptions(std::span<const std::span<const StudyRow>> periods) {
    std::string html =
        "<section class=\"assumptions\"><h2>What the periods assume</h2><ul>"
        "<li>A period other than the morning up-peak is simulated on its own: its day starts at "
        "the period's start with the cars idle on the ground floor, brings no rush and no "
        "customers, and ends when its last passenger has arrived, or an hour after the period, "
        "whoever is left then counted as left. Each day of a period has a seed of its own, made "
        "from the day's seed and the period's name, so that its days are paired across the car "
        "counts.</li>";
    for (const std::span<const StudyRow> block : periods) {
        const Scenario& scenario = ScenarioOf(block);
        // The up-peak has no template to describe; the list covers what sets the other periods
        // apart from it.
        if (!scenario.period) {
            continue;
        }
        html += "<li>" + Escape(ReportWords::PeriodName(scenario)) + ": " +
                Escape(PeriodCatalogue::Described(*scenario.period)) + " (" +
                std::to_string(scenario.employees) +
                " people). Passengers appear at random, a Poisson process at that rate, each on "
                "its floor at its own time, the floors drawn in proportion to the people on "
                "them; each rides once and leaves the building when it arrives.</li>";
    }
    // Closes the list and the section opened at the top, whatever number of periods was added
    // between.
    return html +
           "<li>In two-way traffic the dispatcher's rules leave calls that its morning never "
           "meets: one idle car with as many floors calling each way takes the nearest of them "
           "(its own first, the lower of two as near), and each floor where people wait that "
           "no car has among its stops goes to the nearest idle car without stops.</li>"
           "</ul></section>\n";
}

}  // namespace elevator
