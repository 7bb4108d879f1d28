#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/Clock.h"
#include "common/Scenario.h"
#include "report/study/DayFigure.h"
#include "report/study/UpPeak.h"
#include "statistics/RunningMean.h"

namespace elevator {

// One car count's figures, averaged over its days.
struct StudyRow {
    // The waits are counted in bins this wide (see waitCounts).
    static constexpr int WaitBinSeconds = 10;

    // A figure's average over the days that had it (see AveragingOf), none if none did, and
    // the half-width of its 95 % confidence interval over those days (Student's t), none for
    // fewer than two.
    using Averaged = MeanInterval;

    // One five-minute window of the day.
    struct Window {
        // When the window begins and ends, in seconds since midnight.
        double start = 0.0;
        double end = 0.0;
        // People who came in, and trips that ended, per day.
        double arrivals = 0.0;
        double delivered = 0.0;
        // Of all the days' trips requested in the window; none if there was none.
        std::optional<double> averageWait;
        std::optional<double> averageTimeToDestination;
        // The most people waiting on the ground floor in the window, per day.
        double longestGroundQueue = 0.0;
    };

    const Averaged& operator[](DayFigure figure) const {
        return averages[static_cast<std::size_t>(figure)];
    }
    Averaged& operator[](DayFigure figure) { return averages[static_cast<std::size_t>(figure)]; }

    // Against the study's criteria, on the simulation: the rush's average wait and time to
    // destination, and the five-minute capacity the cars kept up while a queue stood (or, where
    // none ever stood long enough to tell, the most that came in five minutes, which they kept
    // up with). Nothing is met on a day some employee never reached their floor.
    struct Judgement {
        bool wait = false;
        bool timeToDestination = false;
        bool handling = false;

        bool All() const { return wait && timeToDestination && handling; }
    };

    std::int64_t cars = 0;
    int days = 0;
    // The days the study asked for; fewer ran if it was stopped.
    int daysAsked = 0;
    // What the days ran, its number of cars included, and which of the study's scenarios it is.
    Scenario scenario = DefaultScenario();
    std::size_t scenarioIndex = 0;
    // The frames a real second its days ran at.
    int framesPerSecond = MaxFramesPerSecond;
    // Each figure over the days. The 95th-percentile wait is that of all the days' trips
    // together (nearest rank), its interval from the days' own.
    std::array<Averaged, DayFigureCount> averages{};
    // The round-trip calculation for this many cars.
    std::optional<UpPeak> upPeak;
    // None when there is no rush to judge.
    std::optional<Judgement> meets;
    // How much less the rush waits on average with one car more, on the same days, with the
    // half-width of its paired 95 % interval; none without that car count.
    Averaged waitSavedByNextCar;
    // Each day's average rush wait, day k of the study at index k.
    std::vector<std::optional<double>> dailyRushWaits;
    // From the start of the day to its end.
    std::vector<Window> windows;
    // How many trips of all the days waited 0 to 9 s, 10 to 19 s, ... up to the longest wait.
    std::vector<std::uint64_t> waitCounts;

    // The mean of a figure, or none.
    std::optional<double> Mean(DayFigure figure) const { return (*this)[figure].mean; }

    // The rows of each scenario, in turn: rows of one scenario follow each other.
    static std::vector<std::span<const StudyRow>> Blocks(std::span<const StudyRow> rows);
};

}  // namespace elevator
