/*
 * Defines the columns of the report and how each turns a study row into a cell. Summary builds the
 * list once through MakeSummary; an entry pairs its names and widths with `take`, which draws a
 * figure from the row, with `words`, which says it as text, or with both. Csv, CsvSpread, Text and
 * PageText make the cells and consult Applies on whether the row has such a figure, while
 * StatedFor, InCsv, InTableOf and ScenarioInputs choose the columns. A missing figure travels as
 * an empty optional until it is formatted, and there becomes a blank, a dash or the column's own
 * word.
 */
#include "report/output/Column.h"

#include <optional>
#include <vector>

#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

using Unit = Column::Unit;
using Part = Column::Part;
using Take = std::function<StudyRow::Averaged(const StudyRow&)>;

// Reads a figure with its mean and its 95 % half-width together, so one function serves both the
// value and the spread.
Take Figure(DayFigure figure) {
    return [figure](const StudyRow& row) { return row[figure]; };
}

// Wraps a number that has no interval. The half-width stays empty, so CsvSpread gives a blank and
// PageText adds no plus-minus part.
Take Value(std::function<std::optional<double>(const StudyRow&)> value) {
    return [value = std::move(value)](const StudyRow& row) {
        return StudyRow::Averaged{value(row), std::nullopt};
    };
}

// A figure in % of the employees, its interval too.
Take OfEmployees(Take people) {
    return [people = std::move(people)](const StudyRow& row) {
        const StudyRow::Averaged count = people(row);
        // Without employees there is nothing to take a share of, and the division below would be
        // by zero.
        if (!count.mean || row.scenario.employees <= 0) {
            return StudyRow::Averaged{};
        }
        // The half-width is scaled by the same factor as the mean: with 500 employees, 60 people
        // give 12 % and a half-width of 5 people gives 1 %. The lambda holds the row by reference
        // and is used only within this call.
        const auto percent = [&row](double value) {
            return 100.0 * value / static_cast<double>(row.scenario.employees);
        };
        return StudyRow::Averaged{
            percent(*count.mean),
            count.halfWidth95 ? std::optional(percent(*count.halfWidth95)) : std::nullopt};
    };
}

// Returns an optional so that it can stand in a conditional beside std::nullopt. Columns of flags
// set decimals to 0, so the CSV has a whole number.
std::optional<double> Flag(bool set) { return set ? 1.0 : 0.0; }

// Tests the mean, so a fraction above zero is enough. A row without the figure counts as having
// nobody left.
bool AnyoneLeft(const StudyRow& row) {
    return row.Mean(DayFigure::LeftInSystem).value_or(0.0) > 0.0;
}

// Where a row has no rush to clear, its cell stays blank rather than saying it never cleared.
std::string RushClearedWords(const StudyRow& row) {
    if (row.scenario.employees <= 0) {
        return "";
    }
    // The fallback must stay the same text as the rush_cleared column's `missing`, since Text
    // compares the two to shorten the cell to a dash.
    return ReportFormat::ClockTime(row.Mean(DayFigure::RushCleared), "not cleared");
}

// The share of those who needed a ride that had one, marked when anyone was left.
std::string ServedWords(const StudyRow& row) {
    // A space stands where the star would, so a marked and an unmarked cell with the same figure
    // are equally long.
    const auto served = row.Mean(DayFigure::ServedPercent);
    return (served ? ReportFormat::Fixed(*served) : std::string("-")) +
           (AnyoneLeft(row) ? "*" : " ");
}

// An input stated as a number in every output (see Axis::alwaysStated), laid out as `column`
// has it.
Column AxisColumn(const Axis& axis, Column column) {
    // These fields are set over whatever the caller gave, so a caller chooses just the layout:
    // heading, widths and whether the column is on the page.
    column.csvName = axis.CsvName();
    column.pageHeading = axis.heading;
    // The address is kept here and the reference in the lambda below. The columns live in
    // Summary's static list, so the axis must live as long as that list and not be a temporary.
    column.axis = &axis;
    column.part = Part::Key;
    column.decimals = 0;
    column.take = Value([&axis](const StudyRow& row) {
        return std::optional<double>(axis.get(row.scenario, row.framesPerSecond));
    });
    return column;
}

