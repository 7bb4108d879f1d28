#include "report/output/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/FrameSchedule.h"
#include "report/output/Column.h"
#include "report/output/ReportFormat.h"
#include "report/output/ScenarioWords.h"
#include "report/study/Answers.h"

namespace elevator {

namespace {

constexpr std::size_t WideBarWidth = 24;
// " ± " and the spread beside a figure of the 80-column table.
constexpr std::size_t SpreadWidth = 10;
// Every cell of a table is set off from the one before it by at least this.
constexpr const char* Blank = " ";

double AverageWait(const StudyRow& row) { return row[DayFigure::AverageWait].mean.value_or(0.0); }

// The bar of each row's average wait, the longest bar `width` long.
std::size_t BarLength(const StudyRow& row, std::span<const StudyRow> rows, std::size_t width) {
    double longestAverage = 0.0;
    for (const StudyRow& each : rows) {
        longestAverage = std::max(longestAverage, AverageWait(each));
    }
    const double share = longestAverage > 0.0 ? AverageWait(row) / longestAverage : 0.0;
    // Any wait at all shows: a short bar would otherwise round away.
    const auto length = static_cast<std::size_t>(std::lround(share * static_cast<double>(width)));
    return share > 0.0 ? std::max<std::size_t>(length, 1) : 0;
}

std::size_t WidthIn(const Column& column, bool wide) {
    return wide ? column.wideWidth : column.narrowWidth;
}

// A cell right-aligned in its width, and never run into the one before it.
std::string Cell(const std::string& text, std::size_t width) {
    return text.size() < width ? ReportFormat::Right(text, width) : Blank + text;
}

// " ± 52.1   " beside a figure, blank when it has no spread.
std::string Spread(const Column& column, const StudyRow& row) {
    const auto spread = column.take(row).halfWidth95;
    if (!spread) {
        return std::string(SpreadWidth, ' ');
    }
    return " \u00b1 " +
           ReportFormat::Left(ReportFormat::Fixed(*spread, column.decimals), SpreadWidth - 3);
}

// The 80-column table's bar takes what its columns leave.
std::size_t NarrowBarWidth() {
    std::size_t used = 2;
    for (const Column& column : Column::Summary()) {
        used +=
            column.narrowWidth + (column.narrowWidth > 0 && column.narrowSpread ? SpreadWidth : 0);
    }
    return ReportTable::NarrowWidth - std::min(used, ReportTable::NarrowWidth);
}

// The fields of one CSV line, comma-separated.
std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (field > 0) {
            line += ',';
        }
        line += fields[field];
    }
    return line;
}

// What the averages cover, after every table.
constexpr const char* AveragesNote =
    "Averages are of everyone who rode, over the whole day; the rush columns of the employees' "
    "rides. Served: of those who needed a ride, the share who had one; * marks a car count that "
    "left people waiting or riding at the end of the day, whom no average includes.";

std::string SpreadNote(std::span<const StudyRow> rows) {
    const bool oneDay =
        std::all_of(rows.begin(), rows.end(), [](const StudyRow& row) { return row.days < 2; });
    return oneDay ? "Times in seconds. One day gives no spread between days, so no confidence "
                    "interval is shown."
                  : "Times in seconds; \u00b1 gives the 95 % confidence interval over the days.";
}

}  // namespace

std::string ReportTable::Fewest(std::optional<std::int64_t> count, std::span<const StudyRow> rows) {
    if (count) {
        return std::to_string(*count);
    }
    return rows.empty() ? "none studied" : "more than " + std::to_string(rows.back().cars);
}

std::string ReportTable::PlanTitle(const CarCountStudy::Plan& plan,
                                   std::span<const StudyRow> rows) {
    if (plan.scenarios.size() <= 1) {
        return Title(plan, rows);
    }
    return "A design grid of " + std::to_string(plan.scenarios.size()) +
           " scenarios: " + ScenarioWords::GridHeading(plan.scenarios, plan.framesPerSecond) +
           "; " + ReportFormat::Count(plan.days, "day", "days") + " per car count from seed " +
           std::to_string(plan.firstSeed) + ", " + std::to_string(plan.framesPerSecond) +
           " frames/s";
}

