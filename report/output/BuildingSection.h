#pragma once

#include <string>

#include "common/Scenario.h"

namespace elevator {

// The page's section on a scenario's building, for a design that gives the building or the car
// (see CarCountStudy::Plan::StatesTheBuilding): its floors, the people who work on each, the
// car's size and rated load, and what the round-trip calculation expects of a full car's trip
// among those floors; the floors drawn as a section of the building, the top one first and the
// ground floor, where everyone enters, last, each floor above it with a bar of its people and
// their share of the rush. The drawing is well-formed XML that refers to nothing outside itself,
// and its bars are outlined as well as filled, so that it prints without colour too.
class BuildingSection {
  public:
    static std::string Html(const Scenario& scenario, int framesPerSecond);

    // The people of each floor above the ground floor in words, where few runs of them say it:
    // "50 on each of floors 2 to 9, none on floor 10"; empty for more.
    static std::string PeopleInWords(const Scenario& scenario);

    // The floors drawn, as inline SVG.
    static std::string FloorsSvg(const Scenario& scenario);
};

}  // namespace elevator
