#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "report/output/ReportTable.h"
#include "report/study/Answers.h"
#include "report/study/CarCountStudy.h"
#include "sim/HeadlessDay.h"
#include "support/ChildProcess.h"
#include "support/DiscardingBuffer.h"
#include "support/FreshDay.h"
#include "support/Periods.h"
#include "support/Plans.h"
#include "support/Scenarios.h"
#include "support/TempFolder.h"
#include "support/Text.h"

namespace elevator {
namespace {

// The CSV's one row as column name to printed value.
std::map<std::string, std::string> CsvRow(const StudyRow& row) {
    std::ostringstream csv;
    ReportTable::WriteCsv(csv, std::vector<StudyRow>{row});
    std::istringstream lines(csv.str());
    std::string header;
    std::string values;
    std::getline(lines, header);
    std::getline(lines, values);
    EXPECT_EQ(header, ReportTable::CsvHeader());
    const auto names = Fields(header, ',');
    const auto fields = Fields(values, ',');
    EXPECT_EQ(names.size(), fields.size());
    std::map<std::string, std::string> result;
    for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i) {
        result[names[i]] = fields[i];
    }
    return result;
}

// The trip file's summary as label to printed value.
std::map<std::string, std::string> TripFileSummary(const std::string& text) {
    std::map<std::string, std::string> summary;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) {
            summary[line.substr(0, colon)] = line.substr(colon + 2);
        }
    }
    return summary;
}

using CarCountStudyTest = FreshDay<>;

TEST_F(CarCountStudyTest, AgreesWithTheTripFileOfTheSameDay) {
    constexpr std::uint32_t seed = 31;
    TempFolder folder;
    // The same day as the program draws it, every frame on a screen nobody looks at.
    DiscardingBuffer discarding;
    std::ostream console(&discarding);
    const auto options = HeadlessDay::Options().WithFiles(folder.Path()).WithConsole(console);
    ASSERT_EQ(HeadlessDay::Run(WithCars(3), seed, options).status, 0);
    const auto summary = TripFileSummary(folder.Read("ElevatorOuput.dat"));

    const auto csv = CsvRow(CarCountStudy::Run(StudyPlan({3}, 1, seed, 60), 1).at(0));
    EXPECT_EQ(csv.at("cars"), "3");
    EXPECT_EQ(csv.at("days"), "1");
    EXPECT_EQ(csv.at("trips"), summary.at("Trips") + ".0");
    EXPECT_EQ(csv.at("average_wait"), summary.at("Average Wait"));
    EXPECT_EQ(csv.at("p95_wait"), summary.at("95th Percentile Wait"));
    EXPECT_EQ(csv.at("longest_wait"), summary.at("Longest Wait"));
    EXPECT_EQ(csv.at("worst_5min_wait"), summary.at("Worst 5-Minute Average Wait"));
    EXPECT_EQ(csv.at("average_ride"), summary.at("Average Ride"));
    EXPECT_EQ(csv.at("average_time_to_destination"), summary.at("Average Time To Destination"));
    EXPECT_EQ(csv.at("left_in_system"), "0.0");
    EXPECT_FALSE(csv.at("rush_cleared").empty());
}

TEST_F(CarCountStudyTest, WithoutCarsNobodyIsDeliveredAndTheWaitsAreBlank) {
    const StudyRow row = CarCountStudy::Run(StudyPlan({0}, 2, 5, 30), 2).at(0);
    EXPECT_EQ(row[DayFigure::Trips].mean, 0.0);
    EXPECT_GT(row[DayFigure::LeftInSystem].mean, 300.0);
    const auto csv = CsvRow(row);
    EXPECT_EQ(csv.at("average_wait"), "");
    EXPECT_EQ(csv.at("rush_cleared"), "");
    EXPECT_EQ(csv.at("served_percent"), "0.0");
    EXPECT_EQ(csv.at("anyone_left"), "1");
    EXPECT_EQ(csv.at("sustained_5min"), "") << "no car ever left";
    EXPECT_EQ(csv.at("rtt_s"), "") << "no round trip without cars";
    EXPECT_EQ(csv.at("meets_criteria"), "0");
}

