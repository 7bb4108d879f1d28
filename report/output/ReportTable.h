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

    // The lines before a table: the title, whether the run was stopped, what the spread is and
    // what the frame rate does.
    static std::vector<std::string> Introduction(const CarCountStudy::Plan& plan,
                                                 std::span<const StudyRow> rows);

    // The lines after it: what the averages cover, and the study's answers.
    static std::vector<std::string> Conclusion(const CarCountStudy::Plan& plan,
                                               std::span<const StudyRow> rows);

    // The CSV's header line: each column's name, and after a figure with a spread its spread's;
    // the scenario's columns first, with `withScenario` (those its `design` states), and before
    // them its name, if `named`.
    static std::string CsvHeader(bool withScenario = false, bool named = false,
                                 std::span<const Scenario> design = {});

    // One line per row; with `names` (one per scenario of the design), each begins with its
    // scenario's name.
    static void WriteCsv(std::ostream& out, std::span<const StudyRow> rows,
                         bool withScenario = false, std::span<const std::string> names = {},
                         std::span<const Scenario> design = {});

    // The introduction, the columns that fit 80 columns with a bar of the average wait, and the
    // conclusion. Where the plan varies the day: what holds for all first, then for each
    // scenario its title, its rows and its answers (of one input at a time, only the base's);
    // named scenarios are then set side by side, and the steps of one input at a time ranked.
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
    // Each named scenario beside the first, car count by car count, on the same days.
    static void WriteSideBySide(std::ostream& out, const CarCountStudy::Plan& plan,
                                std::span<const StudyRow> rows);
    // Each input's steps around the base, ranked.
    static void WriteSensitivity(std::ostream& out, const CarCountStudy::Plan& plan,
                                 std::span<const StudyRow> rows);
};

}  // namespace elevator
