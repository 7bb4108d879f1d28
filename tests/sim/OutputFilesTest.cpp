/*
 * Checks the text a day leaves in its two output files, the event log and the elevator report,
 * byte for byte or line by line. The fixture points the simulation at a temporary folder; a test
 * then builds a building, sets the time with a frame, writes through the singletons and reads the
 * files back. The order matters, since the report's opening block states the number of cars and so
 * needs the building first. One test runs a whole headless day instead and compares the file with
 * the records held in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "building/Building.h"
#include "sim/ElevatorOutput.h"
#include "sim/EventLog.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "statistics/TripStatistics.h"
#include "support/Scenarios.h"
#include "support/TempFolder.h"
#include "support/Text.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

// Both files open each run's block with these three lines; the report adds its car count below
// them.
const std::string Header =
    "-----------------------\n"
    "Begin New Elevator Data\n"
    "-----------------------\n";

class OutputFilesTest : public WorldFixture {
  protected:
    // The base sets up the world before the folder is known, so Configure is called again with the
    // changed environment, before a test first uses either file.
    void SetUp() override {
        WorldFixture::SetUp();
        environment.outputFolder = folder.Path();
        Simulation::GetInstance().Configure(environment);
    }

    // Ends this day and starts the next in the same folder, as a second run would.
    void StartNextDay(std::int64_t cars) {
        StartDay(Seed);
        BuildBuilding(cars);
    }

    TempFolder folder;
};

TEST_F(OutputFilesTest, EachRunAppendsItsHeaderBlockAndLines) {
    BuildBuilding(3);
    RunFrameAt(26760.0F);
    EventLog::GetInstance().Write("first");
    EventLog::GetInstance().Write("second");
    // Called for its effect alone: asking for the instance is all this test does to get the
    // report's block written, here with 3 cars.
    ElevatorOutput::GetInstance();
    StartNextDay(0);
    RunFrameAt(26712.265625F);
    EventLog::GetInstance().Write("third");
    ElevatorOutput::GetInstance();

    // The second day's earlier time, 26712.3 after 26760, shows that blocks follow the order of
    // the runs and that the first run's text is kept.
    EXPECT_EQ(folder.Read("EventLog.dat"),
              Header + "26760 : first\n26760 : second\n" + Header + "26712.3 : third\n");
    EXPECT_EQ(folder.Read("ElevatorOuput.dat"),
              Header + "Number of Elevators: 3\n" + Header + "Number of Elevators: 0\n");
}

// A run cut off mid-line (a full disk, a kill) leaves a torn last line behind; the next run's
// block must not be glued onto it.
TEST_F(OutputFilesTest, EachBlockStartsOnALineOfItsOwn) {
    // `between` is what the next run must add before its header: nothing to an empty file or after
    // a finished line, one newline after the torn "28246.".
    const struct {
        const char* earlier;
        const char* between;
    } cases[] = {
        {"", ""},
        {"27840.775,28246.775,1,5\n", ""},
        {"27840.775,28246.", "\n"},
    };
    for (const auto& c : cases) {
        TempFolder caseFolder;
        for (const char* name : {"EventLog.dat", "ElevatorOuput.dat"}) {
            // The unnamed stream closes at the end of this statement, so the earlier text is on
            // disk before the day opens the file.
            std::ofstream(caseFolder.Path() / name) << c.earlier;
        }
        environment.outputFolder = caseFolder.Path();
        StartNextDay(2);
        RunFrameAt(26760.0F);
        EventLog::GetInstance().Write("x");
        ElevatorOutput::GetInstance();

        const std::string before = std::string(c.earlier) + c.between;
        EXPECT_EQ(caseFolder.Read("EventLog.dat"), before + Header + "26760 : x\n") << c.earlier;
        EXPECT_EQ(caseFolder.Read("ElevatorOuput.dat"),
                  before + Header + "Number of Elevators: 2\n")
            << c.earlier;
    }
}

TEST_F(OutputFilesTest, EventTimesUseTheDefaultFloatFormat) {
    // The default format keeps six significant digits and drops trailing zeros: 26712.265625 gives
    // 26712.3, and 26997.96875 rounds to 26998.0, printed as 26998.
    const struct {
        SimTime time;
        const char* stamp;
    } cases[] = {
        {26712.265625F, "26712.3 : x\n"},
        {26760.0F, "26760 : x\n"},
        {26997.96875F, "26998 : x\n"},
    };
    BuildBuilding(1);
    std::string expected = Header;
    for (const auto& c : cases) {
        RunFrameAt(c.time);
        EventLog::GetInstance().Write("x");
        expected += c.stamp;
    }
    EXPECT_EQ(folder.Read("EventLog.dat"), expected);
}

// Drops four lines, the three of Header and the car count, so the text must hold at least that
// many and come from a single run.
std::vector<std::string> LinesAfterHeader(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    lines.erase(lines.begin(), lines.begin() + 4);
    return lines;
}

TEST_F(OutputFilesTest, FinishWritesEveryTripAndItsSummary) {
    BuildBuilding(2);
    // The waits are 10.5, 80.5 and 9.625 s, a mean of 33.5, with one of three over 60 s. The first
    // two requests, 100 s apart, give the worst five minutes: (10.5 + 80.5) / 2 = 45.5. The rides
    // of 60, 19.5 and 50.5 s average 43.3.
    const TripRecord trips[] = {
        {27000.0F, 27010.5F, 27070.5F, 1, 5},
        {27100.0F, 27180.5F, 27200.0F, 1, 3},
        {28790.375F, 28800.0F, 28850.5F, 1, 2},
    };
    for (const TripRecord& trip : trips) {
        ElevatorOutput::GetInstance().AddTripRecord(trip);
    }
    ElevatorOutput::GetInstance().Finish();

    const std::vector<std::string> expected = {
        "Trips: 3",
        "Request Time,Board Time,Arrival Time,Origin Floor,Arrival Floor",
        "27000.000,27010.500,27070.500,1,5",
        "27100.000,27180.500,27200.000,1,3",
        "28790.375,28800.000,28850.500,1,2",
        "Average Wait: 33.5",
        "95th Percentile Wait: 80.5",
        "Longest Wait: 80.5",
        "Waits Over 60 s: 33.3%",
        "Worst 5-Minute Average Wait: 45.5",
        "Average Ride: 43.3",
        "Longest Ride: 60.0",
        "Average Time To Destination: 76.9",
        "Longest Time To Destination: 100.0",
    };
    EXPECT_EQ(LinesAfterHeader(folder.Read("ElevatorOuput.dat")), expected);
}

// The records carry three decimals, so that read back as single-precision times they are the
// very times the summary was computed from, and give back the same summary.
TEST_F(OutputFilesTest, TheRecordsGiveBackTheirOwnSummary) {
    TempFolder dayFolder;
    const DayResult result =
        HeadlessDay::Run(WithCars(2), 77, HeadlessDay::Options().WithFiles(dayFolder.Path()));
    ASSERT_EQ(result.status, 0);
    const std::vector<TripRecord>& inMemory = result.trips;
    const auto lines = LinesAfterHeader(dayFolder.Read("ElevatorOuput.dat"));
    ASSERT_GT(inMemory.size(), 400U);
    // Two lines, the trip count and the column titles, come before the records and nine summary
    // lines after them, so the average wait stands at index 2 + the number of trips.
    ASSERT_EQ(lines.size(), 2 + inMemory.size() + 9);
    std::vector<TripRecord> readBack;
    for (std::size_t line = 2; line < 2 + inMemory.size(); ++line) {
        const auto fields = Fields(lines[line], ',');
        ASSERT_EQ(fields.size(), 5U);
        // The point and three digits make four characters. Between 16384 and 32768 floats lie
        // 1/512 apart, so rounding to a thousandth moves a time by at most 0.0005, less than half
        // that gap, and stof returns the same float.
        EXPECT_EQ(fields[0].substr(fields[0].find('.')).size(), 4U) << lines[line];
        readBack.push_back({std::stof(fields[0]), std::stof(fields[1]), std::stof(fields[2]),
                            std::stoll(fields[3]), std::stoll(fields[4])});
    }
    EXPECT_EQ(readBack, inMemory);

    const TripStatistics stats = TripStatistics::Compute(readBack);
    std::ostringstream averageWait;
    averageWait << std::fixed << std::setprecision(1) << "Average Wait: " << stats.averageWait;
    EXPECT_EQ(lines[2 + inMemory.size()], averageWait.str());
}

// With no trips there is nothing to average: the count and column titles still appear, and one
// sentence replaces the nine summary lines.
TEST_F(OutputFilesTest, FinishWithoutTripsSaysSo) {
    BuildBuilding(1);
    ElevatorOutput::GetInstance().Finish();
    const std::vector<std::string> expected = {
        "Trips: 0",
        "Request Time,Board Time,Arrival Time,Origin Floor,Arrival Floor",
        "No trips completed.",
    };
    EXPECT_EQ(LinesAfterHeader(folder.Read("ElevatorOuput.dat")), expected);
}

TEST_F(OutputFilesTest, TripsAreKeptInTheOrderHandedIn) {
    BuildBuilding(1);
    const TripRecord first{1.0F, 2.0F, 3.0F, 1, 4};
    const TripRecord second{4.0F, 5.0F, 6.0F, 1, 2};
    ElevatorOutput::GetInstance().AddTripRecord(first);
    ElevatorOutput::GetInstance().AddTripRecord(second);
    // The records can be read without calling Finish, and the vectors compare both order and
    // values.
    EXPECT_EQ(ElevatorOutput::GetInstance().GetTripRecords(),
              (std::vector<TripRecord>{first, second}));
}

}  // namespace
}  // namespace elevator