// Three answers: "yes", "no", and a dash where the row was not judged.
std::string MeetsWords(const std::optional<bool>& meets) {
    return meets ? (*meets ? "yes" : "no") : "-";
}

// Whether the row's verdict on its criteria is decided at 95 %; none where it is not judged.
std::optional<bool> Decided(const StudyRow& row) {
    return row.meets ? std::optional<bool>(row.meets->allDecided) : std::nullopt;
}

// The same answer as Decided in numbers for the CSV: 1, 0, or nothing where the row was not
// judged.
std::optional<double> DecidedFlag(const StudyRow& row) {
    const auto decided = Decided(row);
    return decided ? Flag(*decided) : std::nullopt;
}

// A period's own figures, on the up-peak's rows its rush's, after every other column so that
// each of those stands where it stood in a study without periods; and whether each car count
// meets the criteria of every period judged of its building.
template <typename Add>
void AddPeriodColumns(const Add& add) {
    // Each period column carries this axis in statedWith, so StatedFor leaves them all out of a
    // design that does not state its traffic. The lambdas below copy `meets`, as they outlive this
    // call.
    const Axis* traffic = &Axis::Traffic();
    const auto meets = [](const StudyRow& row) -> std::optional<bool> {
        return row.meets ? std::optional<bool>(row.meets->All()) : std::nullopt;
    };
    // Reads the same DayFigure as rush_average_wait. On a row with a period the rush column does
    // not apply and this one speaks. On a row without one InTableOf keeps this column out of the
    // table, though the CSV can fill both.
    add({.csvName = "period_average_wait",
         .spreadCsvName = "period_average_wait_ci95",
         .heading = "Peak wait",
         .pageHeading = "Average wait",
         .part = Part::Period,
         .unit = Unit::Seconds,
         .statedWith = traffic,
         .figure = DayFigure::RushAverageWait,
         .wideWidth = 11});
    add({.csvName = "period_average_time_to_destination",
         .spreadCsvName = "period_average_time_to_destination_ci95",
         .heading = "Peak dest",
         .pageHeading = "Time to destination",
         .part = Part::Period,
         .unit = Unit::Seconds,
         .statedWith = traffic,
         .figure = DayFigure::RushAverageTimeToDestination,
         .narrowWidth = 9,
         .wideWidth = 11});
    add({.csvName = "period_waits_over_60s_percent",
         .spreadCsvName = "period_waits_over_60s_percent_ci95",
         .heading = "Over 60s",
         .pageHeading = "Waits over 60 s",
         .part = Part::Period,
         .unit = Unit::Percent,
         .statedWith = traffic,
         .figure = DayFigure::RushWaitsOverAMinutePercent,
         .wideWidth = 10});
    // The row itself is asked for the figure, so `take` is given here instead of a DayFigure for
    // `add` to wrap.
    add({.csvName = "period_handling_5min",
         .spreadCsvName = "period_handling_5min_ci95",
         .heading = "Handled",
         .pageHeading = "Busiest 5 min delivered",
         .part = Part::Period,
         .unit = Unit::People,
         .statedWith = traffic,
         .take = [](const StudyRow& row) { return row.HandlingFigure(); },
         .wideWidth = 9});
    // The same figure as the column before, as a share of the employees. Both have the same page
    // heading and are told apart by the unit that PageHeading adds.
    add({.csvName = "period_handling_5min_percent",
         .spreadCsvName = "period_handling_5min_percent_ci95",
         .heading = "Handled %",
         .pageHeading = "Busiest 5 min delivered",
         .part = Part::Period,
         .unit = Unit::Percent,
         .statedWith = traffic,
         .take = OfEmployees([](const StudyRow& row) { return row.HandlingFigure(); }),
         .narrowWidth = 10,
         .wideWidth = 10});
    add({.csvName = "period_demand_5min",
         .spreadCsvName = "period_demand_5min_ci95",
         .heading = "Demand",
         .pageHeading = "Busiest 5 min arrivals",
         .part = Part::Period,
         .unit = Unit::People,
         .statedWith = traffic,
         .figure = DayFigure::BusiestFiveMinutesArrivals,
         .wideWidth = 8});
    // Naming the DayFigure in `figure` alone would give people, not percent, so it is wrapped by
    // hand.
    add({.csvName = "period_demand_5min_percent",
         .spreadCsvName = "period_demand_5min_percent_ci95",
         .heading = "Demand %",
         .pageHeading = "Busiest 5 min arrivals",
         .part = Part::Period,
         .unit = Unit::Percent,
         .statedWith = traffic,
         .take = OfEmployees(Figure(DayFigure::BusiestFiveMinutesArrivals)),
         .wideWidth = 9});
    // Both `take` and `words` are set: Csv prefers `take` and writes 1 or 0, while Text and
    // PageText prefer `words` and write yes, no or a dash.
    add({.csvName = "period_meets_criteria",
         .heading = "Meets",
         .pageHeading = "Meets its criteria",
         .part = Part::Period,
         .decimals = 0,
         .statedWith = traffic,
         .take = Value([meets](const StudyRow& row) -> std::optional<double> {
             // A row that was not judged gives no value, so its CSV cell is blank and cannot be
             // read as a failure.
             const auto met = meets(row);
             return met ? Flag(*met) : std::nullopt;
         }),
         .words = [meets](const StudyRow& row) { return MeetsWords(meets(row)); },
         .narrowWidth = 6,
         .wideWidth = 6});
    add({.csvName = "period_decided",
         .heading = "Decided",
         .pageHeading = "Decided at 95 %",
         .part = Part::Period,
         .decimals = 0,
         .statedWith = traffic,
         .take = Value(DecidedFlag),
         .words = [](const StudyRow& row) { return MeetsWords(Decided(row)); },
         .wideWidth = 8});
    // It has no table heading and is kept off the page. It is blank where the row carries no
    // verdict over its periods.
    add({.csvName = "meets_every_period",
         .part = Part::Period,
         .decimals = 0,
         .statedWith = traffic,
         .take = Value([](const StudyRow& row) -> std::optional<double> {
             return row.meetsEveryPeriod ? Flag(*row.meetsEveryPeriod) : std::nullopt;
         }),
         .onPage = false});
}

