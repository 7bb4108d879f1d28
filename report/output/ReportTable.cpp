#include "report/output/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "report/output/ReportFormat.h"
#include "statistics/TripStatistics.h"

namespace elevator {

namespace {

static_assert(TripStatistics::WindowSeconds == 300, "the column names say five minutes");

std::string Seconds(const std::optional<double>& value) {
    return value ? ReportFormat::Fixed(*value) + " s" : "-";
}

// The bar of each row's average wait, the longest bar `width` long.
std::size_t BarLength(const StudyRow& row, std::span<const StudyRow> rows, std::size_t width) {
    double longestAverage = 0.0;
    for (const StudyRow& each : rows) {
        longestAverage = std::max(longestAverage, each.averageWait.value_or(0.0));
    }
    const double share =
        longestAverage > 0.0 ? row.averageWait.value_or(0.0) / longestAverage : 0.0;
    // Any wait at all shows: a short bar would otherwise round away.
    const auto length = static_cast<std::size_t>(std::lround(share * static_cast<double>(width)));
    return share > 0.0 ? std::max<std::size_t>(length, 1) : 0;
}

// The average wait and its spread: "  2359.3 ± 52.1  ", the signs of the rows one below another.
std::string WaitWithSpread(const StudyRow& row) {
    std::ostringstream text;
    text << std::setw(10) << ReportFormat::Fixed(row.averageWait, "-");
    if (row.averageWaitSpread) {
        text << " \u00b1 " << std::left << std::setw(7)
             << ReportFormat::Fixed(*row.averageWaitSpread);
    } else {
        text << std::string(10, ' ');
    }
    return text.str();
}

}  // namespace

std::string ReportTable::Title(const CarCountStudy::Plan& plan) {
    std::ostringstream title;
    title << plan.scenario.employees << " employees, " << plan.days
          << (plan.days == 1 ? " day" : " days") << " per car count from seed " << plan.firstSeed
          << ", " << plan.framesPerSecond << " frames/s";
    return title.str();
}

void ReportTable::WriteCsv(std::ostream& out, std::span<const StudyRow> rows) {
    const auto Fixed = [](const auto& value) { return ReportFormat::Fixed(value); };
    out << CsvHeader << '\n';
    for (const StudyRow& row : rows) {
        out << row.cars << ',' << row.days << ',' << row.employees << ',' << Fixed(row.trips) << ','
            << Fixed(row.averageWait) << ',' << Fixed(row.averageWaitSpread) << ','
            << Fixed(row.percentile95Wait) << ',' << Fixed(row.percentile95WaitSpread) << ','
            << Fixed(row.longestWait) << ',' << Fixed(row.worstWindowAverageWait) << ','
            << Fixed(row.averageRide) << ',' << Fixed(row.averageTimeToDestination) << ','
            << Fixed(row.averageTimeToDestinationSpread) << ',' << Fixed(row.busiestWindowArrivals)
            << ',' << Fixed(row.rushCleared) << ',' << Fixed(row.leftInSystem) << '\n';
    }
    out << std::flush;
}

void ReportTable::WriteTable(std::ostream& out, const CarCountStudy::Plan& plan,
                             std::span<const StudyRow> rows) {
    constexpr std::size_t BarWidth = 9;
    out << Title(plan)
        << "\nTimes in seconds; \u00b1 gives the 95 % confidence interval of the "
           "average wait.\n";
    out << std::right << std::setw(5) << "Cars" << std::setw(10) << "Avg wait"
        << std::string(10, ' ') << std::setw(10) << "95% wait" << std::setw(12) << "Worst 5min"
        << std::setw(10) << "To dest" << std::setw(12) << "Rush clear"
        << "  Wait\n";
    for (const StudyRow& row : rows) {
        out << std::setw(5) << row.cars << WaitWithSpread(row) << std::setw(10)
            << ReportFormat::Fixed(row.percentile95Wait, "-") << std::setw(12)
            << ReportFormat::Fixed(row.worstWindowAverageWait, "-") << std::setw(10)
            << ReportFormat::Fixed(row.averageTimeToDestination, "-") << std::setw(12)
            << ReportFormat::ClockTime(row.rushCleared, "-") << "  "
            << std::string(BarLength(row, rows, BarWidth), '#') << '\n';
    }
    out << std::flush;
}

void ReportTable::WriteWideTable(std::ostream& out, const CarCountStudy::Plan& plan,
                                 std::span<const StudyRow> rows) {
    constexpr std::size_t BarWidth = 24;
    out << Title(plan) << '\n';
    out << std::right << std::setw(5) << "Cars" << std::setw(8) << "Trips" << std::setw(11)
        << "Avg wait" << std::setw(11) << "95% wait" << std::setw(11) << "Max wait" << std::setw(12)
        << "Worst 5min" << std::setw(11) << "Avg ride" << std::setw(11) << "To dest"
        << std::setw(11) << "Peak 5min" << std::setw(13) << "Rush clear" << std::setw(7) << "Left"
        << "  Average wait\n";
    for (const StudyRow& row : rows) {
        out << std::setw(5) << row.cars << std::setw(8) << ReportFormat::Fixed(row.trips)
            << std::setw(11) << Seconds(row.averageWait) << std::setw(11)
            << Seconds(row.percentile95Wait) << std::setw(11) << Seconds(row.longestWait)
            << std::setw(12) << Seconds(row.worstWindowAverageWait) << std::setw(11)
            << Seconds(row.averageRide) << std::setw(11) << Seconds(row.averageTimeToDestination)
            << std::setw(11) << ReportFormat::Fixed(row.busiestWindowArrivals) << std::setw(13)
            << ReportFormat::ClockTime(row.rushCleared, "not cleared") << std::setw(7)
            << ReportFormat::Fixed(row.leftInSystem) << "  "
            << std::string(BarLength(row, rows, BarWidth), '#') << '\n';
    }
    out << std::flush;
}

}  // namespace elevator
