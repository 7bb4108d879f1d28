#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// Writes the study's rows for people (a table with a bar for the average wait) or for
// spreadsheets (CSV). Figures are in seconds with one decimal.
class ReportTable {
  public:
    static constexpr const char* CsvHeader =
        "cars,days,employees,trips,average_wait,average_wait_ci95,p95_wait,p95_wait_ci95,"
        "longest_wait,worst_5min_wait,average_ride,average_time_to_destination,"
        "average_time_to_destination_ci95,busiest_5min_deliveries,rush_cleared,left_in_system";
    // The table that fits a standard terminal is at most this wide.
    static constexpr std::size_t NarrowWidth = 80;

    // What the figures are for: the population, the days and how they were run.
    static std::string Title(const CarCountStudy::Plan& plan);

    static void WriteCsv(std::ostream& out, std::span<const StudyRow> rows);

    // The title, then the cars, average wait with its spread, 95 % wait, worst five-minute
    // wait, time to destination, when the rush cleared, and a bar of the average wait.
    static void WriteTable(std::ostream& out, const CarCountStudy::Plan& plan,
                           std::span<const StudyRow> rows);

    // The title, then every figure.
    static void WriteWideTable(std::ostream& out, const CarCountStudy::Plan& plan,
                               std::span<const StudyRow> rows);
};

}  // namespace elevator