TEST_F(CarCountStudyTest, AveragesTheDaysOfEachSeed) {
    const DayFigures first = CarCountStudy::RunDay(WithCars(2), 8, 20);
    const DayFigures second = CarCountStudy::RunDay(WithCars(2), 9, 20);
    const StudyRow row = CarCountStudy::Run(StudyPlan({2}, 2, 8, 20), 2).at(0);
    for (const DayFigure figure :
         {DayFigure::Trips, DayFigure::AverageWait, DayFigure::RushCleared}) {
        ASSERT_TRUE(first[figure] && second[figure]);
        EXPECT_DOUBLE_EQ(*row[figure].mean, (*first[figure] + *second[figure]) / 2.0);
    }
}

// Day k of every car count is seeded with seed + k, so a car count's row does not depend on
// which other car counts the study holds, nor on where it stands among them.
TEST_F(CarCountStudyTest, ACarCountsRowIsTheSameWhateverElseTheStudyHolds) {
    const auto csvOf = [](const CarCountStudy::Plan& plan, std::int64_t cars) {
        for (const StudyRow& row : CarCountStudy::Run(plan, 3)) {
            if (row.scenario.cars == cars) {
                return Lines([&row] {
                           std::ostringstream out;
                           ReportTable::WriteCsv(out, std::vector<StudyRow>{row});
                           return out.str();
                       }())
                    .at(1);
            }
        }
        return std::string("missing");
    };
    const std::string alone = csvOf(StudyPlan({3}, 3, 40, 30), 3);
    EXPECT_EQ(csvOf(StudyPlan({1, 2, 3}, 3, 40, 30), 3), alone);
    EXPECT_EQ(csvOf(StudyPlan({3, 6}, 3, 40, 30), 3), alone);
}

// Days run side by side on any number of threads; the figures must not show it.
TEST_F(CarCountStudyTest, TheRowsAreTheSameWhateverTheNumberOfThreads) {
    const CarCountStudy::Plan plan = StudyPlan({0, 1, 3, 8}, 4, 4294967294U, 60);
    const auto csv = [&plan](unsigned threads) {
        std::ostringstream out;
        ReportTable::WriteCsv(out, CarCountStudy::Run(plan, threads));
        return out.str();
    };
    const std::string oneThread = csv(1);
    EXPECT_EQ(Lines(oneThread).size(), 5U);
    for (const unsigned threads : {2U, 3U, 8U}) {
        EXPECT_EQ(csv(threads), oneThread) << threads << " threads";
    }
}

// The program's own population as a what-if is the program's own day, figure for figure.
TEST_F(CarCountStudyTest, FourHundredEmployeesGiveTheProgramsOwnDays) {
    std::ostringstream asked;
    std::ostringstream byDefault;
    Scenario fourHundred = DefaultScenario();
    fourHundred.employees = 400;
    ReportTable::WriteCsv(asked,
                          CarCountStudy::Run(StudyPlan({2, 5}, 2, 17, 60, {fourHundred}), 2));
    ReportTable::WriteCsv(byDefault, CarCountStudy::Run(StudyPlan({2, 5}, 2, 17, 60), 2));
    EXPECT_EQ(asked.str(), byDefault.str());
    Scenario hundred = DefaultScenario();
    hundred.employees = 100;
    const auto fewer = CarCountStudy::Run(StudyPlan({2}, 1, 17, 60, {hundred}), 1).at(0);
    EXPECT_EQ(fewer.scenario.employees, 100);
    EXPECT_LT(fewer[DayFigure::Trips].mean,
              CarCountStudy::Run(StudyPlan({2}, 1, 17, 60), 1).at(0)[DayFigure::Trips].mean);
}

