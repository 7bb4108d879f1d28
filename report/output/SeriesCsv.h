#pragma once

#include <iosfwd>
#include <span>

#include "report/study/StudyRow.h"

namespace elevator {

// The day per five minutes for spreadsheets: one row per car count and clock-aligned window
// from 07:25, the figures averaged over the days as StudyRow::Window has them; with
// `withScenario`, each row begins with the scenario's columns, as the summary's CSV does.
class SeriesCsv {
  public:
    static constexpr const char* Header =
        "cars,days,employees,window_start,window_end,arrivals,delivered,average_wait,"
        "average_time_to_destination,longest_ground_floor_queue";

    static void Write(std::ostream& out, std::span<const StudyRow> rows, bool withScenario = false);
};

}  // namespace elevator
