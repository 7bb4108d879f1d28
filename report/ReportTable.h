#pragma once

#include <iosfwd>
#include <span>

#include "report/CarCountStudy.h"

namespace elevator {

// Writes the study's rows for people (a table with a bar for the average wait) or for
// spreadsheets (CSV). Figures are in seconds with one decimal.
class ReportTable {
  public:
    static constexpr const char* CsvHeader =
        "cars,days,trips,average_wait,p95_wait,longest_wait,worst_5min_wait,average_ride,"
        "average_time_to_destination,busiest_5min_deliveries,rush_cleared,left_in_system";

    static void WriteCsv(std::ostream& out, std::span<const StudyRow> rows);
    static void WriteTable(std::ostream& out, std::span<const StudyRow> rows);
};

}  // namespace elevator
