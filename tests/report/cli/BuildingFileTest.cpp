/*
 * Writes small TOML texts into a temporary folder, parses them through `--building` and checks
 * either the design that comes out or the text of the refusal. The fixture holds the folder and
 * the path: Write replaces the file's content and Parse reads whatever stands there, so a test
 * writes first and may then parse the same file several times with other options. A parse gives
 * options or an error, and the tests assert the options before they look inside them. The tables
 * of refusals leave out the path, which the loops put in front.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "report/cli/ReportOptions.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

// GoogleTest makes a new fixture object for each test, so a test starts with a folder of its own
// and sees no file of another.
class BuildingFileTest : public ::testing::Test {
  protected:
    // Writes `text` to the folder's building file and gives its path.
    std::string Write(const std::string& text) {
        // Opening the stream empties the old file, and the temporary is destroyed at the end of
        // the statement, which flushes and closes it. A Parse that follows therefore reads the
        // whole text; a named stream would still hold it in its buffer.
        std::ofstream(path) << text;
        return path;
    }

    ParsedReportOptions Parse(std::vector<std::string_view> arguments) {
        // The option goes in front of the test's own arguments. The inserted view points into the
        // member `path`, which outlives the call; a temporary string here would leave it dangling
        // once the statement ends.
        arguments.insert(arguments.begin(), {"--building", path});
        return ReportOptions::Parse(arguments);
    }

    // Has to be declared before `path`: members are initialised in the order of their declaration,
    // and `path` is made from the folder.
    TempFolder folder;
    std::string path = (folder.Path() / "building.toml").string();
};

// Every key takes what its option takes, in the TOML types that say it, and the command line
// has the last word.
TEST_F(BuildingFileTest, SettingsAreReadAsTheirOptionsAndTheCommandLineOverrides) {
    Write(
        "# An office of five floors\n"
        "cars = \"1-3,6\"\n"
        "capacity = [16, 8, 13]\n"
        "floor-time = [10, 7.5]\n"
        "door-time = 3.5\n"
        "transfer-time = 1\n"
        "employees = 800\n"
        "rush = \"steady:12.5\"\n"
        "target-wait = 30\n"
        "target-time-to-destination = 100.5\n"
        "target-handling = 15\n");
    // No further arguments, so whatever differs from the defaults comes from the file.
    const auto read = Parse({});
    ASSERT_TRUE(read.options) << read.error;
    const ReportOptions& options = *read.options;
    const Design& grid = options.design;
    EXPECT_EQ(grid.Cars(), (std::vector<std::int64_t>{1, 2, 3, 6}));
    // Capacities outermost, then the floor times.
    ASSERT_EQ(grid.cases.size(), 6U);
    // Both lists come out ascending, though the file gives 16, 8, 13 and 10, 7.5.
    const std::int64_t capacities[] = {8, 13, 16};
    const float floorTimes[] = {7.5F, 10.0F};
    for (std::size_t index = 0; index < grid.cases.size(); ++index) {
        const Scenario& scenario = grid.cases[index].scenario;
        // The case index is split into its two steps: index 3 gives 3 / 2 = 1, the capacity 13,
        // and 3 % 2 = 1, the floor time 10.
        EXPECT_EQ(scenario.carCapacity, capacities[index / 2]) << index;
        EXPECT_EQ(scenario.floorTravelTime, floorTimes[index % 2]) << index;
        EXPECT_EQ(scenario.doorTime, 3.5F);
        EXPECT_EQ(scenario.transferTime, 1.0F);
        EXPECT_EQ(scenario.employees, 800);
        EXPECT_EQ(scenario.rush, Scenario::Rush::Steady);
        EXPECT_EQ(scenario.steadyPercent, 12.5);
    }
    // Whole numbers in the file (30, 15) are taken for these targets as well as decimals (100.5),
    // and come out as the same floating-point figures.
    EXPECT_EQ(options.criteria.averageWait, 30.0);
    EXPECT_EQ(options.criteria.timeToDestination, 100.5);
    EXPECT_EQ(options.criteria.handlingPercent, 15.0);
    EXPECT_EQ(options.buildingFile, path);

    // Covers both spellings of an option, `--capacity 13` and `--rush=peaked`. The single capacity
    // replaces the file's three instead of joining them, so 2 floor times by 1 capacity by 2
    // populations leave 4 cases.
    const auto overridden = Parse({"--capacity", "13", "--rush=peaked", "--employees", "200,400"});
    ASSERT_TRUE(overridden.options) << overridden.error;
    const Design& asked = overridden.options->design;
    ASSERT_EQ(asked.cases.size(), 4U) << "two floor times by two populations";
    for (std::size_t index = 0; index < asked.cases.size(); ++index) {
        const Scenario& scenario = asked.cases[index].scenario;
        EXPECT_EQ(scenario.carCapacity, 13);
        EXPECT_EQ(scenario.rush, Scenario::Rush::Peaked);
        // The population is the innermost step here: even cases have 200 people, odd ones 400.
        EXPECT_EQ(scenario.employees, index % 2 == 0 ? 200 : 400);
        EXPECT_EQ(scenario.doorTime, 3.5F) << "what the command line leaves stays";
    }
}

// Each [[scenario]] table is a scenario of its own, a name and any keys of the building: the
// file's other keys apply to every one of them where it does not set them, and the command
// line's to all, above both. The design sets them side by side, the first the one the others
// are compared against.
TEST_F(BuildingFileTest, ScenarioTablesAreSetSideBySide) {
    Write(
        "cars = \"2-4\"\n"
        "door-time = 2\n"
        "target-wait = 30\n"
        "[[scenario]]\n"
        "name = \"as built\"\n"
        "[[scenario]]\n"
        "name = \"fast, large cars\"\n"
        "capacity = 13\n"
        "floor-time = 10\n"
        "door-time = 3\n"
        "cars = [1, 2]\n");
    const auto read = Parse({});
    ASSERT_TRUE(read.options) << read.error;
    const Design& design = read.options->design;
    EXPECT_EQ(design.form, Design::Form::Named);
    ASSERT_EQ(design.cases.size(), 2U);
    // The expected scenarios start from the defaults and are compared whole, so a key that leaked
    // from one table into the other would show even where no line here names it.
    Scenario built = DefaultScenario();
    built.doorTime = 2.0F;
    Scenario fast = DefaultScenario();
    fast.carCapacity = 13;
    fast.floorTravelTime = 10.0F;
    fast.doorTime = 3.0F;
    EXPECT_EQ(design.cases[0].name, "as built");
    EXPECT_EQ(design.cases[0].scenario, built);
    // This table gives no cars, so the file's "2-4" applies; the second table's [1, 2] replaces
    // that range and is not merged with it.
    EXPECT_EQ(design.cases[0].cars, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(design.cases[1].name, "fast, large cars");
    EXPECT_EQ(design.cases[1].scenario, fast);
    EXPECT_EQ(design.cases[1].cars, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(read.options->criteria.averageWait, 30.0);
    EXPECT_EQ(read.options->StudyPlan().buildingFile, path);

    const auto overridden = Parse({"--door-time", "1", "--cars", "5,6"});
    ASSERT_TRUE(overridden.options) << overridden.error;
    for (const Design::Case& each : overridden.options->design.cases) {
        EXPECT_EQ(each.scenario.doorTime, 1.0F) << each.name;
        EXPECT_EQ(each.cars, (std::vector<std::int64_t>{5, 6})) << each.name;
    }
    // A key the command line does not give keeps its table's value, even though other keys of the
    // same table were overridden.
    EXPECT_EQ(overridden.options->design.cases[1].scenario.carCapacity, 13);
}

// The building's floors and the people on each, as an array or as the option's text, and the
// car by its rated load. A scenario's table may give a building of its own; the capacity and
// the rated load give the car two ways, and the one given above the other counts.
TEST_F(BuildingFileTest, TheBuildingItsPeopleAndTheRatedLoad) {
    // Ten floors take nine figures, since the people are counted from floor 2 up. Eight floors of
    // 50 and an empty top one make 400 people; "50x9" is nine floors of 50, which makes 450.
    Write(
        "floors = 10\n"
        "population = [50, 50, 50, 50, 50, 50, 50, 50, 0]\n"
        "capacity = 8\n"
        "[[scenario]]\n"
        "name = \"as let\"\n"
        "[[scenario]]\n"
        "name = \"top floor let\"\n"
        "population = \"50x9\"\n"
        "rated-load = 1000\n");
    const auto read = Parse({});
    ASSERT_TRUE(read.options) << read.error;
    const Design& design = read.options->design;
    ASSERT_EQ(design.cases.size(), 2U);
    const Scenario& let = design.cases[0].scenario;
    EXPECT_EQ(let.population, (std::vector<std::int64_t>{50, 50, 50, 50, 50, 50, 50, 50, 0}));
    EXPECT_EQ(let.floors, 10);
    EXPECT_EQ(let.employees, 400);
    EXPECT_EQ(let.carCapacity, 8);
    // The car was given as a passenger count, so no load is recorded.
    EXPECT_FALSE(let.ratedLoad);
    const Scenario& full = design.cases[1].scenario;
    EXPECT_EQ(full.population, std::vector<std::int64_t>(9, 50));
    EXPECT_EQ(full.employees, 450);
    EXPECT_EQ(full.ratedLoad, 1000);
    // The loads in this test fit 75 kg a passenger, rounded down: 1000 / 75 gives 13 and 630 / 75
    // gives 8.
    EXPECT_EQ(full.carCapacity, 13) << "the scenario's load above the file's capacity";
    const auto loaded = Parse({"--rated-load", "630"});
    ASSERT_TRUE(loaded.options) << loaded.error;
    // The load on the command line displaces the first scenario's inherited capacity and the
    // second one's own load. For the first, the capacity is 8 either way, so it is the recorded
    // load that shows the option was applied.
    for (const Design::Case& each : loaded.options->design.cases) {
        EXPECT_EQ(each.scenario.ratedLoad, 630) << each.name;
        EXPECT_EQ(each.scenario.carCapacity, 8) << each.name;
    }
    const auto sized = Parse({"--capacity", "10"});
    ASSERT_TRUE(sized.options) << sized.error;
    // The reverse case: a capacity from the command line has to clear the second scenario's rated
    // load as well as set the count, or the car would be described in two ways at once.
    for (const Design::Case& each : sized.options->design.cases) {
        EXPECT_FALSE(each.scenario.ratedLoad) << each.name;
        EXPECT_EQ(each.scenario.carCapacity, 10) << each.name;
    }
}

// Whatever is wrong is named with the file, the line and the key, before any day runs.
TEST_F(BuildingFileTest, RefusesAFaultWithItsLineAndKey) {
    const struct {
        const char* text;
        std::string error;
    } cases[] = {
        {"capacity = 0",
         ":1: capacity needs passenger counts from 1 to 50 such as 8,13,16 or "
         "4-20, not '0'"},
        {"capacity = []",
         ":1: capacity needs passenger counts from 1 to 50 such as 8,13,16 or "
         "4-20, not ''"},
        {"\n# speed\nspeed = 3", ":3: unknown key 'speed'"},
        {"days = 3", ":1: unknown key 'days'"},
        {"[targets]\nwait = 30", ":1: unknown key 'targets'"},
        {"door-time = \"3\"", ":1: door-time takes a number"},
        {"capacity = 8.5",
         ":1: capacity needs passenger counts from 1 to 50 such as 8,13,16 or 4-20, not '8.5'"},
        {"employees = \"200,400\"", ":1: employees takes a whole number or a list of them"},
        {"floor-time = [10, \"x\"]", ":1: floor-time takes a number or a list of them"},
        {"rush = 12", ":1: rush takes a text such as \"steady:12\""},
        {"capacity = 8\ndoor-time = -1", ":2: door-time needs seconds from 0 to 120, not '-1'"},
        {"rush = \"steady:0\"",
         ":1: rush needs peaked or steady:P with P above 0, at most 100, not 'steady:0'"},
        {"transfer-time = true", ":1: transfer-time takes a number"},
        {"scenario = 3", ":1: scenario takes [[scenario]] tables, each a name and its keys"},
        {"[[scenario]]\ncapacity = 13", ":1: a [[scenario]] table needs a name"},
        {"[[scenario]]\nname = 3", ":2: name takes a text such as \"fast cars\""},
        {"[[scenario]]\nname = \"\"", ":2: name takes a text such as \"fast cars\""},
        {"[[scenario]]\nname = \"a\"\n[[scenario]]\nname = \"a\"",
         ":3: a second scenario named 'a'"},
        {"[[scenario]]\nname = \"a\"\nspeed = 3", ":3: unknown key 'speed'"},
        {"[[scenario]]\nname = \"a\"\ncapacity = 0",
         ":3: capacity needs passenger counts from 1 to 50 such as 8,13,16 or 4-20, not '0'"},
        {"[[scenario]]\nname = \"a\"\ntarget-wait = 30",
         ":3: target-wait applies to every scenario: give it outside the [[scenario]] tables"},
        {"[[scenario]]\nname = \"a\"\ncapacity = [8, 13]",
         ":3: capacity takes one value with [[scenario]] tables, not '8,13'"},
        {"floor-time = [10, 15]\n[[scenario]]\nname = \"a\"",
         ":1: floor-time takes one value with [[scenario]] tables, not '10,15'"},
        {"rush = \"steady:1e-300\"",
         ":1: rush needs a steady share that brings someone within the day, P at least "
         "0.0000414, not 'steady:1e-300'"},
        {"[[scenario]]\nname = \"a\"\nrush = \"steady:0.00001\"",
         ":3: rush needs a steady share that brings someone within the day, P at least "
         "0.0000414, not 'steady:0.00001'"},
        {"floors = 1", ":1: floors needs floor counts from 2 to 64 such as 10 or 5,10,20, not '1'"},
        {"population = [50, -1]",
         ":1: population needs one whole number for each floor from floor 2 up, to floor 64 at "
         "most, such as 50,50,0 or 50x2,0, 10000 in all at most, not '50,-1'"},
        {"population = [50, 2.5]",
         ":1: population needs one whole number for each floor from floor 2 up, to floor 64 at "
         "most, such as 50,50,0 or 50x2,0, 10000 in all at most, not '50,2.5'"},
        {"population = 50.5",
         ":1: population needs one whole number for each floor from floor 2 up, to floor 64 at "
         "most, such as 50,50,0 or 50x2,0, 10000 in all at most, not '50.5'"},
        {"floors = 6\npopulation = [50, 50]",
         ":2: population needs 5 numbers, one for each floor from 2 to 6 (" + path +
             ":1: floors 6), not '50,50'"},
        {"employees = 400\npopulation = [50, 50]",
         ":1: employees needs 100, the people of " + path + ":2: population '50,50', not '400'"},
        {"rated-load = 60",
         ":1: rated-load needs kilograms from 75 to 3750 such as 630 or 630,1000, not '60'"},
        {"capacity = 8\nrated-load = 630",
         ":2: rated-load 630 gives the capacity another way: it cannot go with " + path +
             ":1: capacity 8"},
        {"[[scenario]]\nname = \"a\"\nrated-load = 630\ncapacity = 13",
         ":3: rated-load 630 gives the capacity another way: it cannot go with " + path +
             ":4: capacity 13"},
    };
    for (const auto& c : cases) {
        // Replaces the previous case's file, so one path serves the whole table.
        Write(c.text);
        const auto parsed = Parse({});
        EXPECT_FALSE(parsed.options) << c.text;
        // The whole message is compared, so any change of wording, limits or example values in the
        // parser has to be made here too.
        EXPECT_EQ(parsed.error, path + c.error) << c.text;
    }
}

// A value is checked as the day takes it, by one rule whether it stands alone or in a list, and
// quoted as the file writes it: `capacity = 8.0` was refused as a wrong type and
// `capacity = [8.0]` as '8', `floor-time = 1e-400` was said to be '0' and a 1e-320 transfer
// became none at all.
TEST_F(BuildingFileTest, AValueIsCheckedAsTheDayTakesItAndQuotedAsWritten) {
    const std::string capacity =
        ":1: capacity needs passenger counts from 1 to 50 such as 8,13,16 or 4-20, not ";
    const std::string floorTime =
        ":1: floor-time needs seconds from 1 to 120 such as 15 or 10,7.5, not ";
    // The quotation keeps the spelling of each number (0.50, +0.5, 12_0.5) but not the layout of a
    // list: brackets, blanks, line breaks, the comment and the trailing comma are gone, leaving
    // '10,0.50'. A list that spans lines is reported at the line of its key. The three bytes
    // before one floor-time are the UTF-8 byte order mark, which is skipped and does not change
    // the line number. Long values are cut after 60 characters and end in "...", so 200 digits or
    // a name of 70 letters cannot flood the message.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"capacity = 8.0", capacity + "'8.0'"},
        {"capacity = [8.0]", capacity + "'8.0'"},
        {"capacity = [8, 13.0, 16]", capacity + "'8,13.0,16'"},
        {"employees = [400, 800.0]",
         ":1: employees needs populations from 0 to 10000 such as 400 or 200,400,800, not "
         "'400,800.0'"},
        {"population = [50, 5e1]",
         ":1: population needs one whole number for each floor from floor 2 up, to floor 64 at "
         "most, such as 50,50,0 or 50x2,0, 10000 in all at most, not '50,5e1'"},
        {"floor-time = 1e-400", floorTime + "'1e-400'"},
        {"floor-time = [ 10,  1e-400 ]", floorTime + "'10,1e-400'"},
        {"floor-time = [\n  10,\n  0.50, # half a second\n]", floorTime + "'10,0.50'"},
        {"\xEF\xBB\xBF"
         "floor-time = +0.5",
         floorTime + "'+0.5'"},
        {"floor-time = 12_0.5", floorTime + "'12_0.5'"},
        {"door-time = -1.0e0", ":1: door-time needs seconds from 0 to 120, not '-1.0e0'"},
        {"transfer-time = 1e-320",
         ":1: transfer-time needs seconds above 0, at most 120, not '1e-320'"},
        {"cars = \"" + std::string(200, '1') + "\"",
         ":1: cars needs car counts from 0 to 1000 such as 1-8 or 1,2,4, not '" +
             std::string(60, '1') + "...'"},
        {"[[scenario]]\nname = \"" + std::string(70, 'a') + "\"\n[[scenario]]\nname = \"" +
             std::string(70, 'a') + "\"",
         ":3: a second scenario named '" + std::string(60, 'a') + "...'"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        const auto parsed = Parse({});
        EXPECT_FALSE(parsed.options) << c.text;
        EXPECT_EQ(parsed.error, path + c.error) << c.text;
    }
    // Whole numbers in a list, and decimals that are in range once in single precision.
    Write("capacity = [8, 13]\nfloor-time = [0.999999999999, 120.0000000001]\n");
    // As doubles both floor times lie just outside the range of 1 to 120. Rounded to float they
    // become exactly 1 and 120, because neighbouring floats there are much further apart than the
    // excess, so they pass. Two capacities by two floor times make the 4 cases.
    const auto taken = Parse({});
    ASSERT_TRUE(taken.options) << taken.error;
    EXPECT_EQ(taken.options->design.cases.size(), 4U);
    // The smallest floor time is in the first case and the largest in the last, by the ascending
    // order of the steps.
    EXPECT_EQ(taken.options->design.cases.front().scenario.floorTravelTime, 1.0F);
    EXPECT_EQ(taken.options->design.cases.back().scenario.floorTravelTime, 120.0F);
}

// Named scenarios are sized as a grid is (see ReportOptionsTest): beyond the limits, refused with
// the tables to narrow.
TEST_F(BuildingFileTest, ScenarioTablesBeyondThePlanLimitsAreRefused) {
    // The range includes both ends, 1001 car counts; 2 scenarios by 1001 by 10000 days are the
    // 20020000 days of the message.
    Write("cars = \"0-1000\"\n[[scenario]]\nname = \"a\"\n[[scenario]]\nname = \"b\"\n");
    // One job is asked for because the estimated time depends on the threads; without it the hours
    // and the thread count in the message could vary with the machine.
    const auto parsed = Parse({"--days", "10000", "--jobs", "1"});
    EXPECT_FALSE(parsed.options);
    EXPECT_TRUE(parsed.error.starts_with(
        "the plan of 20020000 days (2 scenarios at 1001 car counts, 10000 days each) would take "
        "about 18 hours on 1 thread and 4.8 GB of memory, more than the 4 hours and 4 GB a run "
        "may take: give fewer [[scenario]] tables (2) or car counts"))
        << parsed.error;
    // The same file with 10 days is 20020 days and is accepted, so it is the size of the plan that
    // was refused and not the tables.
    EXPECT_TRUE(Parse({"--days", "10"}).options);
}

// These inputs fail as files, before any key could be named, so apart from the syntax error the
// messages carry no line number. An empty file is the accepted edge.
TEST_F(BuildingFileTest, RefusesWhatIsNoBuildingFile) {
    Write("capacity = [8, 13");
    const auto notToml = Parse({});
    ASSERT_FALSE(notToml.options);
    // Only the beginning is compared, so the description of the syntax error may change; what
    // follows it still has to stay on one line.
    EXPECT_TRUE(notToml.error.starts_with(path + ":1: not a TOML file: ")) << notToml.error;
    EXPECT_EQ(notToml.error.find('\n'), std::string::npos) << notToml.error;

    const std::string directory = folder.Path().string();
    EXPECT_EQ(ReportOptions::Parse(std::vector<std::string_view>{"--building", directory}).error,
              directory + " is a directory, not a building file");
    const std::string missing = (folder.Path() / "none.toml").string();
    // The reason at the end is the system's own text for a file that does not exist.
    EXPECT_EQ(ReportOptions::Parse(std::vector<std::string_view>{"--building", missing}).error,
              missing + " could not be read: No such file or directory");

    // An empty file sets nothing.
    Write("");
    const auto empty = Parse({});
    ASSERT_TRUE(empty.options) << empty.error;
    EXPECT_EQ(empty.options->design.cases.size(), 1U);

    // The named scenarios are the design; they do not go with one that steps around one scenario,
    // nor with a list on the command line.
    Write("[[scenario]]\nname = \"a\"\n[[scenario]]\nname = \"b\"\n");
    EXPECT_EQ(Parse({"--sensitivity"}).error,
              "--sensitivity steps around one scenario: the building file's [[scenario]] tables "
              "cannot go with it");
    // A value from the command line is named by its option, with neither path nor line in front,
    // unlike the same refusal for a key in the file.
    EXPECT_EQ(Parse({"--capacity", "8,13"}).error,
              "--capacity takes one value with [[scenario]] tables, not '8,13'");
}

// A building file is a regular file of at most 1 MB, read without waiting: /dev/zero was read
// without bound (gigabytes in seconds) and a named pipe held the report in its open.
TEST_F(BuildingFileTest, RefusesAnythingButARegularFileOfBoundedSizeWithoutWaiting) {
    // 1 MB here is 2^20 = 1048576 bytes, and the limit itself is still accepted.
    constexpr std::size_t Limit = std::size_t{1} << 20;
    const std::string atTheLimit = (folder.Path() / "large.toml").string();
    // One '#', Limit - 2 letters and the line break make exactly Limit bytes. It is a single
    // comment line, hence valid TOML that sets nothing, so size alone decides. The next file has
    // one letter more and is one byte over.
    std::ofstream(atTheLimit) << "#" << std::string(Limit - 2, 'x') << "\n";
    const std::string overTheLimit = (folder.Path() / "larger.toml").string();
    std::ofstream(overTheLimit) << "#" << std::string(Limit - 1, 'x') << "\n";
    const std::string pipe = (folder.Path() / "pipe.toml").string();
    // Nothing ever opens this pipe for writing, so a plain blocking open for reading would hang
    // the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socketName = (folder.Path() / "socket.toml").string();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; the zeroed `address` supplies the
    // terminator. The folder's path therefore has to be short enough for the whole name to fit, or
    // the bound file would have another name than `socketName`.
    socketName.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what creates the socket's file; no connection is needed for the check.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string linkToZero = (folder.Path() / "zero.toml").string();
    // The link is judged by what it leads to, but the refusal names the link as it was given.
    std::filesystem::create_symlink("/dev/zero", linkToZero);
    const struct {
        std::string file;
        std::string refusal;
    } cases[] = {
        {atTheLimit, ""},
        {overTheLimit, " is larger than 1 MB, too large for a building file"},
        {"/dev/null", " is a character device, not a building file"},
        {pipe, " is a named pipe, not a building file"},
        {socketName, " is a socket, not a building file"},
        {"/dev/zero", " is a character device, not a building file"},
        {linkToZero, " is a character device, not a building file"},
    };
    for (const auto& c : cases) {
        // Calls the parser directly, since the fixture's Parse would put its own `path` in front
        // instead of the case's file.
        const auto parsed =
            ReportOptions::Parse(std::vector<std::string_view>{"--building", c.file});
        // An empty refusal marks a file that has to be accepted: no error text and options
        // present.
        EXPECT_EQ(parsed.error, c.refusal.empty() ? "" : c.file + c.refusal);
        EXPECT_EQ(parsed.options.has_value(), c.refusal.empty()) << c.file;
    }
    ::close(listening);
}

}  // namespace
}  // namespace elevator
