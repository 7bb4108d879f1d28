#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/study/Axis.h"
#include "report/study/StudyRow.h"
#include "report/study/Unit.h"

namespace elevator {

// One figure of the study's summary, declared once and drawn the same way by every output:
// the CSV, the 80-column table, the wide table and the page.
struct Column {
    using Unit = elevator::Unit;

    // Which of the page's tables shows the column.
    enum class Part {
        // What the days ran with besides the number of cars: stated only where that is not
        // the program's day (see CarCountStudy::Plan::VariesTheDay).
        Scenario,
        // What the row is for: the car count and its days.
        Key,
        // Everyone who came over the whole day.
        WholeDay,
        // The morning up-peak: the employees and the criteria.
        Rush,
        // The round-trip calculation beside what the cars kept up.
        Calculation,
        // A period of traffic judged on its own (the morning up-peak's rows give their rush
        // figures): given only where the design has one (see statedWith).
        Period,
    };

    // The CSV's header, and the header of the half-width of the figure's 95 % confidence
    // interval after it (empty: the column has none).
    std::string csvName{};
    std::string spreadCsvName{};
    // The tables' heading and the page's, which adds the unit.
    std::string heading{};
    std::string pageHeading{};
    Part part = Part::WholeDay;
    Unit unit = Unit::Number;
    int decimals = 1;
    // The input it states, if it states one.
    const Axis* axis = nullptr;
    // The input without which it is not given, if any: only where the design states it.
    const Axis* statedWith = nullptr;
    // The day figure it gives the average of, if it is one (then `take` need not be given).
    std::optional<DayFigure> figure{};
    // How the figure is taken from a row; none for a column of words.
    std::function<StudyRow::Averaged(const StudyRow&)> take{};
    // How it reads in the tables and on the page where the plain number would not do ("yes"),
    // and in the CSV too for a column of words; none: the number.
    std::function<std::string(const StudyRow&)> words{};
    // Its width in the 80-column table and the wide one, the blank before it included; 0: not
    // shown there.
    std::size_t narrowWidth = 0;
    std::size_t wideWidth = 0;
    // Whether the 80-column table gives the spread beside the figure.
    bool narrowSpread = false;
    bool onPage = true;
    // What the wide table and the page write where there is no figure.
    std::string missing = "-";

    // The figure in the CSV: a plain number, empty when there is none, or the words (quoted
    // where they hold a comma).
    std::string Csv(const StudyRow& row) const;
    std::string CsvSpread(const StudyRow& row) const;
    // The figure as people read it: in a table or on the page.
    std::string Text(const StudyRow& row, bool wide) const;
    std::string PageText(const StudyRow& row) const;
    std::string PageHeading() const;
    // Whether the outputs of a design of these scenarios give it: all but the inputs stated
    // only where given, in the designs that do not give them (see Axis::StatedFor), and the
    // figures stated with them.
    bool StatedFor(std::span<const Scenario> design) const;
    // Whether the CSV files of rows of `design` give it: the scenario's columns only
    // `withScenario`, those the design states.
    bool InCsv(bool withScenario, std::span<const Scenario> design) const;
    // Whether a row has the figure: a period of traffic has no morning rush and no round-trip
    // calculation, whose figures are left empty on its rows.
    bool Applies(const StudyRow& row) const;
    // Whether the tables of one scenario's rows, of which `row` is one, show it: those of a
    // period of traffic its own figures instead of the rush's and the calculation's.
    bool InTableOf(const StudyRow& row) const;

    // The summary's columns, in the order every output gives them.
    static std::span<const Column> Summary();
    // Those of them that say what a scenario of `design` is: every input but the number of
    // cars that the design states.
    static std::vector<const Column*> ScenarioInputs(std::span<const Scenario> design);
};

}  // namespace elevator
