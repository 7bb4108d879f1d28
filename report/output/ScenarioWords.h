#pragma once

#include <span>
#include <string>

#include "common/Scenario.h"

namespace elevator {

// How the report names what a scenario's days ran with, the same in its tables, CSV and page:
// each input in the words its axis gives it (see Axis), an input stated only where given in
// the designs that give it. An input without words for a scenario (no rated load) is left out.
class ScenarioWords {
  public:
    // Every input but those stated in every output (the cars, the population), for a heading:
    // "Capacity 8, 15 s a floor, doors 0 s, transfer one frame (0.33 s), peaked rush"; those
    // stated only where given (see Axis::StatedFor) where the `design` it is one of gives them;
    // the rush's not of a period of traffic, which runs none.
    static std::string Heading(const Scenario& scenario, int framesPerSecond,
                               std::span<const Scenario> design);

    // The same of a design grid, each value its scenarios take once, in the order they first
    // take it, the population too: "Capacity 8,13,16; 10,15 s a floor; doors 0 s; ...; 200,400
    // employees".
    static std::string GridHeading(std::span<const Scenario> scenarios, int framesPerSecond);

    // The options that ask for these scenarios' values, each beginning with a blank: only those
    // stated in every output (the population) unless they vary the day; the cars never.
    static std::string Options(std::span<const Scenario> scenarios, bool variesTheDay);

    // The options of the values that all the scenarios share, the cars aside.
    static std::string SharedOptions(std::span<const Scenario> scenarios);
};

}  // namespace elevator
