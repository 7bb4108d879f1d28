#include "report/output/Column.h"

#include <vector>

#include "report/output/ReportFormat.h"

namespace elevator {

namespace {

using Unit = Column::Unit;

std::function<StudyRow::Averaged(const StudyRow&)> Figure(DayFigure figure) {
    return [figure](const StudyRow& row) { return row[figure]; };
}

std::function<StudyRow::Averaged(const StudyRow&)> Whole(std::int64_t StudyRow::*member) {
    return [member](const StudyRow& row) {
        return StudyRow::Averaged{static_cast<double>(row.*member), std::nullopt};
    };
}

std::function<StudyRow::Averaged(const StudyRow&)> Days() {
    return [](const StudyRow& row) {
        return StudyRow::Averaged{static_cast<double>(row.days), std::nullopt};
    };
}

std::vector<Column> MakeSummary() {
    std::vector<Column> columns;
    const auto add = [&columns](Column column) { columns.push_back(std::move(column)); };
    add({.csvName = "cars",
         .heading = "Cars",
         .pageHeading = "Cars",
         .decimals = 0,
         .take = Whole(&StudyRow::cars),
         .narrowWidth = 5,
         .wideWidth = 5});
    add({.csvName = "days", .decimals = 0, .take = Days(), .onPage = false});
    add({.csvName = "employees",
         .decimals = 0,
         .take = Whole(&StudyRow::employees),
         .onPage = false});
    add({.csvName = "trips",
         .heading = "Trips",
         .pageHeading = "Trips",
         .take = Figure(DayFigure::Trips),
         .wideWidth = 8});
    add({.csvName = "average_wait",
         .spreadCsvName = "average_wait_ci95",
         .heading = "Avg wait",
         .pageHeading = "Average wait",
         .unit = Unit::Seconds,
         .take = Figure(DayFigure::AverageWait),
         .narrowWidth = 10,
         .wideWidth = 11,
         .narrowSpread = true});
    add({.csvName = "p95_wait",
         .spreadCsvName = "p95_wait_ci95",
         .heading = "95% wait",
         .pageHeading = "95 % wait",
         .unit = Unit::Seconds,
         .take = Figure(DayFigure::Percentile95Wait),
         .narrowWidth = 10,
         .wideWidth = 11});
    add({.csvName = "longest_wait",
         .heading = "Max wait",
         .pageHeading = "Longest wait",
         .unit = Unit::Seconds,
         .take = Figure(DayFigure::LongestWait),
         .wideWidth = 11});
    add({.csvName = "worst_5min_wait",
         .heading = "Worst 5min",
         .pageHeading = "Worst 5 min",
         .unit = Unit::Seconds,
         .take = Figure(DayFigure::WorstWindowWait),
         .narrowWidth = 12,
         .wideWidth = 12});
    add({.csvName = "average_ride",
         .heading = "Avg ride",
         .pageHeading = "Average ride",
         .unit = Unit::Seconds,
         .take = Figure(DayFigure::AverageRide),
         .wideWidth = 11});
    add({.csvName = "average_time_to_destination",
         .spreadCsvName = "average_time_to_destination_ci95",
         .heading = "To dest",
         .pageHeading = "To destination",
         .unit = Unit::Seconds,
         .take = Figure(DayFigure::AverageTimeToDestination),
         .narrowWidth = 10,
         .wideWidth = 11});
    add({.csvName = "busiest_5min_deliveries",
         .heading = "Peak 5min",
         .pageHeading = "Peak 5 min",
         .unit = Unit::People,
         .take = Figure(DayFigure::BusiestWindowDeliveries),
         .wideWidth = 11});
    add({.csvName = "rush_cleared",
         .heading = "Rush clear",
         .pageHeading = "Rush cleared",
         .unit = Unit::TimeOfDay,
         .take = Figure(DayFigure::RushCleared),
         .narrowWidth = 12,
         .wideWidth = 13,
         .missing = "not cleared"});
    add({.csvName = "left_in_system",
         .heading = "Left",
         .pageHeading = "Left",
         .take = Figure(DayFigure::LeftInSystem),
         .wideWidth = 7});
    return columns;
}

}  // namespace

std::string Column::Csv(const StudyRow& row) const {
    return ReportFormat::Fixed(take(row).mean, "", decimals);
}

std::string Column::CsvSpread(const StudyRow& row) const {
    return ReportFormat::Fixed(take(row).halfWidth95, "", decimals);
}

std::string Column::Text(const StudyRow& row, bool wide) const {
    const std::optional<double> value = take(row).mean;
    if (!value) {
        return wide ? missing : "-";
    }
    if (unit == Unit::TimeOfDay) {
        return ReportFormat::ClockTime(value, "");
    }
    const std::string number = ReportFormat::Fixed(*value, decimals);
    return wide && unit == Unit::Seconds ? number + " s" : number;
}

std::string Column::PageText(const StudyRow& row) const {
    const StudyRow::Averaged figure = take(row);
    if (!figure.mean) {
        return missing;
    }
    if (unit == Unit::TimeOfDay) {
        return ReportFormat::ClockTime(figure.mean, "");
    }
    std::string text = ReportFormat::Fixed(*figure.mean, decimals);
    if (!spreadCsvName.empty() && figure.halfWidth95) {
        text += " \u00b1 " + ReportFormat::Fixed(*figure.halfWidth95, decimals);
    }
    return text;
}

std::string Column::PageHeading() const {
    switch (unit) {
        case Unit::Seconds:
            return pageHeading + " (s)";
        case Unit::People:
            return pageHeading + " (people)";
        default:
            return pageHeading;
    }
}

std::span<const Column> Column::Summary() {
    static const std::vector<Column> columns = MakeSummary();
    return columns;
}

}  // namespace elevator
