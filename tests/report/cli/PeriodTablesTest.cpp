// The periods of traffic a study runs: --traffic names them, a building file's [[period]]
// tables redefine the built-in ones or add others, and every fault is refused in one line that
// names it, before any day runs.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "report/cli/ReportOptions.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

// A new object for each test, so the tables one test writes do not reach another.
class PeriodTablesTest : public ::testing::Test {
  protected:
    // Writes and parses in one step, so each call replaces the file of the call before. The
    // inserted view refers to the member `path`, which stays alive while the arguments are read.
    ParsedReportOptions Parse(const std::string& file, std::vector<std::string_view> arguments) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the parser opens it.
        std::ofstream(path) << file;
        arguments.insert(arguments.begin(), {"--building", path});
        return ReportOptions::Parse(arguments);
    }

    // Declared before `path`, whose initialiser reads it.
    TempFolder folder;
    std::string path = (folder.Path() / "building.toml").string();
};

// One name for each case, in the design's order and with repeats, so that a test can check the
// order of the cases as well as the choice of periods.
std::vector<std::string> PeriodsOf(const Design& design) {
    std::vector<std::string> names;
    for (const Design::Case& each : design.cases) {
        // The up-peak is the case without a period: it is held by the scenario's rush settings, so
        // a name has to be supplied for it here.
        names.push_back(each.scenario.period ? each.scenario.period->name : "up-peak");
    }
    return names;
}

