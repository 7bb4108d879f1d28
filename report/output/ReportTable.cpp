#include "report/output/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "report/output/Column.h"
#include "report/output/ReportFormat.h"

namespace elevator {

namespace {

constexpr std::size_t NarrowBarWidth = 9;
constexpr std::size_t WideBarWidth = 24;
// " ± " and the spread beside a figure of the 80-column table.
constexpr std::size_t SpreadWidth = 10;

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

// " ± 52.1   " beside a figure, blank when it has no spread.
std::string Spread(const Column& column, const StudyRow& row) {
    const auto spread = column.take(row).halfWidth95;
    if (!spread) {
        return std::string(SpreadWidth, ' ');
    }
    return " \u00b1 " +
           ReportFormat::Left(ReportFormat::Fixed(*spread, column.decimals), SpreadWidth - 3);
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

}  // namespace

std::string ReportTable::Title(const CarCountStudy::Plan& plan) {
    return std::to_string(plan.scenario.employees) + " employees, " + std::to_string(plan.days) +
           (plan.days == 1 ? " day" : " days") + " per car count from seed " +
           std::to_string(plan.firstSeed) + ", " + std::to_string(plan.framesPerSecond) +
           " frames/s";
}

std::optional<std::string> ReportTable::StoppedNote(const CarCountStudy::Plan& plan,
                                                    std::span<const StudyRow> rows) {
    if (rows.empty()) {
        return "Stopped before any day finished.";
    }
    const auto [fewest, most] =
        std::minmax_element(rows.begin(), rows.end(),
                            [](const StudyRow& a, const StudyRow& b) { return a.days < b.days; });
    if (fewest->days == plan.days && rows.size() == plan.cars.size()) {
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

std::string ReportTable::CsvHeader() {
    std::vector<std::string> names;
    for (const Column& column : Column::Summary()) {
        names.push_back(column.csvName);
        if (!column.spreadCsvName.empty()) {
            names.push_back(column.spreadCsvName);
        }
    }
    return CsvLine(names);
}

void ReportTable::WriteCsv(std::ostream& out, std::span<const StudyRow> rows) {
    out << CsvHeader() << '\n';
    for (const StudyRow& row : rows) {
        std::vector<std::string> fields;
        for (const Column& column : Column::Summary()) {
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
            header += ReportFormat::Right(column.heading, width);
            if (!wide && column.narrowSpread) {
                header += std::string(SpreadWidth, ' ');
            }
        }
    }
    out << header << (wide ? "  Average wait\n" : "  Wait\n");
    for (const StudyRow& row : rows) {
        std::string line;
        for (const Column& column : Column::Summary()) {
            if (const std::size_t width = WidthIn(column, wide); width > 0) {
                line += ReportFormat::Right(column.Text(row, wide), width);
                if (!wide && column.narrowSpread) {
                    line += Spread(column, row);
                }
            }
        }
        out << line << "  "
            << std::string(BarLength(row, rows, wide ? WideBarWidth : NarrowBarWidth), '#') << '\n';
    }
    out << std::flush;
}

void ReportTable::WriteTable(std::ostream& out, const CarCountStudy::Plan& plan,
                             std::span<const StudyRow> rows) {
    out << Title(plan) << '\n';
    if (const auto stopped = StoppedNote(plan, rows)) {
        out << ReportFormat::Wrapped(*stopped, NarrowWidth) << '\n';
    }
    out << "Times in seconds; \u00b1 gives the 95 % confidence interval of the average wait.\n";
    WriteRows(out, rows, false);
}

void ReportTable::WriteWideTable(std::ostream& out, const CarCountStudy::Plan& plan,
                                 std::span<const StudyRow> rows) {
    out << Title(plan) << '\n';
    if (const auto stopped = StoppedNote(plan, rows)) {
        out << *stopped << '\n';
    }
    WriteRows(out, rows, true);
}

}  // namespace elevator
