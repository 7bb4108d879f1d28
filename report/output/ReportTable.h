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

    // What the figures are for: the population (and how many came, where fewer than asked),
    // the days and how they were run.
    static std::string Title(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // The lines before a table: the title, whether the run was stopped, what the spread is and
    // what the frame rate does.
    static std::vector<std::string> Introduction(const CarCountStudy::Plan& plan,
                                                 std::span<const StudyRow> rows);
    static std::string FrameRateNote(const CarCountStudy::Plan& plan);

    // The lines after it: what the averages cover, and the study's answers.
    static std::vector<std::string> Conclusion(const CarCountStudy::Plan& plan,
                                               std::span<const StudyRow> rows);

    // What a stopped run has, when it was stopped: which car counts have how many of the days
    // asked for. None when every car count has all its days.
    static std::optional<std::string> StoppedNote(const CarCountStudy::Plan& plan,
                                                  std::span<const StudyRow> rows);

    // The CSV's header line: each column's name, and after a figure with a spread its spread's.
    static std::string CsvHeader();

    static void WriteCsv(std::ostream& out, std::span<const StudyRow> rows);

    // The introduction, the columns that fit 80 columns with a bar of the average wait, and the
    // conclusion.
    static void WriteTable(std::ostream& out, const CarCountStudy::Plan& plan,
                           std::span<const StudyRow> rows);

    // The same with every figure the tables show.
    static void WriteWideTable(std::ostream& out, const CarCountStudy::Plan& plan,
                               std::span<const StudyRow> rows);

  private:
    static void Write(std::ostream& out, const CarCountStudy::Plan& plan,
                      std::span<const StudyRow> rows, bool wide);
    static void WriteRows(std::ostream& out, std::span<const StudyRow> rows, bool wide);
};

}  // namespace elevator