// The order of the calls to `add` is the order of the columns, so a column put in the middle moves
// all those after it.
std::vector<Column> MakeSummary() {
    std::vector<Column> columns;
    const auto add = [&columns](Column column) {
        // Lets an entry name just a DayFigure. A `take` given by hand wins, and an entry with
        // words alone keeps an empty `take`, which is how Csv knows to write the words.
        if (column.figure && !column.take) {
            column.take = Figure(*column.figure);
        }
        columns.push_back(std::move(column));
    };
    // The scenario in words, exactly as given: a floor time of 7.25 s is not rounded.
    for (const Axis& axis : Axis::Axes()) {
        // Axes that are always stated are numbers, not words, and are added through AxisColumn
        // instead.
        if (!axis.alwaysStated) {
            // Designated fields must come in the order in which Column declares them, here and in
            // every entry below; those left out keep their defaults. There is no `take`, so the
            // CSV gets the words as well.
            add({.csvName = axis.CsvName(),
                 .pageHeading = axis.heading,
                 .part = Part::Scenario,
                 .unit = axis.unit,
                 .axis = &axis,
                 .words = [&axis](const StudyRow& row) {
                     return axis.cellText(row.scenario, row.framesPerSecond);
                 }});
        }
    }
    // ScenarioInputs recognises this column by the address of its axis, so it must be built from
    // Axis::Cars() itself.
    add(AxisColumn(Axis::Cars(), {.heading = "Cars", .narrowWidth = 5, .wideWidth = 5}));
    add({.csvName = "days",
         .heading = "Days",
         .pageHeading = "Days",
         .part = Part::Key,
         .decimals = 0,
         .take = Value([](const StudyRow& row) { return std::optional<double>(row.days); })});
    add({.csvName = "days_run",
         .part = Part::Key,
         .decimals = 0,
         .take = Value([](const StudyRow& row) { return std::optional<double>(row.daysRun); }),
         .onPage = false});
    // The name must be that of an existing axis, as the result of Find is dereferenced at once.
    // Renaming the axis means changing it here too.
    add(AxisColumn(*Axis::Find("employees"), {.onPage = false}));
    add({.csvName = "employees_came",
         .part = Part::Key,
         .figure = DayFigure::EmployeesCame,
         .onPage = false});
    // 1 when the row covers fewer days than were asked for, such as 7 of 10, and 0 when it covers
    // them all.
    add({.csvName = "stopped",
         .part = Part::Key,
         .decimals = 0,
         .take = Value([](const StudyRow& row) { return Flag(row.days < row.daysAsked); }),
         .onPage = false});
    add({.csvName = "trips",
         .heading = "Trips",
         .pageHeading = "Trips",
         .figure = DayFigure::Trips,
         .wideWidth = 8});
    add({.csvName = "average_wait",
         .spreadCsvName = "average_wait_ci95",
         .heading = "Avg wait",
         .pageHeading = "Average wait",
         .unit = Unit::Seconds,
         .figure = DayFigure::AverageWait,
         .narrowWidth = 10,
         .wideWidth = 11,
         .narrowSpread = true});
    add({.csvName = "p95_wait",
         .spreadCsvName = "p95_wait_ci95",
         .heading = "95% wait",
         .pageHeading = "95 % wait",
         .unit = Unit::Seconds,
         .figure = DayFigure::Percentile95Wait,
         .narrowWidth = 10,
         .wideWidth = 11});
    add({.csvName = "longest_wait",
         .heading = "Max wait",
         .pageHeading = "Longest wait",
         .unit = Unit::Seconds,
         .figure = DayFigure::LongestWait,
         .wideWidth = 11});
    add({.csvName = "worst_5min_wait",
         .heading = "Worst 5min",
         .pageHeading = "Worst 5 min",
         .unit = Unit::Seconds,
         .figure = DayFigure::WorstWindowWait,
         .wideWidth = 12});
    add({.csvName = "average_ride",
         .heading = "Avg ride",
         .pageHeading = "Average ride",
         .unit = Unit::Seconds,
         .figure = DayFigure::AverageRide,
         .wideWidth = 11});
    add({.csvName = "average_time_to_destination",
         .spreadCsvName = "average_time_to_destination_ci95",
         .heading = "To dest",
         .pageHeading = "To destination",
         .unit = Unit::Seconds,
         .figure = DayFigure::AverageTimeToDestination,
         .wideWidth = 11});
    // The CSV gets the plain number from `figure`, blank when there is none; the tables and the
    // page get a clock time from `words`. `missing` repeats the fallback in RushClearedWords so
    // that a narrow table can put a dash for it.
    add({.csvName = "rush_cleared",
         .heading = "Rush clear",
         .pageHeading = "Rush cleared",
         .part = Part::Rush,
         .unit = Unit::TimeOfDay,
         .figure = DayFigure::RushCleared,
         .words = RushClearedWords,
         .narrowWidth = 11,
         .wideWidth = 12,
         .missing = "not cleared"});
    add({.csvName = "left_in_system",
         .heading = "Left",
         .pageHeading = "Left",
         .unit = Unit::People,
         .figure = DayFigure::LeftInSystem,
         .wideWidth = 9});
    add({.csvName = "rush_average_wait",
         .spreadCsvName = "rush_average_wait_ci95",
         .heading = "Rush wait",
         .pageHeading = "Average wait",
         .part = Part::Rush,
         .unit = Unit::Seconds,
         .figure = DayFigure::RushAverageWait,
         .narrowWidth = 10,
         .wideWidth = 11});
    add({.csvName = "awt_estimate_s",
         .heading = "AWT est.",
         .pageHeading = "Design practice's estimate (AWT)",
         .part = Part::Rush,
         .unit = Unit::Seconds,
         .take = Value([](const StudyRow& row) {
             // Empty in two cases: the row has no calculation at the design load, or that
             // calculation yields no estimate.
             return row.designUpPeak ? row.designUpPeak->AverageWaitEstimate() : std::nullopt;
         }),
         .wideWidth = 10});
    add({.csvName = "rush_average_time_to_destination",
         .spreadCsvName = "rush_average_time_to_destination_ci95",
         .heading = "Rush dest",
         .pageHeading = "Time to destination",
         .part = Part::Rush,
         .unit = Unit::Seconds,
         .figure = DayFigure::RushAverageTimeToDestination,
         .narrowWidth = 10,
         .wideWidth = 11});
    add({.csvName = "rush_waits_over_60s_percent",
         .heading = "Rush >60s",
         .pageHeading = "Waits over 60 s",
         .part = Part::Rush,
         .unit = Unit::Percent,
         .figure = DayFigure::RushWaitsOverAMinutePercent,
         .wideWidth = 10});
    add({.csvName = "served_percent",
         .heading = "Served",
         .pageHeading = "Served",
         .unit = Unit::Percent,
         .figure = DayFigure::ServedPercent,
         .words = ServedWords,
         .narrowWidth = 8,
         .wideWidth = 8});
    // Says in the CSV what the star in the served column says in the tables, where served_percent
    // is a bare number.
    add({.csvName = "anyone_left",
         .part = Part::Key,
         .decimals = 0,
         .take = Value([](const StudyRow& row) { return Flag(AnyoneLeft(row)); }),
         .onPage = false});
    add({.csvName = "rtt_s",
         .heading = "RTT",
         .pageHeading = "Round trip",
         .part = Part::Calculation,
         .unit = Unit::Seconds,
         .take = Value([](const StudyRow& row) {
             // The plain number is wrapped by hand because both branches of the conditional need
             // one type, and std::nullopt alone has no value type.
             return row.upPeak ? std::optional<double>(row.upPeak->roundTripSeconds) : std::nullopt;
         }),
         .wideWidth = 8});
    add({.csvName = "interval_s",
         .heading = "Interval",
         .pageHeading = "Interval",
         .part = Part::Calculation,
         .unit = Unit::Seconds,
         .take = Value([](const StudyRow& row) {
             return row.upPeak ? std::optional<double>(row.upPeak->intervalSeconds) : std::nullopt;
         }),
         .wideWidth = 9});
    add({.csvName = "hc5_people",
         .heading = "HC5",
         .pageHeading = "HC5",
         .part = Part::Calculation,
         .unit = Unit::People,
         .take = Value([](const StudyRow& row) {
             return row.upPeak ? std::optional<double>(row.upPeak->fiveMinuteCapacity)
                               : std::nullopt;
         }),
         .wideWidth = 7});
    add({.csvName = "hc5_percent",
         .heading = "HC5 %",
         .pageHeading = "HC5",
         .part = Part::Calculation,
         .unit = Unit::Percent,
         .take = Value([](const StudyRow& row) {
             // Already an optional, so it is passed on unwrapped: it can be empty even where the
             // round trip was calculated.
             return row.upPeak ? row.upPeak->fiveMinuteCapacityPercent : std::nullopt;
         }),
         .wideWidth = 7});
    // Reads designUpPeak where hc5_people reads upPeak. Either calculation can be absent without
    // the other's columns going blank.
    add({.csvName = "hc5_design_load_people",
         .heading = "Load HC5",
         .pageHeading = "HC5 at the design load",
         .part = Part::Calculation,
         .unit = Unit::People,
         .take = Value([](const StudyRow& row) {
             return row.designUpPeak ? std::optional<double>(row.designUpPeak->fiveMinuteCapacity)
                                     : std::nullopt;
         }),
         .wideWidth = 9});
    add({.csvName = "hc5_design_load_percent",
         .heading = "Load HC5%",
         .pageHeading = "HC5 at the design load",
         .part = Part::Calculation,
         .unit = Unit::Percent,
         .take = Value([](const StudyRow& row) {
             return row.designUpPeak ? row.designUpPeak->fiveMinuteCapacityPercent : std::nullopt;
         }),
         .wideWidth = 10});
    // A figure of the simulated days, not of the calculation. Its part sets it among the
    // calculated columns, and so it is blank on a row with a period, as they are.
    add({.csvName = "sustained_5min",
         .heading = "Sustained",
         .pageHeading = "Sustained 5 min",
         .part = Part::Calculation,
         .unit = Unit::People,
         .figure = DayFigure::SustainedFiveMinutes,
         .wideWidth = 10});
    add({.csvName = "rush_car_load",
         .heading = "Car load",
         .pageHeading = "Rush's car load",
         .part = Part::Calculation,
         .unit = Unit::People,
         .figure = DayFigure::RushCarLoad,
         .wideWidth = 9});
    add({.csvName = "demand_5min",
         .heading = "Demand",
         .pageHeading = "Busiest 5 min",
         .part = Part::Calculation,
         .unit = Unit::People,
         .figure = DayFigure::BusiestFiveMinutesArrivals,
         .wideWidth = 8});
    add({.csvName = "demand_5min_percent",
         .heading = "Demand %",
         .pageHeading = "Busiest 5 min",
         .part = Part::Calculation,
         .unit = Unit::Percent,
         .take = OfEmployees(Figure(DayFigure::BusiestFiveMinutesArrivals)),
         .wideWidth = 9});
    add({.csvName = "expected_demand_5min",
         .heading = "Expected",
         .pageHeading = "Expected busiest 5 min",
         .part = Part::Calculation,
         .unit = Unit::People,
         .take = Value([](const StudyRow& row) { return row.expectedDemand; }),
         .wideWidth = 9});
    // OfEmployees takes any such function, so a value without an interval works too: 45 people
    // expected of 300 employees give 15 %.
    add({.csvName = "expected_demand_5min_percent",
         .heading = "Expected%",
         .pageHeading = "Expected busiest 5 min",
         .part = Part::Calculation,
         .unit = Unit::Percent,
         .take = OfEmployees(Value([](const StudyRow& row) { return row.expectedDemand; })),
         .wideWidth = 10});
    add({.csvName = "meets_criteria",
         .heading = "Meets",
         .pageHeading = "Meets the criteria",
         .part = Part::Rush,
         .decimals = 0,
         .take = Value(
             [](const StudyRow& row) { return row.meets ? Flag(row.meets->All()) : std::nullopt; }),
         .words =
             [](const StudyRow& row) {
                 return MeetsWords(row.meets ? std::optional<bool>(row.meets->All())
                                             : std::nullopt);
             },
         .wideWidth = 6});
    add({.csvName = "decided",
         .heading = "Decided",
         .pageHeading = "Decided at 95 %",
         .part = Part::Rush,
         .decimals = 0,
         .take = Value(DecidedFlag),
         .words = [](const StudyRow& row) { return MeetsWords(Decided(row)); },
         .wideWidth = 8});
    // Not wrapped in Value, because the comparison brings an interval that the spread column
    // needs. A row that holds no comparison with the next car gives an empty figure.
    add({.csvName = "wait_saved_by_next_car",
         .spreadCsvName = "wait_saved_by_next_car_ci95",
         .heading = "Next car",
         .pageHeading = "One more car saves",
         .part = Part::Rush,
         .unit = Unit::Seconds,
         .take =
             [](const StudyRow& row) {
                 const Comparison* next = row.Compared(Comparison::Kind::NextCar);
                 return next ? (*next)[DayFigure::RushAverageWait] : StudyRow::Averaged{};
             },
         .wideWidth = 10});
    AddPeriodColumns(add);
    return columns;
}

}  // namespace