const Scenario& ReportTable::ScenarioOf(const CarCountStudy::Plan& plan,
                                        std::span<const StudyRow> rows) {
    return rows.empty() ? plan.scenarios.front() : rows.front().scenario;
}

std::string ReportTable::Title(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    const Scenario& scenario = ScenarioOf(plan, rows);
    std::string title = plan.VariesTheDay()
                            ? ScenarioWords::Heading(scenario, plan.framesPerSecond) + ", "
                            : std::string();
    title += ReportFormat::Count(scenario.employees, "employee", "employees");
    // The schedule drops a draw past the rush, so a large population brings a few fewer.
    const auto came = rows.empty() ? std::nullopt : rows.front().Mean(DayFigure::EmployeesCame);
    if (came && *came != static_cast<double>(scenario.employees)) {
        title += " (" + ReportFormat::Fixed(*came) + " came on average)";
    }
    return title + ", " + ReportFormat::Count(plan.days, "day", "days") +
           " per car count from seed " + std::to_string(plan.firstSeed) + ", " +
           std::to_string(plan.framesPerSecond) + " frames/s";
}

std::vector<std::string> ReportTable::Introduction(const CarCountStudy::Plan& plan,
                                                   std::span<const StudyRow> rows) {
    std::vector<std::string> lines = {Title(plan, rows)};
    if (const auto stopped = StoppedNote(plan, rows)) {
        lines.push_back(*stopped);
    }
    lines.push_back(SpreadNote(rows));
    lines.push_back(FrameRateNote(plan));
    return lines;
}

std::string ReportTable::FrameRateNote(const CarCountStudy::Plan& plan) {
    // Every scenario of a plan has the same transfer time.
    if (const auto transfer = plan.scenarios.front().transferTime) {
        return "Each person takes " + ReportFormat::Decimal(*transfer) +
               " simulated s to get in or out, whatever the frame rate.";
    }
    return "Each person takes one frame (" +
           ReportFormat::Fixed(SimSecondsPerRealSecond / plan.framesPerSecond, 2) +
           " simulated s) to get in or out, so the frame rate changes the figures.";
}

std::vector<std::string> ReportTable::Conclusion(const CarCountStudy::Plan& plan,
                                                 std::span<const StudyRow> rows) {
    std::vector<std::string> lines = {AveragesNote};
    if (ScenarioOf(plan, rows).employees > 0) {
        lines.push_back(CriteriaLine(plan));
    }
    const std::vector<std::string> answers = AnswerLines(plan, rows);
    lines.insert(lines.end(), answers.begin(), answers.end());
    return lines;
}

std::string ReportTable::CriteriaLine(const CarCountStudy::Plan& plan) {
    const Criteria& criteria = plan.criteria;
    return "Morning up-peak criteria: average wait at most " +
           ReportFormat::Fixed(criteria.averageWait) + " s, time to destination at most " +
           ReportFormat::Fixed(criteria.timeToDestination) + " s, 5-minute handling at least " +
           ReportFormat::Fixed(criteria.handlingPercent) + " % of the employees.";
}

std::vector<std::string> ReportTable::AnswerLines(const CarCountStudy::Plan& plan,
                                                  std::span<const StudyRow> rows) {
    if (ScenarioOf(plan, rows).employees <= 0) {
        return {"With no employees there is no morning rush to judge."};
    }
    const Answers answers = Answers::Of(plan, rows);
    std::vector<std::string> lines;
    lines.push_back("Fewest cars meeting them, simulated: all three " + Fewest(answers.all, rows) +
                    "; the wait " + Fewest(answers.wait, rows) + ", the time to destination " +
                    Fewest(answers.timeToDestination, rows) + ", the handling " +
                    Fewest(answers.handling, rows) + ".");
    lines.push_back(
        "Fewest cars by the round-trip calculation: " + Fewest(answers.calculated, rows) +
        " to carry the busiest five minutes' arrivals, " +
        Fewest(answers.calculatedHandling, rows) + " to reach the handling target.");
    lines.push_back("Over the whole day: " + Fewest(answers.withinAMinute, rows) +
                    " to keep the average wait within a minute.");
    return lines;
}