TEST(TrafficOptionTest, NamesTheBuiltInPeriodsInTheOrderGiven) {
    const std::vector<std::string_view> arguments = {"--traffic", "lunch,up-peak,lunch,down-peak",
                                                     "--capacity", "8,13"};
    const auto parsed = ReportOptions::Parse(arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Design& design = parsed.options->design;
    // The periods innermost, each once.
    EXPECT_EQ(PeriodsOf(design), (std::vector<std::string>{"lunch", "up-peak", "down-peak", "lunch",
                                                           "up-peak", "down-peak"}));
    // Cases that differ only in their period share a group: 0 to 2 are the capacity 8 and 3 to 5
    // the capacity 13.
    EXPECT_EQ(design.Groups(), (std::vector<std::size_t>{0, 0, 0, 1, 1, 1}));
    const Scenario& lunch = design.cases.front().scenario;
    // 43200 s is 12:00. The period lasts 60 minutes, 3600 s, and the day runs on past it by the
    // overrun.
    EXPECT_EQ(lunch.dayStart, 43200.0F) << "a period's day starts with it";
    EXPECT_EQ(lunch.dayEnd, 43200.0F + 3600.0F + TrafficPeriod::Overrun);
    EXPECT_EQ(lunch.period->demandPercent, 13.0);
    EXPECT_EQ(lunch.period->targetWait, 40.0);
    EXPECT_EQ(lunch.period->targetHandlingPercent, 13.0);
    // An unset target is an empty optional and not a zero, so it can be told from a target of 0.
    EXPECT_FALSE(lunch.period->targetTimeToDestination);
    EXPECT_FALSE(design.cases[2].scenario.period->Judged()) << "down-peak: shown, not judged";
    // Holds because 8, the first capacity asked for, is also the default's; the same case with 13
    // would differ.
    EXPECT_EQ(design.cases[1].scenario, DefaultScenario()) << "the up-peak: the program's day";
}

TEST(TrafficOptionTest, RefusesWhatNamesNoPeriod) {
    // No building file is involved, so the messages stand without path or line. A name of the
    // wrong form ('Lunch' with its capital, or the gap between two commas) gets another message
    // than a well-formed name that no period has ('brunch'). The last case needs the building as
    // well as the period: 2 floors leave one floor above the first, so there is no second one to
    // travel to.
    const struct {
        std::vector<std::string_view> arguments;
        std::string error;
    } cases[] = {
        {{"--traffic", "brunch"},
         "--traffic names no period 'brunch' (the periods: up-peak, lunch, down-peak, interfloor)"},
        {{"--traffic", "Lunch"},
         "--traffic needs names of periods such as up-peak,lunch, not 'Lunch'"},
        {{"--traffic", "lunch,,up-peak"},
         "--traffic needs names of periods such as up-peak,lunch, not 'lunch,,up-peak'"},
        {{"--traffic", "up-peak,lunch", "--sensitivity"},
         "--traffic takes one value with --sensitivity, not 'up-peak,lunch'"},
        {{"--traffic", "lunch", "--floors", "2"},
         "period lunch sends people between floors, which a building of 2 floors does not have"},
    };
    for (const auto& c : cases) {
        const auto parsed = ReportOptions::Parse(c.arguments);
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

// A table of a built-in period's name keeps what it does not give; one of a new name gives all
// that defines a period. Where the traffic is not given, the file's periods run beside the
// up-peak.
TEST_F(PeriodTablesTest, RedefineTheBuiltInPeriodsOrAddOthers) {
    const std::string file =
        "[[period]]\n"
        "name = \"lunch\"\n"
        "demand = 15\n"
        "target-time-to-destination = 120\n"
        "[[period]]\n"
        "name = \"evening\"\n"
        "start = \"16:30\"\n"
        "minutes = 45\n"
        "demand = 10.5\n"
        "incoming = 0.1\n"
        "outgoing = 0.8\n"
        "interfloor = 0.1\n"
        "target-wait = 50\n";
    const auto parsed = Parse(file, {});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Design& design = parsed.options->design;
    // The up-peak comes first although the file does not mention it, while down-peak and
    // interfloor, built in but not in the file, are left out.
    EXPECT_EQ(PeriodsOf(design), (std::vector<std::string>{"up-peak", "lunch", "evening"}));
    const TrafficPeriod& lunch = *design.cases[1].scenario.period;
    EXPECT_EQ(lunch.demandPercent, 15.0);
    EXPECT_EQ(lunch.start, 43200.0F) << "kept";
    EXPECT_EQ(lunch.incoming, 0.45) << "kept";
    EXPECT_EQ(lunch.targetWait, 40.0) << "kept";
    EXPECT_EQ(lunch.targetTimeToDestination, 120.0);
    const TrafficPeriod& evening = *design.cases[2].scenario.period;
    // 16:30 is 16.5 hours, or 59400 s after midnight.
    EXPECT_EQ(evening.start, 16.5F * 3600.0F);
    EXPECT_EQ(evening.minutes, 45);
    EXPECT_EQ(evening.outgoing, 0.8);
    EXPECT_EQ(evening.targetWait, 50.0);
    // A new period has no built-in values to fall back on, so a target it does not give stays
    // unset.
    EXPECT_FALSE(evening.targetHandlingPercent);

    // The traffic given, on the command line or in the file, chooses among them.
    const auto chosen = Parse("traffic = [\"evening\", \"interfloor\"]\n" + file, {});
    ASSERT_TRUE(chosen.options) << chosen.error;
    // The traffic line is put in front of the tables because in TOML a key after a [[period]]
    // header belongs to that table. Naming the traffic also drops the up-peak and brings in
    // interfloor, which the file does not define.
    EXPECT_EQ(PeriodsOf(chosen.options->design),
              (std::vector<std::string>{"evening", "interfloor"}));
    const auto overridden = Parse(file, {"--traffic", "lunch"});
    ASSERT_TRUE(overridden.options) << overridden.error;
    // The option picks the period, but its figures are still the file's: 15 and not the built-in
    // 13.
    EXPECT_EQ(overridden.options->design.cases.front().scenario.period->demandPercent, 15.0);
}

// Named scenarios each run every period, like their car counts.
TEST_F(PeriodTablesTest, NamedScenariosEachRunEveryPeriod) {
    const auto parsed = Parse(
        "traffic = \"up-peak,lunch\"\n"
        "[[scenario]]\nname = \"as built\"\n"
        "[[scenario]]\nname = \"faster\"\nfloor-time = 10\n",
        {});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Design& design = parsed.options->design;
    // The periods step inside each scenario, so the second scenario starts at case 2.
    EXPECT_EQ(PeriodsOf(design),
              (std::vector<std::string>{"up-peak", "lunch", "up-peak", "lunch"}));
    EXPECT_EQ(design.Names(),
              (std::vector<std::string>{"as built", "as built", "faster", "faster"}));
    EXPECT_EQ(design.Groups(), (std::vector<std::size_t>{0, 0, 1, 1}));
    // Each compared with the first scenario's day of the same period.
    const auto cars = design.Cars().size();
    // `of` and `against` number the results with the car counts innermost, so dividing by `cars`
    // gives the case and the remainder by 2 its period. With 8 car counts, for example, result 25
    // is case 3, the lunch of "faster", and has to be compared with a result from 8 to 15, the
    // lunch of "as built".
    for (const Design::Pair& pair : design.Pairs()) {
        if (pair.kind == Comparison::Kind::AgainstFirst) {
            EXPECT_EQ(pair.of / cars % 2, pair.against / cars % 2) << "the same period";
            EXPECT_LT(pair.against, 2 * cars) << "of the first scenario";
        }
    }
}

TEST_F(PeriodTablesTest, RefusesAFaultyPeriodWithItsLine) {
    // Everything a new period needs except interfloor, so that this one key is what the message
    // names.
    const std::string full =
        "name = \"evening\"\nstart = \"16:30\"\nminutes = 30\ndemand = 10\n"
        "incoming = 0.1\noutgoing = 0.8\n";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"[[period]]\ndemand = 3", ":1: a [[period]] table needs a name"},
        {"[[period]]\nname = \"Lunch Time\"",
         ":1: name takes a text of lower-case letters, digits and dashes such as \"lunch\", not "
         "'Lunch Time'"},
        {"[[period]]\nname = \"up-peak\"",
         ":1: up-peak is the morning rush: give it with the rush, employees and target keys, not "
         "a [[period]] table"},
        {"[[period]]\nname = \"lunch\"\n[[period]]\nname = \"lunch\"",
         ":3: a second period named 'lunch'"},
        {"[[period]]\nname = \"lunch\"\nspeed = 3",
         ":3: unknown key 'speed' in a [[period]] table"},
        {"[[period]]\nname = \"lunch\"\nstart = 12",
         ":3: period lunch: start needs a time of day "
         "such as \"12:00\", not '12'"},
        {"[[period]]\nname = \"lunch\"\nstart = \"25:00\"",
         ":3: period lunch: start needs a time of day such as \"12:00\", not '25:00'"},
        {"[[period]]\nname = \"lunch\"\nstart = \"06:00\"",
         ":1: period lunch: start 06:00 is outside the day (07:25 to 17:33)"},
        {"[[period]]\nname = \"lunch\"\nstart = \"17:00\"",
         ":1: period lunch: 60 minutes from 17:00 are not a whole period within the day (07:25 "
         "to 17:33)"},
        {"[[period]]\nname = \"lunch\"\nminutes = 0",
         ":3: period lunch: minutes needs a whole number of minutes from 1 to 600, not '0'"},
        {"[[period]]\nname = \"lunch\"\ndemand = 0", ":1: period lunch: demand 0 % is not above 0"},
        {"[[period]]\nname = \"lunch\"\ndemand = -5",
         ":1: period lunch: demand -5 % is not above 0"},
        {"[[period]]\nname = \"lunch\"\ndemand = 120",
         ":1: period lunch: demand 120 % is more than the whole population every five minutes"},
        {"[[period]]\nname = \"lunch\"\nincoming = 0.5",
         ":1: period lunch: incoming, outgoing and interfloor sum to 1.05, not 1"},
        {"[[period]]\nname = \"lunch\"\nincoming = -0.45\noutgoing = 1.45\ninterfloor = 0",
         ":1: period lunch: share -0.45 is not from 0 to 1"},
        {"[[period]]\nname = \"lunch\"\ntarget-handling = 101",
         ":3: period lunch: target-handling needs a share of the population from 0 to 100 %, not "
         "'101'"},
        {"[[period]]\nname = \"evening\"\ndemand = 10",
         ":1: period evening needs start: a new period gives start, minutes, demand, incoming, "
         "outgoing and interfloor"},
        {"[[period]]\n" + full,
         ":1: period evening needs interfloor: a new period gives start, minutes, demand, "
         "incoming, outgoing and interfloor"},
        {"period = 3", ":1: period takes [[period]] tables, each a name and its keys"},
        {"traffic = \"lunch,brunch\"",
         ":1: traffic names no period 'brunch' (the periods: up-peak, lunch, down-peak, "
         "interfloor)"},
        {"traffic = [\"lunch\", 3]",
         ":1: traffic takes a text such as \"up-peak,lunch\" or a "
         "list of names"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.text, {});
        EXPECT_FALSE(parsed.options) << c.text;
        // The table's errors begin at the line number; the path of the fixture's file goes in
        // front of them.
        EXPECT_EQ(parsed.error, path + c.error) << c.text;
    }
}

}  // namespace
}  // namespace elevator
