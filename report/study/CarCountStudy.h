#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/Clock.h"
#include "common/Scenario.h"
#include "report/study/Criteria.h"
#include "report/study/DayFigures.h"
#include "report/study/StudyRow.h"

namespace elevator {

struct ArrivalSchedule;

// Runs whole seeded days of the simulation as fast as the machine allows, on every core, and
// averages them per car count.
class CarCountStudy {
  public:
    // What to run: `days` days of each scenario for each car count, day k seeded with
    // firstSeed + k (modulo 2^32), so that every car count and scenario sees the same arrivals
    // (where its rush is the same).
    struct Plan {
        std::vector<std::int64_t> cars;
        int days = 1;
        std::uint32_t firstSeed = 1;
        int framesPerSecond = MaxFramesPerSecond;
        // The design grid's combinations, their number of cars aside.
        std::vector<Scenario> scenarios = {DefaultScenario()};
        Criteria criteria{};

        // Whether the outputs state every scenario value: there are several scenarios, or the
        // cars or the rush are not the program's. (The population alone is stated anyway.)
        bool VariesTheDay() const;
    };

    // Days done and days in all, after each day, and the share of the study's work done: the
    // days weighed by what they are expected to cost (see ExpectedCost), so that a rate taken
    // early holds for the rest of the run.
    using Progress = std::function<void(std::size_t done, std::size_t total, double workDone)>;
    using StopRequested = std::function<bool()>;

    // One day of `scenario`, its random engine seeded with `seed`, its virtual clock giving
    // `framesPerSecond` frames per real second (at most the program's own pace); its rush as
    // `arrivals` has already drawn it for that seed, if given.
    static DayFigures RunDay(const Scenario& scenario, std::uint32_t seed, int framesPerSecond,
                             const ArrivalSchedule* arrivals = nullptr);

    // Every day of the plan on `threads` worker threads, one row per scenario and car count, in
    // the plan's order of scenarios and then of car counts, each judged (see Judge). The days of
    // each car count are averaged in day order, so the rows are the same whatever the number of
    // threads. After a stop, every car count that ran a day has a row with the days it ran.
    static std::vector<StudyRow> Run(const Plan& plan, unsigned threads,
                                     const Progress& progress = {},
                                     const StopRequested& stopRequested = {});

    // What a day of `scenario` costs, relative to a day without cars and people: its cars'
    // frames and its people's arrivals and rides.
    static double ExpectedCost(const Scenario& scenario);

    // What each row says of itself and of its neighbour in its scenario: its round-trip
    // calculation, whether it meets the plan's criteria, and what one more car saves on the
    // same days.
    static void Judge(const Plan& plan, std::vector<StudyRow>& rows);
};

}  // namespace elevator
