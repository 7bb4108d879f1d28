/*
 * Lays out the study's rows as a text table with a bar of '#' signs, or as CSV. Both forms walk
 * Column::Summary(), and a heading loop and its row loop apply the same test to a column, since
 * that alone keeps headings over their figures. Write sends a plan that varies the day to
 * WriteScenarios, which prints one table per block of rows and then, by the design's form, a
 * comparison or a ranking; other plans get introduction, rows and conclusion. Sentences come from
 * ReportWords and are wrapped here to NarrowWidth, even around the wide table. Nothing is kept
 * between calls.
 */
#include "report/output/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "report/output/Column.h"
#include "report/output/ReportWords.h"
#include "report/study/Answers.h"
#include "report/study/ReportFormat.h"
#include "report/study/Sensitivity.h"

namespace elevator {

namespace {

constexpr std::size_t WideBarWidth = 24;
// " ± " and the spread beside a figure of the 80-column table.
constexpr std::size_t SpreadWidth = 10;
// Every cell of a table is set off from the one before it by at least this.
constexpr const char* Blank = " ";

// A row without a mean counts as 0.0, which gives it no bar and leaves the scale to the other
// rows.
double AverageWait(const StudyRow& row) { return row[DayFigure::AverageWait].mean.value_or(0.0); }

// The bar of each row's average wait, the longest bar `width` long.
std::size_t BarLength(const StudyRow& row, std::span<const StudyRow> rows, std::size_t width) {
    // The scale is that of the rows passed in, so bars compare within one table and not between
    // the tables of two scenarios. With averages of 40 and 10 and a width of 24, the bars are 24
    // and 6 long.
    double longestAverage = 0.0;
    for (const StudyRow& each : rows) {
        longestAverage = std::max(longestAverage, AverageWait(each));
    }
    // With no wait in the rows the longest is 0.0, and the test avoids dividing by it.
    const double share = longestAverage > 0.0 ? AverageWait(row) / longestAverage : 0.0;
    // Any wait at all shows: a short bar would otherwise round away.
    const auto length = static_cast<std::size_t>(std::lround(share * static_cast<double>(width)));
    // An average of 0.5 against a longest of 60 is a share of about 0.008, which rounds to 0 of 24
    // and is drawn as 1. Only a share of exactly 0 draws nothing.
    return share > 0.0 ? std::max<std::size_t>(length, 1) : 0;
}

// Its width in the table of the rows of which `row` is one; 0: not shown there.
std::size_t WidthIn(const Column& column, bool wide, const StudyRow& row) {
    return column.InTableOf(row) ? (wide ? column.wideWidth : column.narrowWidth) : 0;
}

// A cell right-aligned in its width, and never run into the one before it.
std::string Cell(const std::string& text, std::size_t width) {
    // The test is strict: a text exactly as long as its width also gets the blank, making the cell
    // one wider instead of touching its neighbour. Length is counted in bytes, which is why the
    // callers add "±" outside the cell.
    return text.size() < width ? ReportFormat::Right(text, width) : Blank + text;
}

// " ± 52.1   " beside a figure, blank when it has no spread.
std::string Spread(const Column& column, const StudyRow& row) {
    const auto spread = column.take(row).halfWidth95;
    if (!spread) {
        return std::string(SpreadWidth, ' ');
    }
    // " ± " fills three columns, so the number is padded to the other seven and the whole matches
    // the ten blanks of a row without a spread.
    return " \u00b1 " +
           ReportFormat::Left(ReportFormat::Fixed(*spread, column.decimals), SpreadWidth - 3);
}

// The 80-column table's bar takes what its columns leave in the table of `row`'s rows.
std::size_t NarrowBarWidth(const StudyRow& row) {
    // The two are the blanks WriteRows puts before the bar. If the shown columns and their spreads
    // take 58, the bar gets 80 - 60 = 20.
    std::size_t used = 2;
    for (const Column& column : Column::Summary()) {
        const std::size_t width = WidthIn(column, false, row);
        used += width + (width > 0 && column.narrowSpread ? SpreadWidth : 0);
    }
    // The subtraction is unsigned: without std::min, columns wider than the table would wrap round
    // to a huge bar instead of 0.
    return ReportTable::NarrowWidth - std::min(used, ReportTable::NarrowWidth);
}

// The fields of one CSV line, comma-separated.
std::string CsvLine(const std::vector<std::string>& fields) {
    // Fields are joined as they come, with no quoting, so one that may hold a comma or a quote has
    // to be escaped by the caller, as WriteCsv does for scenario names.
    std::string line;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (field > 0) {
            line += ',';
        }
        line += fields[field];
    }
    return line;
}

}  // namespace