// The car counts run their days side by side, seed after seed, so a stopped study still has a
// row for every car count, each with the days of the same first seeds: the first car counts
// have at most one day more than the rest.
TEST_F(CarCountStudyTest, AStoppedStudyHasEveryCarCountWithTheDaysItRan) {
    // The stop is asked on the worker threads too.
    std::atomic<std::size_t> daysDone{0};
    const CarCountStudy::Plan plan = StudyPlan({1, 2, 3}, 40, 7, 20);
    const auto rows = CarCountStudy::Run(
        plan, 2, [&daysDone](std::size_t done, std::size_t, double) { daysDone = done; },
        [&daysDone] { return daysDone >= 7; });
    ASSERT_EQ(rows.size(), 3U);
    int days = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].scenario.cars, plan.design.Cars()[row]);
        EXPECT_LE(rows[row].days, rows.front().days);
        EXPECT_GE(rows[row].days, rows.front().days - 1);
        days += rows[row].days;
    }
    EXPECT_EQ(static_cast<std::size_t>(days), daysDone.load());
    EXPECT_LT(rows.back().days, 40);
    // Its days are the first seeds': the row of the car count run alone over as many days.
    const auto alone = CarCountStudy::Run(StudyPlan({2}, rows[1].days, 7, 20), 1).at(0);
    EXPECT_EQ(alone[DayFigure::AverageWait].mean, rows[1][DayFigure::AverageWait].mean);
}

// A stop ends the days under way as well as the run: it is asked during a day on the worker
// threads, and a day it cut short gives no figures. A stop once waited for every day under
// way, and a day could take minutes.
TEST_F(CarCountStudyTest, AStopEndsTheDaysUnderWay) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> askedDuringADay{false};
    const auto stop = [&] {
        if (std::this_thread::get_id() != caller) {
            askedDuringADay = true;
        }
        return askedDuringADay.load();
    };
    std::atomic<std::size_t> daysDone{0};
    const auto rows = CarCountStudy::Run(
        StudyPlan({3}, 4, 1, 60), 1,
        [&daysDone](std::size_t done, std::size_t, double) { daysDone = done; }, stop);
    EXPECT_TRUE(askedDuringADay.load());
    EXPECT_EQ(daysDone.load(), 0U);
    EXPECT_TRUE(rows.empty()) << "the day cut short is not counted";
}

// With the days chosen by the study a stop ends a day under way in any round: here in the second,
// whose first day it cuts short, so that every row keeps the first round's 20 days.
TEST_F(CarCountStudyTest, AStopEndsTheDaysUnderWayInALaterRound) {
    CarCountStudy::Plan plan{Design::Named({{DefaultScenario(), {1, 2}, "few cars"},
                                            {DefaultScenario(), {10, 11}, "about the answer"}}),
                             1, 1, 60};
    plan.autoDays = true;
    plan.maxDays = 80;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> secondRound{false};
    std::atomic<bool> askedDuringADay{false};
    const auto stop = [&] {
        if (secondRound && std::this_thread::get_id() != caller) {
            askedDuringADay = true;
        }
        return askedDuringADay.load();
    };
    const auto rows = CarCountStudy::Run(
        plan, 1, {}, stop,
        [&secondRound](int round, std::size_t, std::size_t, int) { secondRound = round >= 2; });
    EXPECT_TRUE(askedDuringADay.load());
    ASSERT_EQ(rows.size(), 4U);
    for (const StudyRow& row : rows) {
        EXPECT_EQ(row.days, 20) << row.scenario.cars << " cars: the day cut short is not counted";
    }
}

// A stop during the setup of a large plan ends it there, before it holds the cells' figures:
// here, 200,000 cells of some 7 KB each, they would not fit in the memory the process may take.
TEST_F(CarCountStudyTest, AStopDuringTheSetupEndsItBeforeItHoldsTheCells) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own address space needs no limit";
#endif
    std::vector<std::int64_t> cars;
    for (std::int64_t count = 1; count <= 100; ++count) {
        cars.push_back(count);
    }
    const CarCountStudy::Plan plan =
        StudyPlan(cars, 1, 1, 60, std::vector<Scenario>(2000, DefaultScenario()));
    ChildProcess limited([&plan] {
        const rlimit limit{AddressSpaceInUse() + (std::size_t{256} << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            return 3;
        }
        int asked = 0;
        // The setup has begun when it is asked again.
        const auto rows = CarCountStudy::Run(plan, 1, {}, [&asked] { return ++asked > 1; });
        return rows.empty() ? 0 : 1;
    });
    EXPECT_EQ(limited.WaitForExit(), 0);
}

