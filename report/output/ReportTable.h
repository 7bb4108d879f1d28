#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// Writes the study's rows for people (a table with a bar for the average wait) or for
// spreadsheets (CSV), their columns as Column::Summary() declares them.
class ReportTable {
  public:
    // The table that fits a standard terminal is at most this wide.
    static constexpr std::size_t NarrowWidth = 80;

    // What the figures of one scenario's rows are for: the scenario, where the plan varies the
    // day; the population (and how many came, where fewer than asked), the days and how they
    // were run.
    static std::string Title(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // What the whole plan's figures are for: the Title of its one scenario, or the design grid's
    // values, the days and how they were run.
    static std::string PlanTitle(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // The fewest cars that do something, or that more than the most of `rows` are needed.
    static std::string Fewest(std::optional<std::int64_t> count, std::span<const StudyRow> rows);

    // The scenario of one scenario's rows (the plan's first, without rows).
    static const Scenario& ScenarioOf(const CarCountStudy::Plan& plan,
                                      std::span<const StudyRow> rows);

    // The lines before a table: the title, whether the run was stopped, what the spread is and
    // what the frame rate does.
    static std::vector<std::string> Introduction(const CarCountStudy::Plan& plan,
                                                 std::span<const StudyRow> rows);
    static std::string FrameRateNote(const CarCountStudy::Plan& plan);

    // The lines after it: what the averages cover, and the study's answers.
    static std::vector<std::string> Conclusion(const CarCountStudy::Plan& plan,
                                               std::span<const StudyRow> rows);

    // The criteria, and the fewest cars of one scenario's rows that meet them and that keep the
    // day's average wait within a minute; only the latter without employees.
    static std::string CriteriaLine(const CarCountStudy::Plan& plan);
    static std::vector<std::string> AnswerLines(const CarCountStudy::Plan& plan,
                                                std::span<const StudyRow> rows);

    // What a stopped run has, when it was stopped: which car counts have how many of the days
    // asked for. None when every car count has all its days.
    static std::optional<std::string> StoppedNote(const CarCountStudy::Plan& plan,
                                                  std::span<const StudyRow> rows);

    // The CSV's header line: each column's name, and after a figure with a spread its spread's;
    // the scenario's columns first, with `withScenario`.
    static std::string CsvHeader(bool withScenario = false);

    static void WriteCsv(std::ostream& out, std::span<const StudyRow> rows,
                         bool withScenario = false);

    // The introduction, the columns that fit 80 columns with a bar of the average wait, and the
    // conclusion. Where the plan varies the day: what holds for all first, then for each
    // scenario its title, its rows and its answers.
    static void WriteTable(std::ostream& out, const CarCountStudy::Plan& plan,
                           std::span<const StudyRow> rows);

    // The same with every figure the tables show.
    static void WriteWideTable(std::ostream& out, const CarCountStudy::Plan& plan,
                               std::span<const StudyRow> rows);

  private:
    static void Write(std::ostream& out, const CarCountStudy::Plan& plan,
                      std::span<const StudyRow> rows, bool wide);
    static void WriteRows(std::ostream& out, std::span<const StudyRow> rows, bool wide);
    static void WriteScenarios(std::ostream& out, const CarCountStudy::Plan& plan,
                               std::span<const StudyRow> rows, bool wide);
};

}  // namespace elevator