std::vector<std::string> ReportTable::Introduction(const CarCountStudy::Plan& plan,
                                                   std::span<const StudyRow> rows) {
    std::vector<std::string> lines = {ReportWords::Title(plan, rows)};
    if (const auto stopped = ReportWords::StoppedNote(plan, rows)) {
        lines.push_back(*stopped);
    }
    lines.push_back(ReportWords::SpreadNote(rows));
    lines.push_back(ReportWords::FrameRateNote(plan));
    return lines;
}

std::vector<std::string> ReportTable::Conclusion(const CarCountStudy::Plan& plan,
                                                 std::span<const StudyRow> rows) {
    std::vector<std::string> lines = {ReportWords::AveragesNote()};
    // Without employees AnswerLines says that there is no rush to judge, so criteria before it
    // would have nothing to refer to.
    if (ReportWords::ScenarioOf(plan, rows).employees > 0) {
        lines.push_back(ReportWords::CriteriaLine(plan));
    }
    const std::vector<std::string> answers = ReportWords::AnswerLines(plan, rows);
    lines.insert(lines.end(), answers.begin(), answers.end());
    return lines;
}

std::string ReportTable::CsvHeader(bool withScenario, bool named,
                                   std::span<const Scenario> design) {
    std::vector<std::string> names;
    if (named) {
        names.push_back("scenario");
    }
    // Must pick the columns by the same test and in the same order as WriteCsv, or the names slide
    // off their fields.
    for (const Column& column : Column::Summary()) {
        if (!column.InCsv(withScenario, design)) {
            continue;
        }
        names.push_back(column.csvName);
        if (!column.spreadCsvName.empty()) {
            names.push_back(column.spreadCsvName);
        }
    }
    return CsvLine(names);
}

// An empty `names` means no name column at all, in the header as in the rows. Otherwise it is
// indexed by each row's scenarioIndex, so it must reach the highest index found in `rows`.
void ReportTable::WriteCsv(std::ostream& out, std::span<const StudyRow> rows, bool withScenario,
                           std::span<const std::string> names, std::span<const Scenario> design) {
    out << CsvHeader(withScenario, !names.empty(), design) << '\n';
    for (const StudyRow& row : rows) {
        std::vector<std::string> fields;
        if (!names.empty()) {
            fields.push_back(ReportFormat::CsvField(names[row.scenarioIndex]));
        }
        for (const Column& column : Column::Summary()) {
            if (!column.InCsv(withScenario, design)) {
                continue;
            }
            fields.push_back(column.Csv(row));
            // Depends on the column having a spread name, not on this row having a spread, so that
            // a row has as many fields as the header.
            if (!column.spreadCsvName.empty()) {
                fields.push_back(column.CsvSpread(row));
            }
        }
        out << CsvLine(fields) << '\n';
    }
    out << std::flush;
}