TEST_F(CarCountStudyTest, ReportsEachDayDoneInOrder) {
    std::vector<std::size_t> done;
    const auto rows = CarCountStudy::Run(StudyPlan({1, 2}, 3, 7, 20), 3,
                                         [&done](std::size_t daysDone, std::size_t total, double) {
                                             EXPECT_EQ(total, 6U);
                                             done.push_back(daysDone);
                                         });
    EXPECT_EQ(done, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].scenario.cars, 2);
    EXPECT_EQ(rows[1].days, 3);
}

// Without a transfer time of its own each passenger takes a frame, so the frame rate changes a
// day's waits by a third or more; with one, what is left is the frames' share of each floor and
// of each change of state, a third of that at most. The two rates have exact steps, 1 s and
// 0.5 s, so that a transfer of 1 s takes exactly its time at both.
TEST_F(CarCountStudyTest, ATransferTimeOfItsOwnTakesMostOfTheFrameRateOutOfTheWaits) {
    const auto change = [](std::optional<float> transferTime) {
        Scenario scenario = DefaultScenario();
        scenario.transferTime = transferTime;
        const auto wait = [&scenario](int framesPerSecond) {
            return *CarCountStudy::Run(StudyPlan({6}, 8, 1, framesPerSecond, {scenario}), 2)
                        .at(0)
                        .Mean(DayFigure::AverageWait);
        };
        return wait(20) / wait(40) - 1.0;
    };
    const double byTheFrame = change(std::nullopt);
    const double ownTime = change(1.0F);
    EXPECT_GT(byTheFrame, 0.3);
    EXPECT_GT(ownTime, 0.0) << "a floor still takes longer in longer frames";
    EXPECT_LT(ownTime, byTheFrame / 3.0);
}

// With the days chosen by the study a period of traffic is decided on its own targets like the
// up-peak, and one without targets, which has no answer to decide, stops after the first round
// instead of running to the most allowed.
TEST_F(CarCountStudyTest, DaysChosenByTheStudyDecideEachJudgedPeriodAndStopThoseNotJudged) {
    TrafficPeriod lunch = LunchPeriod();
    lunch.targetWait = 40.0;
    lunch.targetHandlingPercent = 13.0;
    const TrafficPeriod evening =
        TrafficPeriod::Of("down-peak", 61200.0F, 30, 12.0, 0.05, 0.9, 0.05);
    CarCountStudy::Plan plan{Design::Named({{PeriodDay(lunch, 1), {1, 2}, "lunch"},
                                            {PeriodDay(evening, 1), {1, 2}, "evening"}}),
                             1, 1, 60};
    plan.autoDays = true;
    plan.maxDays = 40;
    const std::vector<StudyRow> rows = CarCountStudy::Run(plan, 4);
    ASSERT_EQ(rows.size(), 4U);
    ASSERT_TRUE(rows[0].meets);
    EXPECT_TRUE(Answers::Of(plan, std::span(rows).first(2)).decided.all)
        << "one and two cars keep lunch's waits far past 40 s";
    EXPECT_FALSE(rows[2].meets) << "the evening is shown, not judged";
    for (const StudyRow& row : rows) {
        EXPECT_EQ(row.days, CarCountStudy::FirstRoundDays) << row.scenario.cars;
        EXPECT_EQ(row.daysRun, CarCountStudy::FirstRoundDays) << row.scenario.cars;
    }
}

