#include "report/study/PlanSize.h"

#include <fmt/format.h>

#include <cmath>

#include "common/Scenario.h"
#include "report/study/CarCountStudy.h"
#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

// Measured on this machine (see the README): a day costs about 0.15 ms of processor time for each
// unit of CarCountStudy::ExpectedCost (0.05 to 0.66 ms over plans of 0 to 1,000 cars, 0 to
// 10,000 employees and 5 to 64 floors).
constexpr double SecondsPerCost = 0.00015;
// The share of a study's time that does not run side by side: 20 car counts of 100 days take
// 734 ms on one thread and 364, 186, 102 and 80 ms on 2, 4, 8 and 15, a share of about 4.5 %.
constexpr double SerialShare = 0.045;
// The report itself, its libraries and its threads' stacks.
constexpr double BytesOfTheProgram = 32e6;
// A cell's row, its running figures and its table line, its wait histogram included: 21 to 27 KB
// measured, for grids of 2,000 to 144,000 cells; and 200 bytes more for each floor of its
// building.
constexpr double BytesPerCell = 24e3;
constexpr double BytesPerFloor = 200.0;
// Its series, 122 lines of text while they are written: 14 to 21 KB measured.
constexpr double BytesPerCellSeries = 20e3;
// The waits of a cell's trips, kept for the percentile: each in 4 bytes, and 8 for each day,
// until counting them per tenth of a second takes less, at most that of waits as long as the
// day (see PooledWaits).
constexpr double BytesPerTrip = 4.0;
constexpr double BytesPerDayOfWaits = 8.0;

// The counts of the waits of a day as long as the program's, per tenth and per second.
double MostBytesOfWaits() {
    const Scenario day = DefaultScenario();
    const double seconds = static_cast<double>(day.dayEnd - day.dayStart);
    return seconds * 10.0 * 4.0 + seconds * 3.0 * 8.0;
}

// The customers a day brings, each of whom rides at most once, as the employees do.
double CustomersOfADay() {
    const Scenario day = DefaultScenario();
    return std::floor((day.customerWindowEnd - day.customerWindowStart) / day.customerInterval);
}

// A count as the message says it: whole up to a quadrillion, beyond that in powers of ten.
std::string Amount(double count) {
    return count < 1e15 ? fmt::format("{:.0f}", count) : fmt::format("{:.2g}", count);
}

std::string Duration(double seconds) {
    if (seconds < 1.5) {
        return "1 second";
    }
    if (seconds < 90.0) {
        return fmt::format("{:.0f} seconds", seconds);
    }
    if (seconds < 90.0 * 60.0) {
        return fmt::format("{:.0f} minutes", seconds / 60.0);
    }
    const double hours = seconds / 3600.0;
    return hours < 9.95 ? fmt::format("{:.2g} hours", hours) : Amount(std::round(hours)) + " hours";
}

std::string Memory(double bytes) {
    if (bytes < 1e9) {
        return fmt::format("{:.0f} MB", std::max(bytes / 1e6, 1.0));
    }
    return bytes < 10e9 ? fmt::format("{:.2g} GB", bytes / 1e9)
                        : Amount(std::round(bytes / 1e9)) + " GB";
}

}  // namespace

PlanSize::PlanSize(int days, unsigned runThreads, bool series)
    : daysPerCell(days), threads(std::max(runThreads, 1U)), withSeries(series) {}

void PlanSize::Add(double count, std::span<const std::int64_t> cars, double employees,
                   double floors) {
    const auto carCount = static_cast<double>(cars.size());
    double cost = 0.0;
    for (const std::int64_t each : cars) {
        cost += CarCountStudy::ExpectedCost(static_cast<double>(each), employees);
    }
    cases += count;
    cells += count * carCount;
    costOfADay += count * cost;
    const double trips = std::max(employees, 0.0) + CustomersOfADay();
    const auto days = static_cast<double>(daysPerCell);
    waitBytes +=
        count * carCount *
        std::min(trips * days * BytesPerTrip + days * BytesPerDayOfWaits, MostBytesOfWaits());
    floorsOfCells += count * carCount * floors;
    carCountsVary = carCountsVary || (carCounts && *carCounts != carCount);
    carCounts = carCount;
}

double PlanSize::Seconds() const {
    const double alone = costOfADay * static_cast<double>(daysPerCell) * SecondsPerCost;
    return alone * (SerialShare + (1.0 - SerialShare) / static_cast<double>(threads));
}

double PlanSize::Bytes() const {
    return BytesOfTheProgram + cells * (BytesPerCell + (withSeries ? BytesPerCellSeries : 0.0)) +
           floorsOfCells * BytesPerFloor + waitBytes;
}

bool PlanSize::BeyondTheLimits() const {
    return !(Bytes() <= MostBytes && Seconds() <= MostSeconds);
}

std::string PlanSize::Words() const {
    const std::string cellsWords =
        carCountsVary || !carCounts
            ? Amount(cells) + " car counts of " + Amount(cases) + " scenarios"
            : Amount(cases) + (cases == 1.0 ? " scenario" : " scenarios") + " at " +
                  Amount(*carCounts) + (*carCounts == 1.0 ? " car count" : " car counts");
    const bool tooLong = !(Seconds() <= MostSeconds);
    const bool tooLarge = !(Bytes() <= MostBytes);
    const std::string limits = tooLong && tooLarge
                                   ? Duration(MostSeconds) + " and " + Memory(MostBytes)
                               : tooLong ? Duration(MostSeconds)
                                         : Memory(MostBytes);
    return "the plan of " + Amount(Days()) + " days (" + cellsWords + ", " +
           ReportFormat::Count(daysPerCell, "day", "days") + " each) would take about " +
           Duration(Seconds()) + " on " + ReportFormat::Count(threads, "thread", "threads") +
           " and " + Memory(Bytes()) + " of memory, more than the " + limits + " a run may take";
}

}  // namespace elevator