// Expects the rows of one scenario: the first row decides which columns are shown, and the bars
// are scaled over all the rows given.
void ReportTable::WriteRows(std::ostream& out, std::span<const StudyRow> rows, bool wide) {
    if (rows.empty()) {
        return;
    }
    std::string header;
    for (const Column& column : Column::Summary()) {
        if (const std::size_t width = WidthIn(column, wide, rows.front()); width > 0) {
            header += Cell(column.heading, width);
            // Blanks over the place where the rows put " ± " and the spread, to keep the next
            // heading above its own figures.
            if (!wide && column.narrowSpread) {
                header += std::string(SpreadWidth, ' ');
            }
        }
    }
    out << header << (wide ? "  Average wait\n" : "  Wait\n");
    const std::size_t barWidth = wide ? WideBarWidth : NarrowBarWidth(rows.front());
    for (const StudyRow& row : rows) {
        std::string line;
        for (const Column& column : Column::Summary()) {
            // Asks about the first row, not the current one, so that each line has exactly the
            // header's columns.
            if (const std::size_t width = WidthIn(column, wide, rows.front()); width > 0) {
                line += Cell(column.Text(row, wide), width);
                if (!wide && column.narrowSpread) {
                    line += Spread(column, row);
                }
            }
        }
        out << line << "  " << std::string(BarLength(row, rows, barWidth), '#') << '\n';
    }
}

void ReportTable::WriteScenarios(std::ostream& out, const CarCountStudy::Plan& plan,
                                 std::span<const StudyRow> rows, bool wide) {
    std::vector<std::string> general;
    const std::vector<Scenario> scenarios = plan.design.Scenarios();
    // For a grid of a single scenario PlanTitle returns that scenario's own title, which its block
    // prints below; the test keeps it from appearing twice.
    if (scenarios.size() > 1 || plan.design.form != Design::Form::Grid) {
        general.push_back(ReportWords::PlanTitle(plan, rows));
    }
    if (const auto stopped = ReportWords::StoppedNote(plan, rows)) {
        general.push_back(*stopped);
    }
    general.push_back(ReportWords::SpreadNote(rows));
    general.push_back(ReportWords::FrameRateNote(plan));
    // The general criteria are those of the morning rush. A scenario with a period gets its own
    // criteria from AnswerLines, so a plan of periods alone leaves this line out.
    const bool anyRush = std::any_of(
        scenarios.begin(), scenarios.end(),
        [](const Scenario& scenario) { return scenario.employees > 0 && !scenario.period; });
    if (anyRush) {
        general.push_back(ReportWords::CriteriaLine(plan));
    }
    for (const std::string& line : general) {
        out << ReportFormat::Wrapped(line, NarrowWidth) << '\n';
    }
    const bool stepped = plan.design.form == Design::Form::OneAtATime;
    // A building is a list of blocks, and each block is the rows of one scenario, which is what
    // WriteRows and the titles expect.
    for (const Answers::Periods& building : Answers::Buildings(plan, rows)) {
        for (const std::span<const StudyRow> block : building) {
            // The steps' own rows are in the CSV: the table ranks them.
            if (stepped && block.front().scenarioIndex != 0) {
                // Scenario 0 is the base; with one input at a time it is the only block that gets
                // a table here.
                continue;
            }
            out << '\n'
                << ReportFormat::Wrapped(ReportWords::Title(plan, block), NarrowWidth) << '\n';
            WriteRows(out, block, wide);
            for (const std::string& line : ReportWords::AnswerLines(plan, block)) {
                out << ReportFormat::Wrapped(line, NarrowWidth) << '\n';
            }
        }
        // A building judged on several periods has an answer for them all.
        if (plan.HasPeriods() && !stepped) {
            out << '\n'
                << ReportFormat::Wrapped(ReportWords::EveryPeriodLine(building), NarrowWidth)
                << '\n';
        }
    }
    if (plan.design.form == Design::Form::Named) {
        WriteSideBySide(out, plan, rows);
    }
    if (stepped) {
        WriteSensitivity(out, plan, rows);
    }
    out << '\n'
        << ReportFormat::Wrapped(ReportWords::AveragesNote(plan.HasPeriods()), NarrowWidth) << '\n';
}

