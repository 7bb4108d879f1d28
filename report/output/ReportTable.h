#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include "report/study/CarCountStudy.h"
#include "report/study/StudyRow.h"

namespace elevator {

// Writes the study's rows for people (a table with a bar for the average wait) or for
// spreadsheets (CSV), their columns as Column::Summary() declares them.
class ReportTable {
  public:
    // The table that fits a standard terminal is at most this wide.
    static constexpr std::size_t NarrowWidth = 80;

    // What the figures are for: the population, the days and how they were run.
    static std::string Title(const CarCountStudy::Plan& plan);

    // What a stopped run has, when it was stopped: which car counts have how many of the days
    // asked for. None when every car count has all its days.
    static std::optional<std::string> StoppedNote(const CarCountStudy::Plan& plan,
                                                  std::span<const StudyRow> rows);

    // The CSV's header line: each column's name, and after a figure with a spread its spread's.
    static std::string CsvHeader();

    static void WriteCsv(std::ostream& out, std::span<const StudyRow> rows);

    // The title, then the columns that fit 80 columns, and a bar of the average wait.
    static void WriteTable(std::ostream& out, const CarCountStudy::Plan& plan,
                           std::span<const StudyRow> rows);

    // The title, then every figure.
    static void WriteWideTable(std::ostream& out, const CarCountStudy::Plan& plan,
                               std::span<const StudyRow> rows);

  private:
    static void WriteRows(std::ostream& out, std::span<const StudyRow> rows, bool wide);
};

}  // namespace elevator
