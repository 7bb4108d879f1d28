#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/Scenario.h"
#include "report/study/Criteria.h"
#include "report/study/DayFigures.h"
#include "report/study/Design.h"
#include "report/study/StudyRow.h"

namespace elevator {

struct ArrivalSchedule;

// Runs whole seeded days of the simulation as fast as the machine allows, on every core, and
// averages them per car count.
class CarCountStudy {
  public:
    // What to run: `days` days of each cell of the design (each scenario at each of its car
    // counts), day k seeded with firstSeed + k (modulo 2^32), so that every cell sees the same
    // arrivals (where its rush is the same) and can be compared with another day by day.
    struct Plan {
        Design design;
        // The days of each cell; with `autoDays`, rounds of days instead until every case's
        // answer is decided (see Run), at most `maxDays`.
        int days = 1;
        std::uint32_t firstSeed = 1;
        int framesPerSecond = MaxFramesPerSecond;
        Criteria criteria{};
        // The share of its capacity a car carries in the round-trip calculation, in %.
        double designLoadPercent = 80.0;
        bool autoDays = false;
        int maxDays = 1000;
        // The building file whose named scenarios or periods of traffic the design holds, if
        // any.
        std::optional<std::string> buildingFile{};

        // Whether the outputs state every scenario value: the design has several scenarios,
        // names them, or sets an axis that only a varied day states to another value than the
        // program's day.
        bool VariesTheDay() const;
        // Whether the outputs state the building and the car's rated load: a scenario of the
        // design gives one of the inputs stated only where given (see Axis::statedWhereGiven).
        bool StatesTheBuilding() const;
        // Whether a scenario of the design runs a period of traffic other than the morning
        // up-peak, so that the outputs judge each period on its own.
        bool HasPeriods() const;
    };

    // Days done and days in all, after each day, and the share of the study's work done: the
    // days weighed by what they are expected to cost (see ExpectedCost), so that a rate taken
    // early holds for the rest of the run.
    using Progress = std::function<void(std::size_t done, std::size_t total, double workDone)>;
    using StopRequested = std::function<bool()>;
    // With the days chosen by the study, as each round begins: its number from 1, the cases
    // whose answers are not decided yet (those the round runs) of all of them, and the days
    // each will then have.
    using RoundStarted =
        std::function<void(int round, std::size_t undecided, std::size_t cases, int days)>;

    // The first round of days chosen by the study, enough that a few unusual days rarely
    // decide an answer; each round after it doubles the days.
    static constexpr int FirstRoundDays = 20;

    // One day of `scenario`, its random engine seeded with `seed`, its virtual clock giving
    // `framesPerSecond` frames per real second (at most the program's own pace); its rush as
    // `arrivals` has already drawn it for that seed, if given.
    static DayFigures RunDay(const Scenario& scenario, std::uint32_t seed, int framesPerSecond,
                             const ArrivalSchedule* arrivals = nullptr);

    // Every day of the plan on `threads` worker threads, one row per cell of its design, in the
    // design's order, each judged (see Judge) and holding its comparisons with the rows its
    // design pairs it with (see Design::Pairs), taken day by day as the days come (on the
    // seeds both ran). The days of each cell are averaged in day order, so the rows are the
    // same whatever the number of threads. After a stop, every cell that ran a day has a row
    // with the days it ran. The stop is asked during the setup of the plan too, and after every
    // frame of the days under way, which it ends without their figures, on the worker threads:
    // it must be safe to ask there. With the days chosen by the study, the days run in rounds
    // on the same seeds, FirstRoundDays and then twice as many each round, up to the plan's
    // most; after each round a case whose fewest cars meeting the criteria is decided at 95 %
    // (see Answers::decided) stops, the others run the next round.
    static std::vector<StudyRow> Run(const Plan& plan, unsigned threads,
                                     const Progress& progress = {},
                                     const StopRequested& stopRequested = {},
                                     const RoundStarted& roundStarted = {});

    // What a day of `scenario` costs, relative to a day without cars and people: its cars'
    // frames and its people's arrivals and rides; and of so many cars and employees.
    static double ExpectedCost(const Scenario& scenario);
    static double ExpectedCost(double cars, double employees);

    // What each row says of itself: its round-trip calculation, and whether it meets the plan's
    // criteria.
    static void Judge(const Plan& plan, std::vector<StudyRow>& rows);

  private:
    // A row of a period of traffic, on the period's own targets.
    static void JudgePeriod(StudyRow& row);
};

}  // namespace elevator
