/*
 * Builds two HTML sections from the study's rows: the scenarios beside the first one, and how far
 * each input moves the answer. Both split the rows into one block per scenario and return an empty
 * string unless the first block belongs to scenario 0, against which the others are measured.
 * SideBySide writes a summary, a table and a line chart. Sensitivity computes the ranking once and
 * uses it for its summary, tornado chart and table, so that the three agree.
 */
#include "report/output/DesignSections.h"

#include <algorithm>
#include <vector>

#include "report/output/PageMarkup.h"
#include "report/output/ReportWords.h"
#include "report/output/SvgChart.h"
#include "report/output/TornadoChart.h"
#include "report/study/Answers.h"
#include "report/study/ReportFormat.h"
#include "report/study/Sensitivity.h"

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

// The end of a spanning cell's colspan attribute, and its text set in the middle.
constexpr const char* Centred = "\" style=\"text-align: center\">";

// A change with its sign and interval, as the table and the chart write it.
std::string Change(const MeanInterval& change) { return ReportWords::Change(change); }

// The rush's average wait of each scenario against the number of cars, its interval as bars.
SvgChart RushWaitByScenario(const CarCountStudy::Plan& plan,
                            std::span<const std::span<const StudyRow>> blocks) {
    const std::vector<std::int64_t> cars = plan.design.Cars();
    // The axis covers at least 60 seconds down and twice the target up, so the target's line has
    // room above it. Waits widen that range: a wait of 50 lowers the bottom to 25 before rounding
    // to a decade, and with a target of 30 a wait of 80 raises the top from 60 to 80.
    double lowest = 60.0;
    double highest = plan.criteria.averageWait * 2.0;
    for (const std::span<const StudyRow> block : blocks) {
        for (const StudyRow& row : block) {
            // Rows without a rush wait, such as those with no morning rush, must not affect the
            // range.
            if (const auto wait = row.Mean(DayFigure::RushAverageWait)) {
                lowest = std::min(lowest, *wait / 2.0);
                highest = std::max(highest, *wait);
            }
        }
    }
    // The design must give at least one car count, the smallest first and the largest last. A
    // single count would make an axis of no length, so it is widened by one each way: 4 cars alone
    // are drawn from 3 to 5. The floor of 0.1 below keeps the logarithmic axis above zero.
    const auto first = static_cast<double>(cars.front());
    const auto last = static_cast<double>(cars.back());
    SvgChart chart(
        "The morning rush's average wait in seconds against the number of cars, one line per "
        "scenario",
        SvgChart::Axis::WholeNumbers("Number of cars", first == last ? first - 1 : first,
                                     first == last ? last + 1 : last),
        SvgChart::Axis::Logarithmic("Rush average wait (seconds, logarithmic)",
                                    std::max(0.1, DecadeBelow(lowest)), DecadeAbove(highest)));
    for (const std::span<const StudyRow> block : blocks) {
        SvgChart::Line line{ReportWords::NameOf(plan, block), {}};
        for (const StudyRow& row : block) {
            line.points.push_back(CarsPoint(row, DayFigure::RushAverageWait));
        }
        chart.AddLine(std::move(line));
    }
    chart.AddReference(plan.criteria.averageWait,
                       "target " + Number(plan.criteria.averageWait) + " s");
    return chart;
}

}  // namespace

