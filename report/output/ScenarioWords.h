#pragma once

#include <span>
#include <string>

#include "common/Scenario.h"

namespace elevator {

// How the report names what a scenario's days ran with, the same in its options, tables, CSV
// and page.
class ScenarioWords {
  public:
    // The rush as its option takes it: "peaked", or "steady:12" for 12 % every five minutes.
    static std::string Rush(const Scenario& scenario);

    // Everything of the car and the crowd but the number of cars and the population, for a
    // heading: "Capacity 8, 15 s a floor, doors 0 s, transfer one frame (0.33 s), peaked rush".
    static std::string Heading(const Scenario& scenario, int framesPerSecond);

    // The same of a design grid, each value its scenarios take once, in the order they first
    // take it: "Capacity 8,13,16; 10,15 s a floor; doors 0 s; ...; 200,400 employees".
    static std::string GridHeading(std::span<const Scenario> scenarios, int framesPerSecond);

    // The options that ask for these scenarios, each beginning with a blank: only --employees
    // unless they vary the day.
    static std::string Options(std::span<const Scenario> scenarios, bool variesTheDay);
};

}  // namespace elevator