// A blank means either that the column does not apply to the row or that the row has no such
// figure. No unit is written with the number.
std::string Column::Csv(const StudyRow& row) const {
    if (!Applies(row)) {
        return "";
    }
    // Only a column without `take` comes here, so it must have `words`: calling an empty
    // std::function throws. The text goes through CsvField because it may hold characters that
    // matter to a CSV.
    if (!take) {
        return ReportFormat::CsvField(words(row));
    }
    return ReportFormat::Fixed(take(row).mean, "", decimals);
}

// Blank for a column of words and for a figure without an interval. It does not look at
// spreadCsvName, so the caller decides which columns have a spread at all.
std::string Column::CsvSpread(const StudyRow& row) const {
    if (!take || !Applies(row)) {
        return "";
    }
    return ReportFormat::Fixed(take(row).halfWidth95, "", decimals);
}

std::string Column::Text(const StudyRow& row, bool wide) const {
    // Without employees there is no rush, and no rush figure.
    if ((part == Part::Rush && row.scenario.employees <= 0) || !Applies(row)) {
        return "";
    }
    if (words) {
        const std::string said = words(row);
        // A narrow cell has no room for the column's word for a missing figure, so "not cleared"
        // becomes a dash there and stays in full when wide.
        return !wide && said == missing ? "-" : said;
    }
    // With no words to say, the column must have a `take`.
    const std::optional<double> value = take(row).mean;
    if (!value) {
        return wide ? missing : "-";
    }
    if (unit == Unit::TimeOfDay) {
        return ReportFormat::ClockTime(value, "");
    }
    const std::string number = ReportFormat::Fixed(*value, decimals);
    // Only seconds carry their unit in the cell, and only when wide: 23.4 becomes "23.4 s" there
    // and stays "23.4" when narrow.
    return wide && unit == Unit::Seconds ? number + " s" : number;
}