std::optional<std::string> ReportTable::StoppedNote(const CarCountStudy::Plan& plan,
                                                    std::span<const StudyRow> rows) {
    if (rows.empty()) {
        return "Stopped before any day finished.";
    }
    const auto [fewest, most] =
        std::minmax_element(rows.begin(), rows.end(),
                            [](const StudyRow& a, const StudyRow& b) { return a.days < b.days; });
    if (fewest->days == plan.days && rows.size() == plan.cars.size() * plan.scenarios.size()) {
        return std::nullopt;
    }
    const std::string asked =
        " of the " + ReportFormat::Count(plan.days, "day", "days") + " asked for";
    if (fewest->days == most->days) {
        return "Stopped early: every car count has " + std::to_string(most->days) + asked + ".";
    }
    std::vector<std::int64_t> ahead;
    for (const StudyRow& row : rows) {
        if (row.days == most->days) {
            ahead.push_back(row.cars);
        }
    }
    return std::string("Stopped early: the car ") + (ahead.size() == 1 ? "count " : "counts ") +
           ReportFormat::NumberList(ahead) + (ahead.size() == 1 ? " has " : " have ") +
           std::to_string(most->days) + asked + ", the others " + std::to_string(fewest->days) +
           ".";
}

std::string ReportTable::CsvHeader(bool withScenario) {
    std::vector<std::string> names;
    for (const Column& column : Column::Summary()) {
        if (column.part == Column::Part::Scenario && !withScenario) {
            continue;
        }
        names.push_back(column.csvName);
        if (!column.spreadCsvName.empty()) {
            names.push_back(column.spreadCsvName);
        }
    }
    return CsvLine(names);
}

void ReportTable::WriteCsv(std::ostream& out, std::span<const StudyRow> rows, bool withScenario) {
    out << CsvHeader(withScenario) << '\n';
    for (const StudyRow& row : rows) {
        std::vector<std::string> fields;
        for (const Column& column : Column::Summary()) {
            if (column.part == Column::Part::Scenario && !withScenario) {
                continue;
            }
            fields.push_back(column.Csv(row));
            if (!column.spreadCsvName.empty()) {
                fields.push_back(column.CsvSpread(row));
            }
        }
        out << CsvLine(fields) << '\n';
    }
    out << std::flush;
}

void ReportTable::WriteRows(std::ostream& out, std::span<const StudyRow> rows, bool wide) {
    std::string header;
    for (const Column& column : Column::Summary()) {
        if (const std::size_t width = WidthIn(column, wide); width > 0) {
            header += Cell(column.heading, width);
            if (!wide && column.narrowSpread) {
                header += std::string(SpreadWidth, ' ');
            }
        }
    }
    out << header << (wide ? "  Average wait\n" : "  Wait\n");
    const std::size_t barWidth = wide ? WideBarWidth : NarrowBarWidth();
    for (const StudyRow& row : rows) {
        std::string line;
        for (const Column& column : Column::Summary()) {
            if (const std::size_t width = WidthIn(column, wide); width > 0) {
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
    if (plan.scenarios.size() > 1) {
        general.push_back(PlanTitle(plan, rows));
    }
    if (const auto stopped = StoppedNote(plan, rows)) {
        general.push_back(*stopped);
    }
    general.push_back(SpreadNote(rows));
    general.push_back(FrameRateNote(plan));
    const bool anyRush =
        std::any_of(plan.scenarios.begin(), plan.scenarios.end(),
                    [](const Scenario& scenario) { return scenario.employees > 0; });
    if (anyRush) {
        general.push_back(CriteriaLine(plan));
    }
    for (const std::string& line : general) {
        out << ReportFormat::Wrapped(line, NarrowWidth) << '\n';
    }
    for (const std::span<const StudyRow> block : StudyRow::Blocks(rows)) {
        out << '\n' << ReportFormat::Wrapped(Title(plan, block), NarrowWidth) << '\n';
        WriteRows(out, block, wide);
        for (const std::string& line : AnswerLines(plan, block)) {
            out << ReportFormat::Wrapped(line, NarrowWidth) << '\n';
        }
    }
    out << '\n' << ReportFormat::Wrapped(AveragesNote, NarrowWidth) << '\n';
}

void ReportTable::Write(std::ostream& out, const CarCountStudy::Plan& plan,
                        std::span<const StudyRow> rows, bool wide) {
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
