/*
 * Checks how a command line becomes either a set of report options or an error text. Arguments
 * pass through the local Parse helper to ReportOptions::Parse, whose result carries an optional
 * options value beside an error string. Tests of accepted input look at the parsed fields and at
 * the design, where lists and ranges have become scenarios with car counts; tests of refused input
 * expect no options and compare the message. A plan that is well formed but too large is refused
 * by the same route, and the help text is checked on its own. The tests share no mutable state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/cli/ReportOptions.h"

namespace elevator {
namespace {

// Takes a vector by value so that a test can write its arguments as a braced list. The elements
// are views, so any string built at run time has to be a named variable that outlives the call.
ParsedReportOptions Parse(std::vector<std::string_view> arguments) {
    return ReportOptions::Parse(arguments);
}

// The values each case of a design takes of one input.
template <typename Value>
std::vector<Value> Each(const Design& design, Value Scenario::*field) {
    // One value is kept for each case, in case order and with repeats. A grid that varies two
    // inputs would therefore give the same value several times; the callers here vary one input at
    // most.
    std::vector<Value> values;
    for (const Design::Case& each : design.cases) {
        values.push_back(each.scenario.*field);
    }
    return values;
}

// An empty command line has to be a complete, runnable request, so each default is pinned here.
// Changing a default means changing this test too.
TEST(ReportOptionsTest, DefaultsSweepOneToEightCarsOverTenDays) {
    const auto parsed = Parse({});
    // A fatal assertion, because the lines below dereference the optional; with a plain
    // expectation the test would go on into an empty one.
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->design.Cars(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(parsed.options->days, 10);
    EXPECT_EQ(parsed.options->seed, 1U);
    EXPECT_EQ(parsed.options->framesPerSecond, 60);
    EXPECT_FALSE(parsed.options->csv);
    EXPECT_FALSE(parsed.options->wide);
    EXPECT_FALSE(parsed.options->sensitivity);
    // One scenario, the program's own day, its population included.
    const Design& design = parsed.options->design;
    EXPECT_EQ(design.form, Design::Form::Grid);
    ASSERT_EQ(design.cases.size(), 1U);
    // The whole scenario is compared with the program's default, and the population is then pinned
    // as a literal. The comparison alone would still pass if DefaultScenario itself moved away
    // from 400.
    EXPECT_EQ(design.cases.front().scenario, DefaultScenario());
    EXPECT_EQ(design.cases.front().scenario.employees, 400);
    EXPECT_FALSE(parsed.options->StudyPlan().VariesTheDay());
    EXPECT_FALSE(parsed.options->replay);
    // Only a lower bound is asked of the default thread count, so the test does not depend on one
    // exact figure.
    EXPECT_GE(parsed.options->jobs, 1U);
    // An output file that was not asked for is an empty optional, which is a different state from
    // a file with an empty name; "--series=" and "--comparisons=" are refused further down.
    EXPECT_FALSE(parsed.options->seriesFile);
    EXPECT_FALSE(parsed.options->htmlFile);
    EXPECT_FALSE(parsed.options->comparisonsFile);
}

// Both spellings, "--name value" and "--name=value", are mixed in one command line, so neither
// form may disturb how the next argument is read.
TEST(ReportOptionsTest, ReadsListsRangesAndBothValueForms) {
    const auto parsed =
        Parse({"--cars", "1-3,6,2", "--days=4", "--seed", "4294967295", "--fps=2", "--csv"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    // The range 1-3 gives 1, 2, 3, then 6 is added, and the final 2 is a repeat that is dropped:
    // four counts remain.
    EXPECT_EQ(parsed.options->design.Cars(), (std::vector<std::int64_t>{1, 2, 3, 6}));
    EXPECT_EQ(parsed.options->days, 4);
    // This is 2 to the power 32, less 1, the largest seed taken. The next number up, 4294967296,
    // is among the refused values below, so the two tests hold the limit from both sides.
    EXPECT_EQ(parsed.options->seed, 4294967295U);
    EXPECT_EQ(parsed.options->framesPerSecond, 2);
    EXPECT_TRUE(parsed.options->csv);
    // Asking for help is a successful parse with a flag set, not an error.
    EXPECT_TRUE(Parse({"--help"}).options->help);
    // Car counts in any order and with repeats come out ascending, each once.
    for (const auto& [list, cars] :
         std::vector<std::pair<std::string_view, std::vector<std::int64_t>>>{
             {"6,5,4", {4, 5, 6}},
             {"10,8,12", {8, 10, 12}},
             {"8,1-7", {1, 2, 3, 4, 5, 6, 7, 8}},
             {"3,3", {3}},
             {"4-6,5,1", {1, 4, 5, 6}}}) {
        // In "8,1-7" the single count comes before the range that leads up to it, so the result
        // has to be sorted over the whole list and not just within each item.
        EXPECT_EQ(Parse({"--cars", list}).options->design.Cars(), cars) << list;
    }
    const auto targets = Parse(
        {"--target-wait", "30", "--target-time-to-destination=120.5", "--target-handling", "15"});
    ASSERT_TRUE(targets.options) << targets.error;
    // Exact comparison works here because 30, 120.5 and 15 all have exact binary forms. Targets
    // may have a fraction, unlike days or car counts.
    EXPECT_EQ(targets.options->criteria.averageWait, 30.0);
    EXPECT_EQ(targets.options->criteria.timeToDestination, 120.5);
    EXPECT_EQ(targets.options->criteria.handlingPercent, 15.0);
    // Given twice, the last counts.
    EXPECT_EQ(Parse({"--days", "2", "--days=5"}).options->days, 5);

    const auto planner = Parse({"--employees=1200", "--jobs", "3", "--wide", "--series", "day.csv",
                                "--html=report.html", "--comparisons", "pairs.csv"});
    ASSERT_TRUE(planner.options) << planner.error;
    // A single value is still a list of one in the design, so one population gives one case.
    EXPECT_EQ(Each(planner.options->design, &Scenario::employees),
              (std::vector<std::int64_t>{1200}));
    EXPECT_EQ(planner.options->comparisonsFile, "pairs.csv");
    EXPECT_EQ(planner.options->jobs, 3U);
    EXPECT_TRUE(planner.options->wide);
    EXPECT_EQ(planner.options->seriesFile, "day.csv");
    EXPECT_EQ(planner.options->htmlFile, "report.html");
}

// The car and the crowd: each list a dimension of the design grid, every combination run, the
// capacities outermost and the populations innermost.
TEST(ReportOptionsTest, ReadsTheCarAndTheCrowdAsADesignGrid) {
    // Ranges, repeats and unsorted lists are mixed on purpose. The capacities come to 4 values,
    // the floor times to 2 because 15 is given twice, and the populations to 2, which makes 4 x 2
    // x 2 = 16 cases.
    const auto parsed =
        Parse({"--capacity", "16,8-10", "--floor-time", "15,7.25,15", "--door-time", "2.5",
               "--transfer-time=1.2", "--employees", "800,200", "--rush", "steady:13"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Design& grid = parsed.options->design;
    // Fatal, because the loop derives its positions in the expected lists from the case index: a
    // seventeenth case would read capacities[4], past the end.
    ASSERT_EQ(grid.cases.size(), 16U);
    const std::vector<std::int64_t> capacities = {8, 9, 10, 16};
    const std::vector<float> floorTimes = {7.25F, 15.0F};
    const std::vector<std::int64_t> employees = {200, 800};
    // The index is taken apart like a number with mixed digits, the last digit being the
    // population. For index 13, 13 / 4 = 3 gives capacity 16, 13 / 2 % 2 = 0 gives floor time
    // 7.25, and 13 % 2 = 1 gives 800 employees. Changing the nesting order of the grid breaks
    // these formulas.
    for (std::size_t index = 0; index < grid.cases.size(); ++index) {
        const Scenario& scenario = grid.cases[index].scenario;
        EXPECT_EQ(scenario.carCapacity, capacities[index / 4]) << index;
        EXPECT_EQ(scenario.floorTravelTime, floorTimes[index / 2 % 2]) << index;
        EXPECT_EQ(scenario.employees, employees[index % 2]) << index;
        EXPECT_EQ(scenario.doorTime, 2.5F);
        // The expected value is a float literal because 1.2 has no exact binary form: the float
        // and the double nearest to it differ, and comparing the two would fail.
        EXPECT_EQ(scenario.transferTime, 1.2F);
        EXPECT_EQ(scenario.rush, Scenario::Rush::Steady);
        EXPECT_EQ(scenario.steadyPercent, 13.0);
        // Car counts are carried inside each case and do not multiply the cases, which is why
        // eight default counts leave the grid at 16.
        EXPECT_EQ(grid.cases[index].cars, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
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
        // The count after --replay is optional. In the first row the next argument is "--html",
        // which has to be read as an option and not taken as a bad car count; in the second row
        // nothing follows at all. Both leave the count unset while the replay flag is on.
        EXPECT_EQ(replay.options->replayCars, cars);
    }
}

// --sensitivity runs the one scenario given and each input one step down and one step up from
// it, by the step its axis declares, each over the car counts given; a step that would leave
// the input's range is not taken.
TEST(ReportOptionsTest, SensitivityStepsEachInputAroundTheOneScenario) {
    // Door time, rush share and dwell time are given values with room on both sides, so that each
    // input can step down as well as up and the full set of cases appears.
    const auto parsed = Parse({"--sensitivity", "--cars", "3-5", "--door-time", "2", "--rush",
                               "steady:12", "--dwell-time", "2", "--fps=60"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Design& design = parsed.options->design;
    EXPECT_EQ(design.form, Design::Form::OneAtATime);
    // Built by hand from the defaults plus the given inputs, so the expected base does not come
    // from the parser under test. The car counts are not part of a scenario and are checked apart.
    Scenario base = DefaultScenario();
    base.doorTime = 2.0F;
    base.dwellTime = 2.0F;
    base.rush = Scenario::Rush::Steady;
    base.steadyPercent = 12.0;
    // Copies the base at the moment of each call and changes one input in the copy. The base is
    // captured by reference, so it has to be filled in before the first call.
    const auto with = [&base](auto set) {
        Scenario scenario = base;
        set(scenario);
        return scenario;
    };
    // The order matters as well as the content: the base first, then for each input the step down
    // followed by the step up. The inputs lie midway between their steps, for example floor time
    // 15 between 13 and 17, or population 400 between 360 and 440.
    const struct {
        const char* name;
        Scenario scenario;
    } steps[] = {
        {"base", base},
        {"capacity 6", with([](Scenario& s) { s.carCapacity = 6; })},
        {"capacity 10", with([](Scenario& s) { s.carCapacity = 10; })},
        {"floor time 13 s", with([](Scenario& s) { s.floorTravelTime = 13.0F; })},
        {"floor time 17 s", with([](Scenario& s) { s.floorTravelTime = 17.0F; })},
        {"door time 1 s", with([](Scenario& s) { s.doorTime = 1.0F; })},
        {"door time 3 s", with([](Scenario& s) { s.doorTime = 3.0F; })},
        // One frame at 60 frames/s, 0.333 s, a fifth of a second either way.
        {"transfer time 0.133 s", with([](Scenario& s) { s.transferTime = 0.133F; })},
        {"transfer time 0.533 s", with([](Scenario& s) { s.transferTime = 0.533F; })},
        {"dwell time 1 s", with([](Scenario& s) { s.dwellTime = 1.0F; })},
        {"dwell time 3 s", with([](Scenario& s) { s.dwellTime = 3.0F; })},
        {"population 360", with([](Scenario& s) { s.employees = 360; })},
        {"population 440", with([](Scenario& s) { s.employees = 440; })},
        {"rush steady:10", with([](Scenario& s) { s.steadyPercent = 10; })},
        {"rush steady:14", with([](Scenario& s) { s.steadyPercent = 14; })},
    };
    // Seven inputs with two steps each, plus the base, make 15 cases. The check is fatal because
    // the loop reads steps by the same index.
    ASSERT_EQ(design.cases.size(), std::size(steps));
    for (std::size_t index = 0; index < design.cases.size(); ++index) {
        const Design::Case& each = design.cases[index];
        EXPECT_EQ(each.name, steps[index].name);
        // Comparing the whole scenario, and not just the stepped field, also catches a step that
        // disturbs a second input.
        EXPECT_EQ(each.scenario, steps[index].scenario) << each.name;
        EXPECT_EQ(each.cars, (std::vector<std::int64_t>{3, 4, 5})) << each.name;
        // The direction is 0 for the base, then -1 for odd and 1 for even positions: index 3 is
        // floor time 13 s, a step down. This parity holds only because every input here has both
        // of its steps; one missing step would shift all that follow.
        EXPECT_EQ(each.direction, index == 0 ? 0 : index % 2 == 1 ? -1 : 1) << each.name;
    }
    // The program's doors take no time, its cars hold for nobody, and its rush has no share to
    // step: the doors and the dwell time step up only, and the rush not at all.
    const auto program = Parse({"--sensitivity"});
    // With no other arguments the base is the default scenario. One second less than a door time
    // of 0 would be negative and out of range, so that step is left out rather than clamped to 0,
    // which would repeat the base.
    ASSERT_TRUE(program.options) << program.error;
    std::vector<std::string> names;
    for (const Design::Case& each : program.options->design.cases) {
        names.push_back(each.name);
    }
    // Eleven cases are left of the fifteen above. The same count appears in the plan limits test,
    // where a default sensitivity run is sized at 11 scenarios.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "base", "capacity 6", "capacity 10", "floor time 13 s", "floor time 17 s",
                         "door time 1 s", "transfer time 0.133 s", "transfer time 0.533 s",
                         "dwell time 1 s", "population 360", "population 440"}));
}

// The planner's building: its floors a list like any input; the people of each floor one
// building's, which gives it its floors and its rush's employees; the car by its rated load,
// persons = load / 75 kg rounded down.
TEST(ReportOptionsTest, ReadsTheBuildingItsPeoplePerFloorAndTheRatedLoad) {
    // Floor counts follow the same list rules as car counts: a range may follow a single value,
    // and the result comes out ascending.
    const auto tall = Parse({"--floors", "20,5-6"});
    ASSERT_TRUE(tall.options) << tall.error;
    EXPECT_EQ(Each(tall.options->design, &Scenario::floors), (std::vector<std::int64_t>{5, 6, 20}));
    EXPECT_TRUE(tall.options->StudyPlan().StatesTheBuilding());

    // Nine numbers for a building of ten floors, because the list starts at floor 2. The last 0 is
    // a floor where nobody works; it still counts as a floor.
    const std::vector<std::int64_t> tenFloors = {50, 50, 50, 50, 50, 50, 50, 50, 0};
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"--population", "50x8,0"},
             {"--population=50,50,50,50,50,50,50,50,0", "--floors", "10"},
             {"--population", "50x3,50x5,0x1", "--employees", "400", "--floors=10"}}) {
        // The three rows are one building in different spellings: a repeat, the numbers in full,
        // and split repeats with "0x1". --floors and --employees may be given as well as long as
        // they agree with the list, here 9 + 1 = 10 floors and 8 x 50 = 400 people.
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        const Design& design = parsed.options->design;
        ASSERT_EQ(design.cases.size(), 1U) << arguments[1];
        const Scenario& building = design.cases.front().scenario;
        EXPECT_EQ(building.population, tenFloors) << arguments[1];
        EXPECT_EQ(building.floors, 10) << arguments[1];
        EXPECT_EQ(building.employees, 400) << arguments[1];
    }
    // One building's people go with every other list of the grid.
    const auto grid = Parse({"--population", "10,20", "--capacity", "8,13"});
    ASSERT_TRUE(grid.options) << grid.error;
    // The comma in "10,20" separates floors, not alternatives, so the population adds no dimension
    // to the grid. Both cases come from the two capacities, each with 2 + 1 = 3 floors and 10 + 20
    // = 30 employees.
    ASSERT_EQ(grid.options->design.cases.size(), 2U);
    for (const Design::Case& each : grid.options->design.cases) {
        EXPECT_EQ(each.scenario.population, (std::vector<std::int64_t>{10, 20}));
        EXPECT_EQ(each.scenario.floors, 3);
        EXPECT_EQ(each.scenario.employees, 30);
    }

    for (const auto& [load, persons] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {630, 8}, {75, 1}, {1049, 13}, {3750, 50}}) {
        // Kept in a named string because the argument is only a view; a temporary would be gone
        // before the options are parsed.
        const std::string given = std::to_string(load);
        const auto parsed = Parse({"--rated-load", given});
        ASSERT_TRUE(parsed.options) << parsed.error;
        const Scenario& car = parsed.options->design.cases.front().scenario;
        EXPECT_EQ(car.ratedLoad, load);
        // 630 / 75 is 8.4 and gives 8, and 1049 / 75 is just under 14 and gives 13, so rounding to
        // the nearest would fail. 75 and 3750 are the ends of the accepted range and give 1 and
        // 50, the ends of the capacity range.
        EXPECT_EQ(car.carCapacity, persons) << load;
    }
    const auto loads = Parse({"--rated-load", "1000,630"});
    ASSERT_TRUE(loads.options) << loads.error;
    // The loads were given heaviest first. 630 kg gives 8 persons and 1000 kg gives 13, so the
    // cases come out ascending here too.
    EXPECT_EQ(Each(loads.options->design, &Scenario::carCapacity),
              (std::vector<std::int64_t>{8, 13}));
    // Of the program's building the outputs say nothing new.
    EXPECT_FALSE(
        Parse({"--floors", "5", "--capacity", "13"}).options->StudyPlan().StatesTheBuilding());
}

// Around a building of people per floor the population steps keep each floor's share, and
// around a car of a rated load the capacity steps leave the load behind.
TEST(ReportOptionsTest, SensitivityKeepsTheFloorsSharesAndLeavesTheLoadBehind) {
    // A population list has commas but counts as one value, so --sensitivity accepts it where it
    // would refuse "--capacity 8,13".
    const auto parsed =
        Parse({"--sensitivity", "--population", "100,0,300", "--rated-load", "630"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    std::vector<std::string> names;
    for (const Design::Case& each : parsed.options->design.cases) {
        names.push_back(each.name);
        if (each.name == "population 360") {
            // 360 of 400 people is nine tenths, so 100, 0, 300 become 90, 0, 270. An empty floor
            // stays empty, and the sum still equals the employees, which is the rule the parser
            // holds a user's own input to.
            EXPECT_EQ(each.scenario.population, (std::vector<std::int64_t>{90, 0, 270}));
            EXPECT_EQ(each.scenario.employees, 360);
        } else if (each.name == "population 440") {
            EXPECT_EQ(each.scenario.population, (std::vector<std::int64_t>{110, 0, 330}));
        } else if (each.name.starts_with("capacity")) {
            // 630 kg stands for 8 persons. At 6 or 10 persons that load would contradict the
            // capacity, so the field is emptied instead of being carried along.
            EXPECT_FALSE(each.scenario.ratedLoad) << each.name;
        } else {
            // The base and the steps of other inputs have to keep both the load and the people per
            // floor exactly as given.
            EXPECT_EQ(each.scenario.ratedLoad, 630) << each.name;
            EXPECT_EQ(each.scenario.population, (std::vector<std::int64_t>{100, 0, 300}))
                << each.name;
        }
        // No step changes the height of the building: three numbers from floor 2 up make four
        // floors in every case, even where the people are scaled.
        EXPECT_EQ(each.scenario.floors, 4) << each.name;
    }
    // The names are also what makes the loop above count: its branches are picked by name, so if
    // "population 360" never appeared, its checks would be skipped without a failure.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "base", "capacity 6", "capacity 10", "floor time 13 s", "floor time 17 s",
                         "door time 1 s", "transfer time 0.133 s", "transfer time 0.533 s",
                         "dwell time 1 s", "population 360", "population 440"}));
}

// The refusal of a population list.
std::string Population(const std::string& given) {
    // Shared because several different mistakes get the same sentence: a negative or fractional
    // number, a repeat of zero, an empty item, too many floors ("1x64" would reach floor 65) and
    // too many people (5000 + 5001 = 10001).
    return "--population needs one whole number for each floor from floor 2 up, to floor 64 at "
           "most, such as 50,50,0 or 50x2,0, 10000 in all at most, not '" +
           given + "'";
}

// Messages are compared in full, so their wording, ranges and examples are part of what is tested.
// Many rows sit just outside a limit, such as 61 frames, 1001 cars or 74 kg, and hold the edge of
// the range in place.
TEST(ReportOptionsTest, RejectsWhatItCannotRun) {
    // Some rows depend on how options combine. "--days auto --days 20" refuses --max-days because
    // the last --days counts, so auto is no longer in force. With "--floors 10,11" the population
    // has to fit the tallest building, hence 10 numbers for floors 2 to 11. Rows that give the
    // same pair in both orders show that the order does not change the refusal.
    const struct {
        std::vector<std::string_view> arguments;
        // An owning string, since the rows for --population build their text at run time.
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"cars"}, "unknown option 'cars'"},
        {{"--days"}, "--days needs a value"},
        {{"--days", "0"}, "--days needs a whole number from 1 to 100000 or auto, not '0'"},
        {{"--days", "ten"}, "--days needs a whole number from 1 to 100000 or auto, not 'ten'"},
        {{"--days=100001"}, "--days needs a whole number from 1 to 100000 or auto, not '100001'"},
        {{"--days", "Auto"}, "--days needs a whole number from 1 to 100000 or auto, not 'Auto'"},
        {{"--max-days", "0", "--days", "auto"},
         "--max-days needs a whole number from 1 to 100000, not '0'"},
        {{"--max-days", "50"}, "--max-days is the most days of --days auto: give --days auto too"},
        {{"--days", "auto", "--days", "20", "--max-days", "50"},
         "--max-days is the most days of --days auto: give --days auto too"},
        {{"--design-load", "0"}, "--design-load needs a number above 0, at most 100, not '0'"},
        {{"--design-load", "101"}, "--design-load needs a number above 0, at most 100, not '101'"},
        {{"--dwell-time", "-1"}, "--dwell-time needs seconds from 0 to 120, not '-1'"},
        {{"--dwell-time", "121"}, "--dwell-time needs seconds from 0 to 120, not '121'"},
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
        // Too small a share brings nobody within the day, however many work there.
        {{"--rush", "steady:1e-300"},
         "--rush needs a steady share that brings someone within the day, P at least "
         "0.0000414, not 'steady:1e-300'"},
        {{"--rush", "steady:0.0000413"},
         "--rush needs a steady share that brings someone within the day, P at least "
         "0.0000414, not 'steady:0.0000413'"},
        // Each value is checked as the day takes it: 1e-320 seconds is 0 in single precision.
        {{"--transfer-time", "1e-320"},
         "--transfer-time needs seconds above 0, at most 120, not '1e-320'"},
        {{"--floor-time", "10,1e-320"},
         "--floor-time needs seconds from 1 to 120 such as 15 or 10,7.5, not '10,1e-320'"},
        {{"--door-time", "1e-400"}, "--door-time needs seconds from 0 to 120, not '1e-400'"},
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
        {{"--comparisons="}, "--comparisons needs a value"},
        {{"--sensitivity=yes"}, "--sensitivity takes no value"},
        {{"--sensitivity", "--capacity", "8,13"},
         "--capacity takes one value with --sensitivity, not '8,13'"},
        {{"--employees", "200,400", "--sensitivity"},
         "--employees takes one value with --sensitivity, not '200,400'"},
        {{"--floors", "1"},
         "--floors needs floor counts from 2 to 64 such as 10 or 5,10,20, not '1'"},
        {{"--floors", "65"},
         "--floors needs floor counts from 2 to 64 such as 10 or 5,10,20, not '65'"},
        {{"--floors", "ten"},
         "--floors needs floor counts from 2 to 64 such as 10 or 5,10,20, not 'ten'"},
        {{"--population", "50,-3"}, Population("50,-3")},
        {{"--population", "50,2.5"}, Population("50,2.5")},
        {{"--population", "50x0"}, Population("50x0")},
        {{"--population", "1x64"}, Population("1x64")},
        {{"--population", "5000,5001"}, Population("5000,5001")},
        {{"--population", "50,,50"}, Population("50,,50")},
        {{"--population", "50x8,0", "--floors", "12"},
         "--population needs 11 numbers, one for each floor from 2 to 12 (--floors 12), not "
         "'50x8,0'"},
        {{"--floors", "10,11", "--population", "50x8,0"},
         "--population needs 10 numbers, one for each floor from 2 to 11 (--floors 10,11), not "
         "'50x8,0'"},
        {{"--population", "50x8,0", "--employees", "450"},
         "--employees needs 400, the people of --population '50x8,0', not '450'"},
        {{"--rated-load", "74"},
         "--rated-load needs kilograms from 75 to 3750 such as 630 or 630,1000, not '74'"},
        {{"--rated-load", "630.5"},
         "--rated-load needs kilograms from 75 to 3750 such as 630 or 630,1000, not '630.5'"},
        {{"--rated-load", "630", "--capacity", "8"},
         "--rated-load 630 gives the capacity another way: it cannot go with --capacity 8"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.arguments);
        // A refusal has to leave the options empty as well as set the text, so a caller cannot go
        // on with half-read options.
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

// A value is quoted as it was given, up to 60 characters and then cut with "...", on one line
// whatever it holds: a 120 KB value was once echoed whole.
TEST(ReportOptionsTest, ALongOrManyLinedValueIsQuotedOnOneShortLine) {
    std::string manyCapacities;
    // The capacity runs from 1 to 50 and then starts again at 1, so every number is within range.
    // What makes the list wrong is the comma left after the last number, and the refusal has to
    // quote a value of at least 120,000 characters.
    for (int capacity = 1; manyCapacities.size() < 120'000; capacity = capacity % 50 + 1) {
        manyCapacities += std::to_string(capacity) + ",";
    }
    // The first 60 characters of that list: nine numbers of one digit with their commas take 18,
    // and the fourteen from 10 to 23 take 42. The assertion below guards this count against an
    // edit of the literal.
    const std::string sixty = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,";
    ASSERT_EQ(sixty.size(), 60U);
    // Two dashes and 100 letters, 102 characters in all, show that the cut applies to unknown
    // option names as well as to values.
    const std::string longOption = "--" + std::string(100, 'x');
    // In UTF-8 the first accented letter takes bytes 60 and 61, so a cut after 60 bytes would
    // split it. The expected quote keeps that letter whole and drops the second one.
    const std::string accented = std::string(59, 'p') + "\u00e9\u00e9";
    // The rows hold views into the strings above, which therefore have to be declared first and
    // left unchanged until the loop is done.
    const struct {
        std::vector<std::string_view> arguments;
        std::string error;
    } cases[] = {
        {{"--capacity", manyCapacities},
         "--capacity needs passenger counts from 1 to 50 such as 8,13,16 or 4-20, not '" + sixty +
             "...'"},
        {{"--cars", "1\n2\t3"},
         "--cars needs car counts from 0 to 1000 such as 1-8 or 1,2,4, not '1?2?3'"},
        {{longOption}, "unknown option '" + longOption.substr(0, 60) + "...'"},
        // A character of several bytes is cut whole.
        {{"--rush", accented},
         "--rush needs peaked or steady:P with P above 0, at most 100, not '" +
             std::string(59, 'p') + "\u00e9...'"},
    };
    for (const auto& c : cases) {
        // In the row with a line break and a tab, each of the two is expected as one "?", so the
        // message stays on one line and the digits around them remain readable.
        const auto parsed = Parse(c.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

// A plan is sized from the options before it is built: one beyond 4 GB of memory, or beyond
// four hours on its threads, is refused with its size and the inputs that narrow it. Such a grid
// once filled 11 GB before it failed, and ignored Ctrl-C meanwhile.
TEST(ReportOptionsTest, APlanBeyondTheLimitsIsRefusedWithItsSize) {
    // 120 floor times with no comma after the last, since an empty item would be refused as a bad
    // list before the plan is ever sized.
    std::string floorTimes;
    for (int seconds = 1; seconds <= 120; ++seconds) {
        floorTimes += std::to_string(seconds) + (seconds < 120 ? "," : "");
    }
    // From 0 to 10000 in steps of 100, both ends included, which makes 101 populations.
    std::string populations;
    for (int employees = 0; employees <= 10000; employees += 100) {
        populations += std::to_string(employees) + (employees < 10000 ? "," : "");
    }
    std::string capacities = "1-50";
    // The counts can be followed by hand. In the first row 50 capacities x 120 floor times x 101
    // populations are 606000 scenarios, and with 8 car counts and 10 days each that is 48480000
    // days. The options to narrow are listed by how many values they have, most first, and those
    // with a single value are left out. A sensitivity run has no lists but the cars, so its advice
    // names the car counts alone.
    const struct {
        std::vector<std::string_view> arguments;
        std::string error;
    } refused[] = {
        {{"--capacity", capacities, "--floor-time", floorTimes, "--employees", populations},
         "the plan of 48480000 days (606000 scenarios at 8 car counts, 10 days each) would take "
         "about 19 hours on 1 thread and 1112 GB of memory, more than the 4 hours and 4 GB a run "
         "may take: give fewer values to --floor-time (120), --employees (101), --capacity (50), "
         "--cars (8)"},
        // 10,000 days of a thousand car counts: their waits are counted, not kept, so the memory
        // holds, but not the time on one thread.
        {{"--cars", "0-1000", "--days", "10000"},
         "the plan of 10010000 days (1 scenario at 1001 car counts, 10000 days each) would take "
         "about 9 hours on 1 thread and 2.4 GB of memory, more than the 4 hours a run may take: "
         "give fewer values to --cars (1001)"},
        // Two thousand car counts of many days: each cell's counts of waits as long as the day.
        {{"--capacity", "7,8", "--cars", "0-1000", "--days", "10000"},
         "the plan of 20020000 days (2 scenarios at 1001 car counts, 10000 days each) would take "
         "about 18 hours on 1 thread and 4.8 GB of memory, more than the 4 hours and 4 GB a run "
         "may take: give fewer values to --cars (1001), --capacity (2)"},
        // With the days chosen by the study, as if every scenario ran the most days allowed.
        {{"--cars", "0-1000", "--days", "auto", "--max-days", "100000"},
         "the plan of 100100000 days (1 scenario at 1001 car counts, 100000 days each) would take "
         "about 90 hours on 1 thread and 2.4 GB of memory, more than the 4 hours a run may take: "
         "give fewer values to --cars (1001)"},
        // Within the memory, but not within the time on one thread.
        {{"--cars", "701-1000", "--days", "10000", "--employees", "0"},
         "the plan of 3000000 days (1 scenario at 300 car counts, 10000 days each) would take "
         "about 4.4 hours on 1 thread and 740 MB of memory, more than the 4 hours a run may take: "
         "give fewer values to --cars (300)"},
        // A series takes memory of every cell.
        {{"--capacity", capacities, "--floor-time", floorTimes, "--employees", "0", "--cars",
          "1-22", "--days", "1", "--series", "day.csv"},
         "the plan of 132000 days (6000 scenarios at 22 car counts, 1 day each) would take about "
         "29 seconds on 1 thread and 6 GB of memory, more than the 4 GB a run may take: give "
         "fewer values to --floor-time (120), --capacity (50), --cars (22), or fewer --days"},
        {{"--sensitivity", "--cars", "0-1000", "--days", "10000"},
         "the plan of 110110000 days (11 scenarios at 1001 car counts, 10000 days each) would "
         "take about 99 hours on 1 thread and 26 GB of memory, more than the 4 hours and 4 GB "
         "a run may take: give fewer car counts (1001)"},
    };
    for (const auto& c : refused) {
        std::vector<std::string_view> arguments = c.arguments;
        // The estimated time depends on the number of threads. Fixing it at one makes the hours in
        // the expected texts the same on every machine.
        arguments.insert(arguments.end(), {"--jobs", "1"});
        const auto parsed = Parse(arguments);
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_TRUE(parsed.error.starts_with(c.error)) << parsed.error;
        // The expected texts give the start of the message, so its end is checked apart. Either
        // ending passes for any row; which of them belongs to which limit is not pinned here.
        EXPECT_TRUE(parsed.error.ends_with("fewer --days") ||
                    parsed.error.ends_with("fewer --days or more --jobs"))
            << parsed.error;
    }
    // Without the series, and plans of many days or many cars within both limits, on any number of
    // threads.
    for (const std::vector<std::string_view>& taken :
         {std::vector<std::string_view>{"--capacity", capacities, "--floor-time", floorTimes,
                                        "--employees", "0", "--cars", "1-22", "--days", "1"},
          {"--cars", "1-20", "--days", "10000"},
          {"--cars", "1-20", "--days", "100000"},
          {"--cars", "1-12", "--days", "auto", "--max-days", "100000"},
          {"--cars", "0-1000", "--days", "10", "--employees", "10000"}}) {
        // No --jobs is given, so these plans have to fit with whatever the default thread count
        // is. The first one is the refused series plan without its --series: the same 132000 days,
        // but no longer over the memory limit.
        const auto parsed = Parse(taken);
        EXPECT_TRUE(parsed.options) << parsed.error;
    }
}

// The help is made from the options' own definitions: each is named with its range, and its
// lines fit a standard terminal.
TEST(ReportOptionsTest, TheHelpNamesEveryOptionWithinEightyColumns) {
    // The names are looked for with their value placeholders, such as "LIST" or "[N]", so the help
    // has to show the form of the value too. A new option needs an entry in this list by hand to
    // be covered.
    const std::string help = ReportOptions::Usage();
    for (const char* named : {"--cars LIST",
                              "--days N",
                              "from 1 to 10000",
                              "--seed N",
                              "--employees LIST",
                              "from 0 to 10000",
                              "--capacity LIST",
                              "--floor-time LIST",
                              "--door-time S",
                              "--transfer-time S",
                              "--rush PROFILE",
                              "--building FILE",
                              "--replay [N]",
                              "--fps N",
                              "--jobs N",
                              "--series FILE",
                              "--html FILE",
                              "--csv",
                              "--wide",
                              "--help",
                              "--comparisons FILE",
                              "--floors LIST",
                              "--population LIST",
                              "--rated-load KG",
                              "--sensitivity"}) {
        EXPECT_NE(help.find(named), std::string::npos) << named;
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // getline drops the line break, so 80 is the width of the text itself. The size is in
        // bytes, which means a character outside ASCII would count more than once.
        EXPECT_LE(line.size(), 80U) << line;
    }
}

}  // namespace
}  // namespace elevator