// Unlike Text, it writes the word for a missing figure in full, leaves the unit to PageHeading and
// adds the interval.
std::string Column::PageText(const StudyRow& row) const {
    if ((part == Part::Rush && row.scenario.employees <= 0) || !Applies(row)) {
        return "";
    }
    // Words win over the figure, so such a column shows no interval even if it has one.
    if (words) {
        return words(row);
    }
    const StudyRow::Averaged value = take(row);
    if (!value.mean) {
        return missing;
    }
    if (unit == Unit::TimeOfDay) {
        return ReportFormat::ClockTime(value.mean, "");
    }
    std::string text = ReportFormat::Fixed(*value.mean, decimals);
    // Both are needed: a column that names a spread and a row that has one. A mean of 12.3 with a
    // half-width of 0.8 then reads 12.3, the plus-minus sign and 0.8.
    if (!spreadCsvName.empty() && value.halfWidth95) {
        text += " \u00b1 " + ReportFormat::Fixed(*value.halfWidth95, decimals);
    }
    return text;
}

// The unit stands here because the page's cells hold bare numbers. It also tells apart columns
// that share a heading, such as HC5 in people and in percent. A time of day needs none.
std::string Column::PageHeading() const {
    switch (unit) {
        case Unit::Seconds:
            return pageHeading + " (s)";
        case Unit::People:
            return pageHeading + " (people)";
        case Unit::Percent:
            return pageHeading + " (%)";
        default:
            return pageHeading;
    }
}

