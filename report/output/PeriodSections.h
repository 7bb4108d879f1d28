#pragma once

#include <span>
#include <string>

#include "report/study/Answers.h"
#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// The page's sections for a building judged on several periods of traffic (see Answers::
// Buildings), each period one block of its rows: the answers at a glance, the day's demand in
// one picture, a panel per period, and what the periods assume.
class PeriodSections {
  public:
    // The fewest cars meeting the criteria of every period judged, each period's own answer
    // beside it, and why the periods besides the up-peak have no calculation.
    static std::string AtAGlance(const CarCountStudy::Plan& plan,
                                 std::span<const std::span<const StudyRow>> periods);

    // People per five minutes across the day, in above the axis and out below it, between
    // floors marked, each period's window shaded: the up-peak's day as simulated (its rush and
    // its customers, on average over the days), each other period as its template has it.
    static std::string Demand(std::span<const std::span<const StudyRow>> periods);

    // For each period: what defines it and its answer, its figures by car count, its wait and
    // time to destination against the number of cars with its targets, and its waits per five
    // minutes through the period.
    static std::string Panels(const CarCountStudy::Plan& plan,
                              std::span<const std::span<const StudyRow>> periods);

    // How each period's passengers come and go, and what the dispatcher does with two-way
    // traffic.
    static std::string Assumptions(std::span<const std::span<const StudyRow>> periods);
};

}  // namespace elevator