std::string DesignSections::SideBySide(const CarCountStudy::Plan& plan,
                                       std::span<const StudyRow> rows) {
    const std::vector<std::span<const StudyRow>> blocks = StudyRow::Blocks(rows);
    // The size is tested first, so front() is not reached without blocks. If the rows do not begin
    // with scenario 0, the differences have nothing to be set against.
    if (blocks.size() < 2 || blocks.front().front().scenarioIndex != 0) {
        return "";
    }
    const std::string first = ReportWords::NameOf(plan, blocks.front());
    std::string html =
        "<h2>Side by side</h2>\n<section class=\"glance\"><p><strong>" +
        Escape(ReportWords::FewestOfScenarios(plan, rows)) +
        "</strong></p></section>\n<p class=\"plan\">Every scenario ran on the same days (the "
        "same seeds), so each is compared with the first, " +
        Escape(first) +
        ", day by day: the difference is its figure minus the first's on each day, averaged, "
        "with the 95 % interval of those paired differences. The rush's figures, in "
        "seconds.</p>\n<table><thead><tr><th rowspan=\"2\">Cars</th>";
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        // The first scenario spans its two figures; the others span four, their two figures and
        // the two differences. These spans, the second heading row and the cells of the body must
        // change together.
        html += "<th colspan=\"" + std::string(block == 0 ? "2" : "4") + Centred +
                Escape(ReportWords::NameOf(plan, blocks[block])) + "</th>";
    }
    html += "</tr><tr>";
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        html += "<th>Wait</th><th>To destination</th>";
        if (block > 0) {
            html += "<th>Wait \u2212 " + Escape(first) + "</th><th>To destination \u2212 " +
                    Escape(first) + "</th>";
        }
    }
    html += "</tr></thead><tbody>";
    for (const std::int64_t cars : plan.design.Cars()) {
        html += "<tr>" + Cell(std::to_string(cars));
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            // A scenario without a row for this car count gives a null pointer here, and its cells
            // are filled with dashes so that the table keeps its shape.
            const StudyRow* row = RowOf(blocks[block], cars);
            for (const DayFigure figure :
                 {DayFigure::RushAverageWait, DayFigure::RushAverageTimeToDestination}) {
                html += Cell(row ? WithSpread((*row)[figure]) : "-");
            }
            // The first scenario is not compared with itself, so its block ends after two cells,
            // as its heading does.
            if (block == 0) {
                continue;
            }
            // The row may be there without this comparison, which is why the differences have a
            // test of their own besides the one for the row.
            const Comparison* compared =
                row ? row->Compared(Comparison::Kind::AgainstFirst) : nullptr;
            for (const DayFigure figure :
                 {DayFigure::RushAverageWait, DayFigure::RushAverageTimeToDestination}) {
                html += Cell(compared ? Change((*compared)[figure]) : "-");
            }
        }
        html += "</tr>";
    }
    html += "<tr><th>Fewest cars meeting the criteria</th>";
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        // Judged from one scenario's rows alone, so a scenario's answer does not depend on the
        // others in the table.
        const Answers answers = Answers::Of(plan, blocks[block]);
        html +=
            "<td colspan=\"" + std::string(block == 0 ? "2" : "4") + Centred + "<strong>" +
            Escape(ReportWords::FewestDecided(answers.all, answers.decided.all, blocks[block])) +
            "</strong></td>";
    }
    html += "</tr></tbody></table>\n";
    return html + "<figure><h2>The rush's wait of each scenario</h2>" +
           RushWaitByScenario(plan, blocks).Svg() + "<figcaption>" +
           Escape(
               "The employees' average wait over the days for each number of cars, one line "
               "per scenario, the bars its 95 % confidence interval; the dashed line is the "
               "criterion.") +
           "</figcaption></figure>\n";
}