// Two conditions, each met when its pointer is null: the input the column shows must be stated for
// the design, and so must the one it depends on.
bool Column::StatedFor(std::span<const Scenario> design) const {
    return (axis == nullptr || axis->StatedFor(design)) &&
           (statedWith == nullptr || statedWith->StatedFor(design));
}

// withScenario governs just the inputs in words. Cars and employees are keys, so they do not
// depend on it.
bool Column::InCsv(bool withScenario, std::span<const Scenario> design) const {
    return (part != Part::Scenario || withScenario) && StatedFor(design);
}

// A row without a period takes every column. On a row with one, the rush and the calculation do
// not apply, and the period's own columns carry its figures.
bool Column::Applies(const StudyRow& row) const {
    return !row.scenario.period || (part != Part::Rush && part != Part::Calculation);
}

// Keeps a table from giving the same figure twice: a row with a period drops the rush and
// calculation columns, a row without one drops the period columns.
bool Column::InTableOf(const StudyRow& row) const {
    return row.scenario.period ? Applies(row) : part != Part::Period;
}

// The pointers lead into Summary's static list, which does not change once built, so a caller may
// keep them. The car count is left out, while employees is included because AxisColumn sets its
// axis.
std::vector<const Column*> Column::ScenarioInputs(std::span<const Scenario> design) {
    std::vector<const Column*> inputs;
    for (const Column& column : Summary()) {
        if (column.axis != nullptr && column.axis != &Axis::Cars() && column.StatedFor(design)) {
            inputs.push_back(&column);
        }
    }
    return inputs;
}

std::span<const Column> Column::Summary() {
    // Built on the first call and kept until the program ends. The language makes this safe for
    // threads calling at once, and the span stays valid between calls.
    static const std::vector<Column> columns = MakeSummary();
    return columns;
}

}  // namespace elevator
