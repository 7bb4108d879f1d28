#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/SimTypes.h"
#include "common/TrafficPeriod.h"

namespace elevator {

// Everything that defines one simulated day: the building, the hours of the day and who comes
// when. DefaultScenario() is the program's own day; elevator-sim always runs it (with the number
// of cars its prompt is given), and the report's what-ifs start from it and change what they
// vary. The building, its cars and the arrivals read their figures from the scenario of the day
// they run in, and from nowhere else.
struct Scenario {
    // The building: its cars and floors. The report sets the number of cars; elevator-sim asks
    // for it.
    std::int64_t cars = 3;
    // Floors 1 (the ground floor, where everyone enters) to `floors`, at most MaxFloors.
    std::int64_t floors = 5;
    // Passengers a car holds.
    std::int64_t carCapacity = 8;
    // The car's rated load in kilograms, where the planner gave the car so; carCapacity is then
    // the persons it is rated for (see PersonsOfLoad).
    std::optional<std::int64_t> ratedLoad;
    // Simulated seconds a car takes from one floor to the next.
    float floorTravelTime = 15.0F;
    // Simulated seconds the doors take at each stop, half opening before the first person
    // moves and half closing before the car sets off; none in the program's day.
    float doorTime = 0.0F;
    // Simulated seconds a person takes to get in or out; none: one frame each, as in the
    // program's day, whatever the frame's length.
    std::optional<float> transferTime;
    // Simulated seconds a car loading at the ground floor holds its doors for more after the
    // last person boarded, before it leaves with room to spare; none in the program's day.
    float dwellTime = 0.0F;

    // The hours of the day: the clock starts at `dayStart` and the day ends after the first frame
    // past `dayEnd`.
    SimTime dayStart = 26700.0F;  // 07:25:00
    SimTime dayEnd = 63200.0F;    // 17:33:20

    // The morning rush: `employees` people, from `rushStart` on, bound for the top floor, or,
    // where `population` gives the people who work on each floor above the ground floor (floor 2
    // first, one number for each up to `floors`, summing to `employees`), each for floor i with
    // the probability population[i - 2] / employees, drawn from the day's random engine.
    // Peaked, the program's: one more Poisson draw than there are employees, each of mean
    // `rushMinuteMean`, picks the minute of the rush in which one comes (a draw of `rushMinutes`
    // or more is dropped), and no more than `employees` come. Steady: the employees one by one
    // at random times, a Poisson stream of `steadyPercent` % of them every five minutes on
    // average, until all have come.
    enum class Rush : std::uint8_t { Peaked, Steady };
    std::int64_t employees = 400;
    std::vector<std::int64_t> population;
    SimTime rushStart = 27000.0F;  // 07:30:00
    Rush rush = Rush::Peaked;
    std::int64_t rushMinutes = 30;
    double rushMinuteMean = 16.0;
    double steadyPercent = 12.0;

    // A period of traffic simulated on its own instead of the program's day: the day starts at
    // the period's start with the cars idle on the ground floor, brings only the period's
    // passengers (no rush, no customers), drawn in proportion to where the `employees` work,
    // and ends once every one of them has arrived, or an hour after the period's end
    // (`dayStart` and `dayEnd` are set so). None: the program's day, its morning up-peak.
    std::optional<TrafficPeriod> period;

    // The customers: one every `customerInterval` simulated seconds of the window, bound for a
    // floor drawn from all of them, each drawn a visit of `shortestVisit` to `longestVisit`
    // seconds.
    SimTime customerWindowStart = 28800.0F;  // 08:00:00
    SimTime customerWindowEnd = 61200.0F;    // 17:00:00, before the end of the day
    float customerInterval = 300.0F;
    std::int64_t shortestVisit = 900;
    std::int64_t longestVisit = 2700;

    // The highest floor, where the employees work when no population is given.
    constexpr FloorNumber TopFloor() const { return floors; }

    // The people who work on each floor above the ground floor, floor 2 first: the population,
    // or without one every employee on the top floor.
    std::vector<std::int64_t> UpperFloorPopulations() const {
        if (!population.empty()) {
            return population;
        }
        std::vector<std::int64_t> people(static_cast<std::size_t>(floors > 1 ? floors - 1 : 0), 0);
        if (!people.empty()) {
            people.back() = employees;
        }
        return people;
    }

    // Runs the day as `traffic`, in the period's hours, or as the program's day where none.
    void SetPeriod(std::optional<TrafficPeriod> traffic) {
        const Scenario program;
        dayStart = traffic ? traffic->start : program.dayStart;
        dayEnd = traffic ? traffic->End() + TrafficPeriod::Overrun : program.dayEnd;
        period = std::move(traffic);
    }

    // The minutes in which the rush's employees may come. A steady rush's are worked out, not
    // counted minute by minute, and one that would take more than MostRushMinutes takes that many.
    constexpr std::int64_t ArrivalMinutes() const {
        if (rush == Rush::Peaked) {
            return rushMinutes;
        }
        // The minutes in which the stream's rate, steadyPercent / 5 % of them a minute, brings
        // them all; being random, the stream may take a little longer or less.
        if (steadyPercent <= 0.0 || employees <= 0) {
            return 0;
        }
        const double estimate = (static_cast<double>(employees) - 0.5) /
                                (steadyPercent / 100.0 / 5.0 * static_cast<double>(employees));
        if (!(estimate < static_cast<double>(MostRushMinutes))) {
            return MostRushMinutes;
        }
        // The first minute by whose end all have come lies a step or two from the estimate.
        auto minutes = static_cast<std::int64_t>(estimate);
        while (minutes > 0 && SteadyArrivedBy(minutes - 1) >= employees) {
            --minutes;
        }
        while (SteadyArrivedBy(minutes) < employees) {
            ++minutes;
        }
        return minutes;
    }

    // The minutes of the rush that begin before the day ends: nobody comes after them.
    constexpr std::int64_t RushMinutesInDay() const {
        if (dayEnd < rushStart) {
            return 0;
        }
        return static_cast<std::int64_t>((dayEnd - rushStart) / SecondsPerMinute) + 1;
    }

    // How many of a steady rush its rate brings by the end of minute `minutes` of it.
    constexpr std::int64_t SteadyArrivedBy(std::int64_t minutes) const {
        const double share = steadyPercent / 100.0 / 5.0 * static_cast<double>(minutes);
        const auto arrived =
            static_cast<std::int64_t>(share * static_cast<double>(employees) + 0.5);
        return arrived < employees ? arrived : employees;
    }

    // When the minutes of the rush are over.
    constexpr SimTime RushEnd() const {
        return rushStart + static_cast<SimTime>(ArrivalMinutes() * SecondsPerMinute);
    }

    static constexpr std::int64_t SecondsPerMinute = 60;
    // The most minutes a rush counts, some two million years: far more than any day has, and
    // few enough that they are counted exactly.
    static constexpr std::int64_t MostRushMinutes = std::int64_t{1} << 40;
    // The most floors a day is run with: a person keeps one bit for each floor whose queue holds
    // them, in 64 bits.
    static constexpr std::int64_t MaxFloors = FloorsWithABit;
    // A lift is rated for one person for every 75 kg of its rated load, rounded down.
    static constexpr std::int64_t KilogramsPerPerson = 75;
    static constexpr std::int64_t PersonsOfLoad(std::int64_t kilograms) {
        return kilograms / KilogramsPerPerson;
    }

    friend bool operator==(const Scenario&, const Scenario&) = default;
};

// The program's own day.
constexpr Scenario DefaultScenario() { return Scenario{}; }

}  // namespace elevator
