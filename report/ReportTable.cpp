/*
 * Writes the same rows in two forms, both with one decimal from Fixed. A missing figure is an
 * empty field in the CSV and "-" in the table, and a rush that did not clear reads "not cleared"
 * there. The CSV gives the clearing time as plain seconds, the table as a time of day. WriteTable
 * reads the rows twice, since the bars are scaled to the longest average wait.
 */
#include "report/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

namespace elevator {

namespace {

constexpr int BarWidth = 24;

// A stream of its own keeps the fixed format and precision from sticking to the caller's stream.
std::string Fixed(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

std::string Fixed(const std::optional<double>& value) { return value ? Fixed(*value) : ""; }

std::string Seconds(const std::optional<double>& value) {
    return value ? Fixed(*value) + " s" : "-";
}

// Fractions of a second are cut off: 34215.7 gives 09:30:15. The width holds for one output only,
// so it is set again before each part, while the fill character stays.
std::string ClockTime(const std::optional<double>& secondsSinceMidnight) {
    if (!secondsSinceMidnight) {
        return "not cleared";
    }
    const auto total = static_cast<std::int64_t>(*secondsSinceMidnight);
    std::ostringstream text;
    text << std::setfill('0') << std::setw(2) << total / 3600 << ':' << std::setw(2)
         << total / 60 % 60 << ':' << std::setw(2) << total % 60;
    return text.str();
}

}  // namespace

void ReportTable::WriteCsv(std::ostream& out, std::span<const StudyRow> rows) {
    out << CsvHeader << '\n';
    for (const StudyRow& row : rows) {
        out << row.cars << ',' << row.days << ',' << Fixed(row.trips) << ','
            << Fixed(row.averageWait) << ',' << Fixed(row.percentile95Wait) << ','
            << Fixed(row.longestWait) << ',' << Fixed(row.worstWindowAverageWait) << ','
            << Fixed(row.averageRide) << ',' << Fixed(row.averageTimeToDestination) << ','
            << Fixed(row.busiestWindowArrivals) << ',' << Fixed(row.rushCleared) << ','
            << Fixed(row.leftInSystem) << '\n';
    }
    out << std::flush;
}

void ReportTable::WriteTable(std::ostream& out, std::span<const StudyRow> rows) {
    double longestAverage = 0.0;
    for (const StudyRow& row : rows) {
        longestAverage = std::max(longestAverage, row.averageWait.value_or(0.0));
    }
    // These widths must match those in the row loop below, which also relies on the right
    // alignment set here.
    out << std::right << std::setw(5) << "Cars" << std::setw(8) << "Trips" << std::setw(11)
        << "Avg wait" << std::setw(11) << "95% wait" << std::setw(11) << "Max wait" << std::setw(12)
        << "Worst 5min" << std::setw(11) << "Avg ride" << std::setw(11) << "To dest"
        << std::setw(11) << "Peak 5min" << std::setw(13) << "Rush clear" << std::setw(7) << "Left"
        << "  Average wait\n";
    for (const StudyRow& row : rows) {
        // With no wait above zero in any row the share is 0, which avoids dividing by zero and
        // leaves the bars empty.
        const double share =
            longestAverage > 0.0 ? row.averageWait.value_or(0.0) / longestAverage : 0.0;
        // With a longest average of 40 s, a row of 25 s has a share of 0.625 and gets 15 marks.
        const auto bar = static_cast<std::size_t>(std::lround(share * BarWidth));
        out << std::setw(5) << row.cars << std::setw(8) << Fixed(row.trips) << std::setw(11)
            << Seconds(row.averageWait) << std::setw(11) << Seconds(row.percentile95Wait)
            << std::setw(11) << Seconds(row.longestWait) << std::setw(12)
            << Seconds(row.worstWindowAverageWait) << std::setw(11) << Seconds(row.averageRide)
            << std::setw(11) << Seconds(row.averageTimeToDestination) << std::setw(11)
            << Fixed(row.busiestWindowArrivals) << std::setw(13) << ClockTime(row.rushCleared)
            << std::setw(7) << Fixed(row.leftInSystem) << "  " << std::string(bar, '#') << '\n';
    }
    out << std::flush;
}

}  // namespace elevator