// With the days chosen by the study, each scenario runs rounds of 20, 40, 80 ... days on the same
// seeds until its fewest cars meeting the criteria is decided at 95 %, at most the most
// allowed: one whose answer the first round decides stops there, the other runs on; its rows are
// those a study of as many days gives.
TEST_F(CarCountStudyTest, DaysChosenByTheStudyRunUntilEachAnswerIsDecided) {
    // Two cars meet nothing, clearly; ten and eleven lie either side of the 25 s wait.
    CarCountStudy::Plan plan{Design::Named({{DefaultScenario(), {1, 2}, "few cars"},
                                            {DefaultScenario(), {10, 11}, "about the answer"}}),
                             1, 1, 60};
    plan.autoDays = true;
    plan.maxDays = 80;
    std::vector<std::string> rounds;
    const std::vector<StudyRow> rows = CarCountStudy::Run(
        plan, 4, {}, {}, [&rounds](int round, std::size_t undecided, std::size_t cases, int days) {
            rounds.push_back(std::to_string(round) + ":" + std::to_string(undecided) + "/" +
                             std::to_string(cases) + ":" + std::to_string(days));
        });
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].days, 20) << "decided by the first round";
    EXPECT_EQ(rows[1].days, 20);
    EXPECT_EQ(rows[0].daysRun, 20);
    EXPECT_TRUE(Answers::Of(plan, std::span(rows).first(2)).decided.all);
    const int daysOfTheOther = rows[2].days;
    EXPECT_GT(daysOfTheOther, 20);
    EXPECT_EQ(rows[3].days, daysOfTheOther);
    EXPECT_EQ(rows[2].daysRun, daysOfTheOther);
    EXPECT_EQ(rows[2].daysAsked, daysOfTheOther) << "not stopped";
    const bool decided = Answers::Of(plan, std::span(rows).subspan(2)).decided.all;
    EXPECT_TRUE(decided || daysOfTheOther == plan.maxDays);
    std::vector<std::string> expected = {"1:2/2:20", "2:1/2:40"};
    if (daysOfTheOther == 80) {
        expected.push_back("3:1/2:80");
    }
    EXPECT_EQ(rounds, expected);
    // The same seeds as a study of as many days.
    const std::vector<StudyRow> fixed =
        CarCountStudy::Run(StudyPlan({10, 11}, daysOfTheOther, 1, 60), 3);
    for (std::size_t row = 0; row < 2; ++row) {
        for (const DayFigure figure :
             {DayFigure::RushAverageWait, DayFigure::RushAverageTimeToDestination,
              DayFigure::Percentile95Wait}) {
            EXPECT_EQ(rows[2 + row][figure].mean, fixed[row][figure].mean) << row;
            EXPECT_EQ(rows[2 + row][figure].halfWidth95, fixed[row][figure].halfWidth95) << row;
        }
    }
    // At the most allowed the study stops, decided or not.
    plan.maxDays = 12;
    for (const StudyRow& row : CarCountStudy::Run(plan, 2)) {
        EXPECT_EQ(row.days, 12);
    }
}

// The progress weighs each day by what a day of its cars and people costs, so that the days of
// few cars, which come first in every round, do not make the rest look short.
TEST_F(CarCountStudyTest, ProgressWeighsEachDayByItsCost) {
    const CarCountStudy::Plan plan = StudyPlan({1, 100}, 2, 3, 60);
    std::vector<double> reported;
    CarCountStudy::Run(plan, 2, [&](std::size_t done, std::size_t total, double workDone) {
        EXPECT_EQ(total, 4U);
        EXPECT_EQ(done, reported.size() + 1);
        reported.push_back(workDone);
    });
    const double few = CarCountStudy::ExpectedCost(WithCars(1));
    const double many = CarCountStudy::ExpectedCost(WithCars(100));
    EXPECT_GT(many, 3.0 * few);
    const double all = 2.0 * (few + many);
    ASSERT_EQ(reported.size(), 4U);
    // Seed after seed: 1 car, 100 cars, 1 car, 100 cars.
    EXPECT_DOUBLE_EQ(reported[0], few / all);
    EXPECT_DOUBLE_EQ(reported[1], (few + many) / all);
    EXPECT_DOUBLE_EQ(reported[2], (2.0 * few + many) / all);
    EXPECT_DOUBLE_EQ(reported[3], 1.0);
}

}  // namespace
}  // namespace elevator
