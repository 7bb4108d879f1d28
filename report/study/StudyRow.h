#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/Clock.h"
#include "common/Scenario.h"
#include "report/study/Comparison.h"
#include "report/study/DayFigure.h"
#include "report/study/UpPeak.h"
#include "report/study/WindowFigure.h"
#include "statistics/PooledWaits.h"
#include "statistics/RunningMean.h"

namespace elevator {

// One car count's figures, averaged over its days.
struct StudyRow {
    // A figure's average over the days that had it (see AveragingOf), none if none did, and
    // the half-width of its 95 % confidence interval over those days (Student's t), none for
    // fewer than two.
    using Averaged = MeanInterval;

    // One five-minute window of the day.
    struct Window {
        // When the window begins and ends, in seconds since midnight.
        double start = 0.0;
        double end = 0.0;
        using Figures = std::array<std::optional<double>, WindowFigureCount>;

        // Before any day: none of anything per day, and no trip to average.
        static constexpr Figures NoDays() {
            Figures none{};
            for (const WindowFigureDeclaration& declared : WindowFigures) {
                if (declared.per == WindowFigureDeclaration::Per::Day) {
                    none[static_cast<std::size_t>(declared.figure)] = 0.0;
                }
            }
            return none;
        }

        // Each window figure over the days, as WindowFigures says it is made; none for a figure
        // per trip where nobody called a car in the window.
        Figures figures = NoDays();

        std::optional<double>& operator[](WindowFigure figure) {
            return figures[static_cast<std::size_t>(figure)];
        }
        const std::optional<double>& operator[](WindowFigure figure) const {
            return figures[static_cast<std::size_t>(figure)];
        }
    };

    const Averaged& operator[](DayFigure figure) const {
        return averages[static_cast<std::size_t>(figure)];
    }
    Averaged& operator[](DayFigure figure) { return averages[static_cast<std::size_t>(figure)]; }

    // Against the study's criteria, on the simulation: the rush's average wait and time to
    // destination, and the five-minute capacity the cars kept up while a queue stood (or, where
    // none ever stood long enough to tell, the most that came in five minutes, which they kept
    // up with). Nothing is met on a day some employee never reached their floor. A verdict is
    // decided when it holds at both ends of its figures' 95 % intervals: the same whether the
    // figures lie at the ends that ask least of the cars or at those that ask most.
    struct Judgement {
        bool wait = false;
        bool timeToDestination = false;
        bool handling = false;
        bool waitDecided = false;
        bool timeToDestinationDecided = false;
        bool handlingDecided = false;
        bool allDecided = false;

        bool All() const { return wait && timeToDestination && handling; }
    };

    int days = 0;
    // The days the study asked for; fewer ran if it was stopped.
    int daysAsked = 0;
    // The days its scenario ran (the most of any of its rows): with the days chosen by the
    // study, until its answer was decided or the most allowed had run.
    int daysRun = 0;
    // What the days ran, its number of cars included, and which of the study's scenarios it is.
    Scenario scenario = DefaultScenario();
    std::size_t scenarioIndex = 0;
    // The frames a real second its days ran at.
    int framesPerSecond = MaxFramesPerSecond;
    // Each figure over the days. The 95th-percentile wait is that of all the days' trips
    // together (nearest rank), its interval Woodruff's over the days (see PooledWaits).
    std::array<Averaged, DayFigureCount> averages{};
    // The round-trip calculation for this many cars, with full cars as the simulation's leave,
    // and loaded to the design load as design practice has it.
    std::optional<UpPeak> upPeak;
    std::optional<UpPeak> designUpPeak;
    // The rush's expected busiest five minutes, from its profile (see ExpectedDemand); none
    // without employees.
    std::optional<double> expectedDemand;
    // None when there is no rush to judge; in a period of traffic, on the period's own targets,
    // none without any.
    std::optional<Judgement> meets;
    // Whether this many cars meet the criteria of every period judged of the building (see
    // Answers::EveryPeriod); none where none is judged.
    std::optional<bool> meetsEveryPeriod;
    // This row set side by side with others on the same days: with one car more (none without
    // that car count), and against the design's first or base scenario (see Design::Pairs).
    std::vector<Comparison> comparisons;
    // From the start of the day to its end.
    std::vector<Window> windows;
    // Every trip's wait of all the days, pooled.
    PooledWaits waits;

    // The mean of a figure, or none.
    std::optional<double> Mean(DayFigure figure) const { return (*this)[figure].mean; }

    // The most people the cars carried in five minutes, in the morning up-peak the capacity
    // sustained while a queue stood, or, where none stood long enough to measure it, the busiest
    // five minutes' arrivals, which the cars then kept up with; in a period of traffic the most
    // of its passengers delivered in five minutes. Or the same in % of the population.
    std::optional<double> Handling() const;
    std::optional<double> HandlingPercent() const;
    // The same with its interval over the days.
    Averaged HandlingFigure() const;

    // The row's comparison of that kind, if it has one.
    const Comparison* Compared(Comparison::Kind kind) const;

    // The rows of each scenario, in turn: rows of one scenario follow each other.
    static std::vector<std::span<const StudyRow>> Blocks(std::span<const StudyRow> rows);
};

}  // namespace elevator