namespace {

// A figure's mean right-aligned in `width`, and " ± " and its spread after it in SpreadWidth,
// blank without one.
std::string WithSpread(const MeanInterval& figure, std::size_t width) {
    // A figure without a mean prints as "-". Either branch below adds ten columns, so the cell
    // after it stays in place.
    std::string text = Cell(ReportFormat::Fixed(figure.mean, "-"), width);
    return text + (figure.halfWidth95
                       ? " \u00b1 " + ReportFormat::Left(ReportFormat::Fixed(*figure.halfWidth95),
                                                         SpreadWidth - 3)
                       : std::string(SpreadWidth, ' '));
}

// Gives null when that car count was not studied or has no row. The pointer leads into the
// caller's rows and is good only as long as they are.
const StudyRow* AtCars(std::span<const StudyRow> rows, std::int64_t cars) {
    const auto found = std::find_if(rows.begin(), rows.end(), [cars](const StudyRow& row) {
        return row.scenario.cars == cars;
    });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void ReportTable::WriteSideBySide(std::ostream& out, const CarCountStudy::Plan& plan,
                                  std::span<const StudyRow> rows) {
    const std::vector<std::span<const StudyRow>> blocks = StudyRow::Blocks(rows);
    // The size is tested first, so front() is never taken of an empty list. A stopped run may lack
    // the first scenario's rows, and then there is no A to compare with.
    if (blocks.size() < 2 || blocks.front().front().scenarioIndex != 0) {
        return;
    }
    constexpr std::size_t Width = 9;
    const std::span<const StudyRow> first = blocks.front();
    out << '\n'
        << ReportFormat::Wrapped(
               "Side by side on the same days: each scenario's rush average wait and time to "
               "destination (s) against the first's, and the difference with its 95 % interval.",
               NarrowWidth)
        << '\n';
    for (std::size_t block = 1; block < blocks.size(); ++block) {
        const std::span<const StudyRow> other = blocks[block];
        out << ReportFormat::Wrapped("A: " + ReportWords::NameOf(plan, first) +
                                         "; B: " + ReportWords::NameOf(plan, other) + ".",
                                     NarrowWidth)
            << '\n';
        // The gap after the first "B - A" is for its spread; the last "B - A" ends the line and
        // needs none.
        out << Cell("Cars", 5) << Cell("Wait A", Width) << Cell("Wait B", Width)
            << Cell("B - A", Width) << std::string(SpreadWidth, ' ') << Cell("Dest A", Width)
            << Cell("Dest B", Width) << Cell("B - A", Width) << '\n';
        // The table covers the car counts of either scenario. With 1 to 3 studied for A and 2 to 4
        // for B it has lines for 1 to 4, and the line for 1 shows "-" for B and for the
        // difference.
        std::vector<std::int64_t> cars;
        for (const std::span<const StudyRow> each : {first, other}) {
            for (const StudyRow& row : each) {
                cars.push_back(row.scenario.cars);
            }
        }
        // std::unique drops only neighbouring duplicates, so the counts must be sorted first.
        std::sort(cars.begin(), cars.end());
        cars.erase(std::unique(cars.begin(), cars.end()), cars.end());
        for (const std::int64_t count : cars) {
            const StudyRow* a = AtCars(first, count);
            const StudyRow* b = AtCars(other, count);
            // The difference is read from B's row, which carries its comparison with the first
            // scenario, and is not worked out from the two means printed beside it.
            const Comparison* compared =
                b != nullptr ? b->Compared(Comparison::Kind::AgainstFirst) : nullptr;
            std::string line = Cell(std::to_string(count), 5);
            for (const DayFigure figure :
                 {DayFigure::RushAverageWait, DayFigure::RushAverageTimeToDestination}) {
                line += Cell(ReportFormat::Fixed(a ? a->Mean(figure) : std::nullopt, "-"), Width) +
                        Cell(ReportFormat::Fixed(b ? b->Mean(figure) : std::nullopt, "-"), Width) +
                        WithSpread(compared ? (*compared)[figure] : MeanInterval{}, Width);
            }
            // Cuts the blanks a missing last spread leaves. The line holds at least the car count,
            // so some text remains.
            out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
        }
    }
    out << ReportFormat::Wrapped(ReportWords::FewestOfScenarios(plan, rows), NarrowWidth) << '\n';
}

void ReportTable::WriteSensitivity(std::ostream& out, const CarCountStudy::Plan& plan,
                                   std::span<const StudyRow> rows) {
    const std::vector<std::span<const StudyRow>> blocks = StudyRow::Blocks(rows);
    // The ranking measures steps from the base, scenario 0, so it is left out when that has no
    // rows.
    if (blocks.empty() || blocks.front().front().scenarioIndex != 0) {
        return;
    }
    const Sensitivity sensitivity = Sensitivity::Of(plan, rows);
    constexpr std::size_t StepWidth = 24;
    out << '\n'
        << ReportFormat::Wrapped("Which input moves the answer most. " +
                                     ReportWords::SensitivityNote(sensitivity, blocks.front()),
                                 NarrowWidth)
        << '\n';
    out << Cell("Rank", 5) << "  " << ReportFormat::Left("Step", StepWidth) << Cell("Rush wait", 10)
        << "   " << ReportFormat::Left("Change", 18) << "Fewest cars\n";
    for (std::size_t rank = 0; rank < sensitivity.ranked.size(); ++rank) {
        const Sensitivity::Input& input = sensitivity.ranked[rank];
        // The rank stands only on the first line printed for an input. An input with no step down
        // has it on the line of its step up.
        bool firstStep = true;
        for (const auto& step : {input.down, input.up}) {
            if (!step) {
                continue;
            }
            const std::string change = ReportWords::Change(step->waitChange);
            // The change holds one "±" of two bytes in one column.
            const std::size_t columns = change.find("\u00b1") == std::string::npos ? 0 : 1;
            // "+3.2 ± 1.1" is ten columns but eleven bytes. Padding counts bytes, so it is padded
            // to 19 to fill the 18 columns, and the fewest cars line up with a change that has no
            // interval.
            out << Cell(firstStep ? std::to_string(rank + 1) : std::string(), 5) << "  "
                << ReportFormat::Left(step->name, StepWidth)
                << Cell(ReportFormat::Fixed(step->wait, "-"), 10) << "   "
                << ReportFormat::Left(change, 18 + columns)
                << ReportWords::CarsChange(step->fewestCars, sensitivity.baseFewestCars,
                                           blocks.front())
                << '\n';
            firstStep = false;
        }
    }
}

void ReportTable::Write(std::ostream& out, const CarCountStudy::Plan& plan,
                        std::span<const StudyRow> rows, bool wide) {
    // Here the rows may belong to several scenarios and must be split into blocks first; below
    // this branch they are treated as one table.
    if (plan.VariesTheDay()) {
        WriteScenarios(out, plan, rows, wide);
        out << std::flush;
        return;
    }
    for (const std::string& line : Introduction(plan, rows)) {
        out << ReportFormat::Wrapped(line, NarrowWidth) << '\n';
    }
    WriteRows(out, rows, wide);
    for (const std::string& line : Conclusion(plan, rows)) {
        out << ReportFormat::Wrapped(line, NarrowWidth) << '\n';
    }
    out << std::flush;
}

void ReportTable::WriteTable(std::ostream& out, const CarCountStudy::Plan& plan,
                             std::span<const StudyRow> rows) {
    Write(out, plan, rows, false);
}

void ReportTable::WriteWideTable(std::ostream& out, const CarCountStudy::Plan& plan,
                                 std::span<const StudyRow> rows) {
    Write(out, plan, rows, true);
}

}  // namespace elevator
