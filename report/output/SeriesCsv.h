#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "report/study/StudyRow.h"

namespace elevator {

// The day per five minutes for spreadsheets: one row per car count and clock-aligned window
// from the start of the day, each window figure averaged over the days as WindowFigures
// declares it; with `withScenario`, each row begins with the scenario's columns (those its
// `design` states), as the summary's CSV does, and with `names` (one per scenario of the
// design) with its name.
class SeriesCsv {
  public:
    // The header line after the scenario's columns.
    static std::string Header();

    static void Write(std::ostream& out, std::span<const StudyRow> rows, bool withScenario = false,
                      std::span<const std::string> names = {},
                      std::span<const Scenario> design = {});
};

}  // namespace elevator
