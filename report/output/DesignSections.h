#pragma once

#include <span>
#include <string>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// The page's sections for a design of named scenarios or of one input at a time (see Design):
// the scenarios side by side, and which input moves the answer most.
class DesignSections {
  public:
    // Which scenario meets the criteria with the fewest cars; then each scenario in columns, car
    // count by car count: the rush's average wait and time to destination, and beside the first
    // the paired difference from it with its interval; and the rush's wait of each against the
    // number of cars.
    static std::string SideBySide(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // The inputs ranked by what one step down and one step up does to the rush's wait at the
    // base's answer, in words, as a tornado chart and in a table with what each step does to the
    // fewest cars meeting the criteria.
    static std::string Sensitivity(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);
};

}  // namespace elevator
