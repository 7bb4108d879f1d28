#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/cli/ReportOptions.h"

namespace elevator {
namespace {

ParsedReportOptions Parse(std::vector<std::string_view> arguments) {
    return ReportOptions::Parse(arguments);
}

TEST(ReportOptionsTest, DefaultsSweepOneToEightCarsOverTenDays) {
    const auto parsed = Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->cars, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(parsed.options->days, 10);
    EXPECT_EQ(parsed.options->seed, 1U);
    EXPECT_EQ(parsed.options->framesPerSecond, 60);
    EXPECT_FALSE(parsed.options->csv);
    EXPECT_FALSE(parsed.options->wide);
    EXPECT_EQ(parsed.options->employees, (std::vector<std::int64_t>{400}));
    // One scenario, the program's own day.
    const std::vector<Scenario> scenarios = parsed.options->Scenarios();
    ASSERT_EQ(scenarios.size(), 1U);
    const Scenario& day = scenarios.front();
    const Scenario program = DefaultScenario();
    EXPECT_EQ(day.carCapacity, program.carCapacity);
    EXPECT_EQ(day.floorTravelTime, program.floorTravelTime);
    EXPECT_EQ(day.doorTime, program.doorTime);
    EXPECT_EQ(day.transferTime, program.transferTime);
    EXPECT_EQ(day.rush, program.rush);
    EXPECT_FALSE(parsed.options->replay);
    EXPECT_GE(parsed.options->jobs, 1U);
    EXPECT_FALSE(parsed.options->seriesFile);
    EXPECT_FALSE(parsed.options->htmlFile);
}

TEST(ReportOptionsTest, ReadsListsRangesAndBothValueForms) {
    const auto parsed =
        Parse({"--cars", "1-3,6,2", "--days=4", "--seed", "4294967295", "--fps=2", "--csv"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->cars, (std::vector<std::int64_t>{1, 2, 3, 6}));
    EXPECT_EQ(parsed.options->days, 4);
    EXPECT_EQ(parsed.options->seed, 4294967295U);
    EXPECT_EQ(parsed.options->framesPerSecond, 2);
    EXPECT_TRUE(parsed.options->csv);
    EXPECT_TRUE(Parse({"--help"}).options->help);
    // Car counts in any order and with repeats come out ascending, each once.
    for (const auto& [list, cars] :
         std::vector<std::pair<std::string_view, std::vector<std::int64_t>>>{
             {"6,5,4", {4, 5, 6}},
             {"10,8,12", {8, 10, 12}},
             {"8,1-7", {1, 2, 3, 4, 5, 6, 7, 8}},
             {"3,3", {3}},
             {"4-6,5,1", {1, 4, 5, 6}}}) {
        EXPECT_EQ(Parse({"--cars", list}).options->cars, cars) << list;
    }
    const auto targets = Parse(
        {"--target-wait", "30", "--target-time-to-destination=120.5", "--target-handling", "15"});
    ASSERT_TRUE(targets.options) << targets.error;
    EXPECT_EQ(targets.options->criteria.averageWait, 30.0);
    EXPECT_EQ(targets.options->criteria.timeToDestination, 120.5);
    EXPECT_EQ(targets.options->criteria.handlingPercent, 15.0);
    // Given twice, the last counts.
    EXPECT_EQ(Parse({"--days", "2", "--days=5"}).options->days, 5);

    const auto planner = Parse(
        {"--employees=1200", "--jobs", "3", "--wide", "--series", "day.csv", "--html=report.html"});
    ASSERT_TRUE(planner.options) << planner.error;
    EXPECT_EQ(planner.options->employees, (std::vector<std::int64_t>{1200}));
    EXPECT_EQ(planner.options->jobs, 3U);
    EXPECT_TRUE(planner.options->wide);
    EXPECT_EQ(planner.options->seriesFile, "day.csv");
    EXPECT_EQ(planner.options->htmlFile, "report.html");
}

// The car and the crowd: each list a dimension of the design grid, every combination run, the
// capacities outermost and the populations innermost.
TEST(ReportOptionsTest, ReadsTheCarAndTheCrowdAsADesignGrid) {
    const auto parsed =
        Parse({"--capacity", "16,8-10", "--floor-time", "15,7.25,15", "--door-time", "2.5",
               "--transfer-time=1.2", "--employees", "800,200", "--rush", "steady:13"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const ReportOptions& options = *parsed.options;
    EXPECT_EQ(options.capacities, (std::vector<std::int64_t>{8, 9, 10, 16}));
    EXPECT_EQ(options.floorTimes, (std::vector<float>{7.25F, 15.0F}));
    EXPECT_EQ(options.employees, (std::vector<std::int64_t>{200, 800}));
    const std::vector<Scenario> grid = options.Scenarios();
    ASSERT_EQ(grid.size(), 16U);
    for (std::size_t index = 0; index < grid.size(); ++index) {
        const Scenario& scenario = grid[index];
        EXPECT_EQ(scenario.carCapacity, options.capacities[index / 4]) << index;
        EXPECT_EQ(scenario.floorTravelTime, options.floorTimes[index / 2 % 2]) << index;
        EXPECT_EQ(scenario.employees, options.employees[index % 2]) << index;
        EXPECT_EQ(scenario.doorTime, 2.5F);
        EXPECT_EQ(scenario.transferTime, 1.2F);
        EXPECT_EQ(scenario.rush, Scenario::Rush::Steady);
        EXPECT_EQ(scenario.steadyPercent, 13.0);
    }
    // A day replayed goes on the page, of the cars asked for or of the answer's.
    for (const auto& [arguments, cars] :
         std::vector<std::pair<std::vector<std::string_view>, std::optional<std::int64_t>>>{
             {{"--replay", "--html", "p.html"}, std::nullopt},
             {{"--html", "p.html", "--replay"}, std::nullopt},
             {{"--replay", "3", "--html", "p.html"}, 3},
             {{"--replay=4", "--html=p.html"}, 4}}) {
        const auto replay = Parse(arguments);
        ASSERT_TRUE(replay.options) << replay.error;
        EXPECT_TRUE(replay.options->replay);
        EXPECT_EQ(replay.options->replayCars, cars);
    }
}

TEST(ReportOptionsTest, RejectsWhatItCannotRun) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"cars"}, "unknown option 'cars'"},
        {{"--days"}, "--days needs a value"},
        {{"--days", "0"}, "--days needs a whole number from 1 to 10000, not '0'"},
        {{"--days", "ten"}, "--days needs a whole number from 1 to 10000, not 'ten'"},
        {{"--days=10001"}, "--days needs a whole number from 1 to 10000, not '10001'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"},
         "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--fps", "61"}, "--fps needs a whole number from 1 to 60, not '61'"},
        {{"--fps", "0"}, "--fps needs a whole number from 1 to 60, not '0'"},
        {{"--cars", "8-1"},
         "--cars needs car counts from 0 to 1000 such as 1-8 or 1,2,4, not '8-1'"},
        {{"--cars", "1,,2"},
         "--cars needs car counts from 0 to 1000 such as 1-8 or 1,2,4, not '1,,2'"},
        {{"--cars", "1001"},
         "--cars needs car counts from 0 to 1000 such as 1-8 or 1,2,4, not '1001'"},
        {{"--cars", "2x"}, "--cars needs car counts from 0 to 1000 such as 1-8 or 1,2,4, not '2x'"},
        {{"--csv=yes"}, "--csv takes no value"},
        {{"--employees", "10001"},
         "--employees needs populations from 0 to 10000 such as 400 or 200,400,800, not '10001'"},
        {{"--employees", "-1"},
         "--employees needs populations from 0 to 10000 such as 400 or 200,400,800, not '-1'"},
        {{"--employees", "200-400"},
         "--employees needs populations from 0 to 10000 such as 400 or 200,400,800, not "
         "'200-400'"},
        {{"--capacity", "0"},
         "--capacity needs passenger counts from 1 to 50 such as 8,13,16 or 4-20, not '0'"},
        {{"--capacity", "8,,13"},
         "--capacity needs passenger counts from 1 to 50 such as 8,13,16 or 4-20, not '8,,13'"},
        {{"--capacity="}, "--capacity needs a value"},
        {{"--floor-time", "0.5"},
         "--floor-time needs seconds from 1 to 120 such as 15 or 10,7.5, not '0.5'"},
        {{"--floor-time", "nan"},
         "--floor-time needs seconds from 1 to 120 such as 15 or 10,7.5, not 'nan'"},
        {{"--door-time", "-1"}, "--door-time needs seconds from 0 to 120, not '-1'"},
        {{"--transfer-time", "0"}, "--transfer-time needs seconds above 0, at most 120, not '0'"},
        {{"--rush", "steady:0"},
         "--rush needs peaked or steady:P with P above 0, at most 100, not 'steady:0'"},
        {{"--rush", "steady:101"},
         "--rush needs peaked or steady:P with P above 0, at most 100, not 'steady:101'"},
        {{"--rush", "flat"},
         "--rush needs peaked or steady:P with P above 0, at most 100, not 'flat'"},
        {{"--replay", "0"}, "--replay needs a car count from 1 to 1000, or no value, not '0'"},
        {{"--target-wait", "inf"}, "--target-wait needs a number 0 to 36000, not 'inf'"},
        {{"--replay"}, "--replay draws a chart on the page: give --html too"},
        {{"--jobs", "0"}, "--jobs needs a whole number from 1 to 1024, not '0'"},
        {{"--series="}, "--series needs a value"},
        {{"--html"}, "--html needs a value"},
        {{"--csv", "--wide"}, "--csv excludes --wide"},
        {{"--wide", "--csv"}, "--csv excludes --wide"},
        {{"--days", "3", "extra"}, "unknown option 'extra'"},
        {{"--target-handling", "101"}, "--target-handling needs a number 0 to 100, not '101'"},
        {{"--target-wait", "-5"}, "--target-wait needs a number 0 to 36000, not '-5'"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.arguments);
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

// The help is made from the options' own definitions: each is named with its range, and its
// lines fit a standard terminal.
TEST(ReportOptionsTest, TheHelpNamesEveryOptionWithinEightyColumns) {
    const std::string help = ReportOptions::Usage();
    for (const char* named : {"--cars LIST",      "--days N",
                              "from 1 to 10000",  "--seed N",
                              "--employees LIST", "from 0 to 10000",
                              "--capacity LIST",  "--floor-time LIST",
                              "--door-time S",    "--transfer-time S",
                              "--rush PROFILE",   "--building FILE",
                              "--replay [N]",     "--fps N",
                              "--jobs N",         "--series FILE",
                              "--html FILE",      "--csv",
                              "--wide",           "--help"}) {
        EXPECT_NE(help.find(named), std::string::npos) << named;
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80U) << line;
    }
}

}  // namespace
}  // namespace elevator