std::string DesignSections::Sensitivity(const CarCountStudy::Plan& plan,
                                        std::span<const StudyRow> rows) {
    const std::vector<std::span<const StudyRow>> blocks = StudyRow::Blocks(rows);
    if (blocks.empty() || blocks.front().front().scenarioIndex != 0) {
        return "";
    }
    const std::span<const StudyRow> base = blocks.front();
    // The qualified name is needed because inside this method Sensitivity means the method itself,
    // not the type.
    const elevator::Sensitivity sensitivity = elevator::Sensitivity::Of(plan, rows);
    const std::string atCars = Cars(sensitivity.cars);
    std::string lead =
        "At " + atCars +
        (sensitivity.baseFewestCars ? ", the fewest that meet the criteria"
                                    : ", the most studied (none meets the criteria)");
    if (sensitivity.baseWait.mean) {
        lead += ", the base's rush waits " + WithSpread(sensitivity.baseWait) + " s";
    }
    lead += ".";
    // Kept in rank order, so that the entry at 0 is the input described in full and the rest can
    // be listed from 1.
    std::vector<std::string> order;
    for (const elevator::Sensitivity::Input& input : sensitivity.ranked) {
        order.push_back("the " + input.axis->name);
    }
    if (!sensitivity.ranked.empty()) {
        const elevator::Sensitivity::Input& most = sensitivity.ranked.front();
        std::string steps;
        // An input may have been stepped one way only; the missing step is left out, and the
        // separator depends on what has been written rather than on the position.
        for (const auto& step : {most.down, most.up}) {
            if (step) {
                steps += (steps.empty() ? "" : ", ") + step->name + " " + Change(step->waitChange) +
                         " s";
            }
        }
        lead += " Its " + most.axis->name + " moves the wait most (" + steps + ")";
        for (std::size_t index = 1; index < order.size(); ++index) {
            // Joins the remaining inputs into one phrase. Four inputs A to D give "; then B, C and
            // D" after the first. With two, index 1 is also the last, and testing it first gives
            // "; then B" without an "and".
            lead += (index == 1                  ? "; then "
                     : index + 1 == order.size() ? " and "
                                                 : ", ") +
                    order[index];
        }
        lead += ".";
    }
    std::string html =
        "<h2>Which input moves the answer most</h2>\n<section class=\"glance\"><p>"
        "<strong>" +
        Escape(lead) + "</strong></p></section>\n<p class=\"plan\">" +
        Escape(ReportWords::SensitivityNote(sensitivity, base)) + "</p>\n";
    // Without a base wait the bars start from 0, so the chart can still be built.
    const double baseWait = sensitivity.baseWait.mean.value_or(0.0);
    TornadoChart tornado(
        "What one step down and one step up of each input does to the rush's average wait at " +
            atCars + ", the inputs that move it most on top",
        "Rush average wait at " + atCars + " (s)", baseWait, "base " + Number(baseWait) + " s",
        "Fewest cars\n(base " + ReportWords::Fewest(sensitivity.baseFewestCars, base) + ")");
    for (const elevator::Sensitivity::Input& input : sensitivity.ranked) {
        TornadoChart::Row row;
        // Pairs of pointers let one body handle both directions and write into the row itself;
        // pairs of values would fill copies and leave the row empty.
        for (const auto& [step, bar] :
             {std::pair{&input.down, &row.down}, std::pair{&input.up, &row.up}}) {
            // Tests for a missing step before looking at its change. In either case the bar is
            // left as the new row had it.
            if (!*step || !(*step)->waitChange.mean) {
                continue;
            }
            const MeanInterval& change = (*step)->waitChange;
            // The chart wants the wait itself, not the change: a base of 20 s and a change of -3 s
            // with a half-width of 1 s give a bar to 17 and whiskers from 16 to 18. Without a
            // half-width the whiskers stay unset.
            TornadoChart::Bar drawn{
                (*step)->name, baseWait + *change.mean, std::nullopt, std::nullopt,
                ReportWords::CarsChange((*step)->fewestCars, sensitivity.baseFewestCars, base)};
            if (change.halfWidth95) {
                drawn.low = drawn.value - *change.halfWidth95;
                drawn.high = drawn.value + *change.halfWidth95;
            }
            *bar = std::move(drawn);
        }
        // Added even when neither bar was filled, so the chart has as many rows as there are
        // ranked inputs, in the same order as the table below.
        tornado.AddRow(std::move(row));
    }
    html += "<figure>" + tornado.Svg() + "<figcaption>" +
            Escape(
                "Each input's step down (filled) and step up (outlined), from the base's wait "
                "(the dashed line) to the wait the step gives, with its change written at its "
                "end and the whiskers its 95 % interval, paired with the base's days; right, "
                "the fewest cars meeting the criteria with the step, and the change from the "
                "base's.") +
            "</figcaption></figure>\n";
    html += "<table><thead><tr><th>Rank</th><th>Step</th><th>Rush wait at " + Escape(atCars) +
            " (s)</th><th>Change (s)</th><th>Fewest cars meeting the criteria</th></tr></thead>"
            "<tbody>";
    for (std::size_t rank = 0; rank < sensitivity.ranked.size(); ++rank) {
        // The rank is written once per input, beside the first step that exists; an input with
        // just a step up has it on that line.
        bool firstStep = true;
        for (const auto& step : {sensitivity.ranked[rank].down, sensitivity.ranked[rank].up}) {
            if (!step) {
                continue;
            }
            // The step holds its change but not its own wait, so that figure is looked up by
            // scenario and car count. If no row matches, the cell shows a dash while the rest of
            // the line is still written.
            const StudyRow* row = nullptr;
            for (const StudyRow& each : rows) {
                if (each.scenarioIndex == step->scenario &&
                    each.scenario.cars == sensitivity.cars) {
                    row = &each;
                }
            }
            html +=
                "<tr>" + Cell(firstStep ? std::to_string(rank + 1) : "") + Cell(step->name) +
                Cell(row ? WithSpread((*row)[DayFigure::RushAverageWait]) : "-") +
                Cell(Change(step->waitChange)) +
                Cell(ReportWords::CarsChange(step->fewestCars, sensitivity.baseFewestCars, base)) +
                "</tr>";
            // Reached just for steps that were written, as a skipped one leaves the loop's body
            // earlier and must not use up the rank.
            firstStep = false;
        }
    }
    return html + "</tbody></table>\n";
}

}  // namespace elevator
