#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// The study's comparisons for spreadsheets (--comparisons): one row per comparison a row holds
// (see Comparison), each day figure of the summary as the row's minus the other's on the same
// days, with the half-width of its paired 95 % interval. Each row says what is compared
// (`next_car`, `side_by_side` or `sensitivity`), the scenario (its name and values) and car
// count, the one it is compared against, the days both ran, the fewest cars meeting the
// criteria of each scenario, and, for the sensitivity's steps at the car count it ranks them
// at, the rank of the input stepped (1: the one that moves the rush's wait most).
class ComparisonsCsv {
  public:
    // The header line of a design of these scenarios.
    static std::string Header(std::span<const Scenario> design = {});

    static void Write(std::ostream& out, const CarCountStudy::Plan& plan,
                      std::span<const StudyRow> rows);
};

}  // namespace elevator
