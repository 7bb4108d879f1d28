#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/LazyInstance.h"
#include "common/TripRecord.h"
#include "sim/OutputFile.h"

namespace elevator {

// "ElevatorOuput.dat" and the day's finished trips. The file is opened, and its header block
// with the number of cars written, on first use; the trips are kept in memory until Finish
// writes them and their summary after the header.
class ElevatorOutput {
  public:
    // A day brings about 400 employees and 110 customers.
    static constexpr std::size_t ExpectedTripsPerDay = 1024;

    static ElevatorOutput& GetInstance();
    static void ResetInstance();

    ElevatorOutput(const ElevatorOutput&) = delete;
    ElevatorOutput& operator=(const ElevatorOutput&) = delete;

    void AddTripRecord(const TripRecord& record);

    // Writes the trip block: the count, the column line, one line per trip in the order handed
    // in, then the summary. Called once, after the last frame; a file that is off or failed
    // gets nothing, and one whose name no longer leads to it then fails.
    void Finish();

    const std::vector<TripRecord>& GetTripRecords() const;

    std::optional<std::string> GetFailure() const;

  private:
    friend class LazyInstance<ElevatorOutput>;
    ElevatorOutput();

    void WriteSummary();
    void WriteSummaryLine(std::string_view label, double value, const char* unit = "");

    std::vector<TripRecord> tripRecords;
    OutputFile outputFile;
};

}  // namespace elevator
