#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/output/SvgChart.h"
#include "report/study/Answers.h"
#include "report/study/CarCountStudy.h"
#include "report/study/DayReplay.h"
#include "report/study/StudyRow.h"

namespace elevator {

// The study as one self-contained web page, XHTML that any browser opens and prints: no
// script, no other file, nothing fetched; the charts are inline SVG. It says what was run and
// for which population, answers at a glance how many cars the building needs (on the morning
// up-peak's criteria, by the simulation and by the round-trip calculation, and over the whole
// day), sets the calculation beside the simulation, shows the summary tables, the waits against
// the number of cars with their spread, the morning's waits and ground-floor queue per five
// minutes, how long people waited, and what the model assumes.
class ReportPage {
  public:
    // Fewer rows than the plan has car counts, or rows with fewer days, mean the run was
    // stopped. Where the plan varies the day the page opens with the design grid and the
    // figures against each of its lists, and then gives its first scenario in detail; a day
    // replayed is charted before that.
    static std::string Html(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                            const std::optional<DayReplay>& replay = std::nullopt);

    // The command line that asks for this plan.
    static std::string CommandLine(const CarCountStudy::Plan& plan);

    // At most eight rows for the charts with a line per car count: those the answers name,
    // and others spread over the rest.
    static std::vector<StudyRow> ShownRows(std::span<const StudyRow> rows,
                                           std::span<const std::int64_t> named = {});
    // The same of car counts: at most eight, those named among them.
    static std::vector<std::int64_t> ShownCarCounts(std::span<const std::int64_t> cars,
                                                    std::span<const std::int64_t> named);

    // One table of the summary's columns of `part`, after the car counts and their days.
    static std::string SummaryTable(std::span<const StudyRow> rows, int part);

    // One figure of each five-minute window from the start of the rows' day to `morningEnd`,
    // one line per row; none leaves a gap. On a logarithmic axis from `floor`.
    using WindowValue = std::function<std::optional<double>(const StudyRow::Window&)>;
    static SvgChart ThroughTheMorning(std::span<const StudyRow> shown, double morningEnd,
                                      const std::string& description, const std::string& yLabel,
                                      double floor, const WindowValue& figure);

  private:
    // The page's head, title and what was run.
    static std::string Introduction(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                                    const std::optional<DayReplay>& replay);
    // A design with periods of traffic: its first building's periods at a glance, the day's
    // demand and a panel per period, then the design's sections and the morning up-peak in
    // detail.
    static std::string WithPeriods(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                                   const std::optional<DayReplay>& replay);
    // The design's own sections (a grid's, with `gridOfSeveral`, named scenarios side by side,
    // or the sensitivity), then the day replayed.
    static std::string DesignAndReplay(const CarCountStudy::Plan& plan,
                                       std::span<const StudyRow> rows,
                                       std::span<const std::span<const StudyRow>> blocks,
                                       bool gridOfSeveral, const std::optional<DayReplay>& replay);
    // Everything of one scenario's rows: the answers, the calculation, the tables, the
    // assumptions and the charts.
    static std::string Details(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);
    // Each scenario's fewest cars meeting the criteria, simulated and calculated.
    static std::string DesignGrid(const CarCountStudy::Plan& plan,
                                  std::span<const std::span<const StudyRow>> blocks);
    // The rush's average wait against each list of the grid with more than one value, the
    // other lists at their first values: one line per car count, the target drawn, and where
    // each car count stops meeting the criteria.
    static std::string Sweeps(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);
    // The day replayed: each car's floor and the ground floor's queue through the morning.
    static std::string Replay(const CarCountStudy::Plan& plan,
                              const std::optional<DayReplay>& replay);
    static std::string AtAGlance(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows,
                                 const Answers& answers);
    static std::string CalculationBesideSimulation(const CarCountStudy::Plan& plan,
                                                   std::span<const StudyRow> rows,
                                                   const Answers& answers);
    // Why the simulation's answer and the calculation's differ: the cars' load in the rush
    // against the calculation's, and what makes it so.
    static std::string WhyTheAnswersDiffer(const CarCountStudy::Plan& plan,
                                           std::span<const StudyRow> rows, const Answers& answers);
    static std::string Assumptions(const CarCountStudy::Plan& plan, const Scenario& scenario);
    static std::string Figures(std::span<const StudyRow> rows, const Answers& answers);
    static std::optional<SvgChart> WaitByCars(std::span<const StudyRow> rows);
    // How far the waits that matter reach: a little past the 95th-percentile wait of the
    // answer and of the car count studied before it, on a round figure.
    static double WaitsThatMatter(std::span<const StudyRow> rows, const Answers& answers);
    // The share who waited at most so long, up to `reach` seconds.
    static SvgChart WaitDistribution(std::span<const StudyRow> shown, double reach);
    // When the charts of the morning end: once nobody is left waiting long on the ground floor.
    static double MorningEnd(std::span<const StudyRow> shown);
};

}  // namespace elevator
