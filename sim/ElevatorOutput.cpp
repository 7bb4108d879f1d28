/*
 * Keeps the day's finished trips in memory and writes them as one block after the last frame. The
 * constructor opens the file and writes the header, AddTripRecord only appends to the list, and
 * Finish writes the trips followed by the figures computed from that same list. The records stay
 * readable even when the file is off or has failed.
 */
#include "sim/ElevatorOutput.h"

#include <iomanip>
#include <string>

#include "building/Building.h"
#include "sim/DayNow.h"
#include "sim/Environment.h"
#include "statistics/TripStatistics.h"

namespace elevator {

ElevatorOutput& ElevatorOutput::GetInstance() { return LazyInstance<ElevatorOutput>::Get(); }

void ElevatorOutput::ResetInstance() { LazyInstance<ElevatorOutput>::Reset(); }

// Reads the output folder from the day's environment and the car count from the building, so both
// must be settled before the first GetInstance of a day.
ElevatorOutput::ElevatorOutput()
    : outputFile(DayNow::GetEnvironment().outputFolder, "ElevatorOuput.dat") {
    // Room for a whole day's trips, so that handing one in does not allocate mid-frame.
    tripRecords.reserve(ExpectedTripsPerDay);
    outputFile.WriteHeaderBlock();
    outputFile.Stream() << "Number of Elevators: " << Building::GetInstance().GetCarCount();
    outputFile.EndLine();
}

void ElevatorOutput::AddTripRecord(const TripRecord& record) { tripRecords.push_back(record); }

// When a write fails partway through, the stream goes bad and the remaining lines fall through
// without effect, so the loop needs no check of its own.
void ElevatorOutput::Finish() {
    if (!outputFile.IsWriting()) {
        return;
    }
    std::ostream& out = outputFile.Stream();
    out << "Trips: " << tripRecords.size();
    outputFile.EndLine();
    out << "Request Time,Board Time,Arrival Time,Origin Floor,Arrival Floor";
    outputFile.EndLine();
    // Three decimals: read back as single-precision numbers, they are the very times the
    // summary below is computed from. The summary's lines set their own precision.
    out << std::fixed << std::setprecision(3);
    // Fixed notation and the precision stay set on the stream, so setting them once before the
    // loop covers every trip. Each line is flushed as it ends.
    for (const TripRecord& trip : tripRecords) {
        out << trip.requestTime << ',' << trip.boardTime << ',' << trip.arrivalTime << ','
            << trip.originFloor << ',' << trip.arrivalFloor;
        outputFile.EndLine();
    }
    WriteSummary();
    outputFile.Finish();
}

// A day without trips gets a line of its own, and Compute is called only with at least one record.
void ElevatorOutput::WriteSummary() {
    if (tripRecords.empty()) {
        outputFile.Stream() << "No trips completed.";
        outputFile.EndLine();
        return;
    }
    const TripStatistics stats = TripStatistics::Compute(tripRecords);
    WriteSummaryLine("Average Wait: ", stats.averageWait);
    WriteSummaryLine("95th Percentile Wait: ", stats.percentile95Wait);
    WriteSummaryLine("Longest Wait: ", stats.longestWait);
    WriteSummaryLine("Waits Over " + std::to_string(TripStatistics::LongWaitSeconds) + " s: ",
                     stats.percentWaitsOverLongWait, "%");
    WriteSummaryLine(
        "Worst " + std::to_string(TripStatistics::WindowSeconds / 60) + "-Minute Average Wait: ",
        stats.worstWindowAverageWait);
    WriteSummaryLine("Average Ride: ", stats.averageRide);
    WriteSummaryLine("Longest Ride: ", stats.longestRide);
    WriteSummaryLine("Average Time To Destination: ", stats.averageTimeToDestination);
    WriteSummaryLine("Longest Time To Destination: ", stats.longestTimeToDestination);
}

// Sets one decimal itself because the trip lines left the stream at three: a value of 12.34 with
// the unit "%" comes out as "12.3%".
void ElevatorOutput::WriteSummaryLine(std::string_view label, double value, const char* unit) {
    outputFile.Stream() << label << std::fixed << std::setprecision(1) << value << unit;
    outputFile.EndLine();
}

const std::vector<TripRecord>& ElevatorOutput::GetTripRecords() const { return tripRecords; }

std::optional<std::string> ElevatorOutput::GetFailure() const { return outputFile.GetFailure(); }

}  // namespace elevator
