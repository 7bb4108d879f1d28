/*
 * Builds the page's HTML about one scenario's building: a paragraph of words followed by an SVG
 * drawing of its floors. Html writes the paragraph, takes the wording of the floors from
 * PeopleInWords and then embeds the drawing from FloorsSvg. Both of those read the people through
 * PeopleOfFloors, so the words and the bars agree on who works where, whether the scenario gives a
 * population or just a number of employees. Nothing is kept between calls.
 */
#include "report/output/BuildingSection.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "report/output/PageMarkup.h"
#include "report/output/SvgChart.h"
#include "report/study/ReportFormat.h"
#include "report/study/UpPeak.h"

namespace elevator {

namespace {

// Lengths are in the units of the viewBox. The svg element sets no width or height of its own, so
// these are proportions, not pixels.
constexpr double Width = 720.0;
constexpr double LabelsRight = 70.0;
constexpr double BuildingLeft = 80.0;
constexpr double BuildingRight = 120.0;
constexpr double BarsLeft = 132.0;
// The fullest floor's bar ends at 132 + 440 = 572 and its label starts 6 further on, which leaves
// 142 of the 720 units for the count and share.
constexpr double LongestBar = 440.0;
constexpr double Top = 26.0;
// More floors than this are drawn in narrower rows.
constexpr std::size_t RoomyFloors = 24;
// Runs of equal floors that the words still name.
constexpr std::size_t MostRunsInWords = 4;
constexpr const char* BarColour = "#0072B2";

// The style goes into the tag as it stands, unescaped, so it must be a run of well-formed
// attributes.
std::string Rect(double x, double y, double width, double height, const char* style) {
    return "<rect x=\"" + SvgChart::Coordinate(x) + "\" y=\"" + SvgChart::Coordinate(y) +
           "\" width=\"" + SvgChart::Coordinate(width) + "\" height=\"" +
           SvgChart::Coordinate(height) + "\" " + style + "/>";
}

// The people of each floor above the ground floor, floor 2 first: the population's, or the
// whole rush on the top floor.
std::vector<std::int64_t> PeopleOfFloors(const Scenario& scenario) {
    if (!scenario.population.empty()) {
        return scenario.population;
    }
    // Clamped before the cast: with 0 floors the -1 would turn into a huge unsigned size. Ten
    // floors give nine entries, the last for floor 10.
    std::vector<std::int64_t> people(
        static_cast<std::size_t>(std::max<std::int64_t>(scenario.floors - 1, 0)), 0);
    // A building of the ground floor alone has no entry to put the rush on, and back() needs one.
    if (!people.empty()) {
        people.back() = scenario.employees;
    }
    return people;
}

std::string Floors(std::int64_t first, std::int64_t last) {
    return first == last ? "floor " + std::to_string(first)
                         : "floors " + std::to_string(first) + " to " + std::to_string(last);
}

}  // namespace

// Joins neighbouring floors with equal counts into runs. The counts 40, 40, 0, 25 become "40 on
// each of floors 2 to 3, none on floor 4, 25 on floor 5".
std::string BuildingSection::PeopleInWords(const Scenario& scenario) {
    const std::vector<std::int64_t> people = PeopleOfFloors(scenario);
    std::vector<std::string> runs;
    for (std::size_t first = 0; first < people.size();) {
        std::size_t last = first;
        while (last + 1 < people.size() && people[last + 1] == people[first]) {
            ++last;
        }
        // Index 0 is floor 2, the first above the ground floor.
        const auto firstFloor = static_cast<std::int64_t>(first) + 2;
        const auto lastFloor = static_cast<std::int64_t>(last) + 2;
        if (people[first] == 0) {
            runs.push_back("none on " + Floors(firstFloor, lastFloor));
        } else {
            runs.push_back(std::to_string(people[first]) +
                           (last > first ? " on each of " : " on ") +
                           Floors(firstFloor, lastFloor));
        }
        first = last + 1;
    }
    // Html takes the empty string as a sign to leave out the colon and the list.
    if (runs.size() > MostRunsInWords) {
        return "";
    }
    std::string words;
    for (const std::string& run : runs) {
        words += (words.empty() ? "" : ", ") + run;
    }
    return words;
}

std::string BuildingSection::FloorsSvg(const Scenario& scenario) {
    const std::vector<std::int64_t> people = PeopleOfFloors(scenario);
    // The shares are of this sum, not of scenario.employees, so they add up to 100 % before
    // rounding whatever the population holds.
    const std::int64_t everyone = std::accumulate(people.begin(), people.end(), std::int64_t{0});
    // An empty range has no largest element to dereference, hence the 0; it is not divided by, as
    // no bar is drawn then.
    const std::int64_t most = people.empty() ? 0 : *std::max_element(people.begin(), people.end());
    // The ground floor counts as a row too: 24 floors still get 22 units each, 25 get 16.
    const double row = people.size() + 1 > RoomyFloors ? 16.0 : 22.0;
    const double height = Top + static_cast<double>(people.size() + 1) * row + 8.0;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      SvgChart::Coordinate(Width) + " " + SvgChart::Coordinate(height) +
                      "\" role=\"img\" aria-label=\"" +
                      SvgChart::Escape("The building's " + std::to_string(scenario.floors) +
                                       " floors and the people who work on each") +
                      "\">";
    svg += SvgChart::Text(LabelsRight, 16.0, "Floor", "end") +
           SvgChart::Text(BarsLeft, 16.0, "People who work there (share of the rush)", "start");
    // The top floor first, as a section of the building is drawn.
    for (std::size_t index = 0; index <= people.size(); ++index) {
        // The number of floors between this row and the ground. With nine entries, index 0 gives
        // 9, labelled floor 10 and read from people[8]; the extra last pass gives 0, the ground
        // floor.
        const std::size_t above = people.size() - index;
        const double y = Top + static_cast<double>(index) * row;
        // SVG places text by its baseline, so 4 units below the row's centre makes it look
        // centred.
        const double middle = y + row / 2.0 + 4.0;
        svg += SvgChart::Text(LabelsRight, middle, std::to_string(above + 1), "end");
        // The ground floor has no entry in people, and above - 1 would wrap round here, so the row
        // must end before the lookup.
        if (above == 0) {
            svg += Rect(BuildingLeft, y, BuildingRight - BuildingLeft, row,
                        "fill=\"#e4e4e4\" stroke=\"#444\"") +
                   SvgChart::Text(BarsLeft, middle, "the ground floor: everyone comes in here",
                                  "start");
            continue;
        }
        svg += Rect(BuildingLeft, y, BuildingRight - BuildingLeft, row,
                    "fill=\"#ffffff\" stroke=\"#444\"");
        const std::int64_t here = people[above - 1];
        if (here <= 0) {
            svg += SvgChart::Text(BarsLeft, middle, "none", "start");
            continue;
        }
        // Bars are scaled to the fullest floor, not to the total: 25 people where the fullest has
        // 100 get 110 units. The minimum of 1 keeps a floor with very few people visible.
        const double length =
            std::max(1.0, LongestBar * static_cast<double>(here) / static_cast<double>(most));
        // The string built for the style lives until the whole expression ends, so its c_str()
        // stays valid while Rect reads it.
        svg += Rect(BarsLeft, y + 3.0, length, row - 6.0,
                    (std::string("fill=\"") + BarColour + "\" stroke=\"#1a1a1a\"").c_str()) +
               SvgChart::Text(BarsLeft + length + 6.0, middle,
                              std::to_string(here) + " (" +
                                  ReportFormat::Fixed(100.0 * static_cast<double>(here) /
                                                      static_cast<double>(everyone)) +
                                  " %)",
                              "start");
    }
    return svg + "</svg>";
}

std::string BuildingSection::Html(const Scenario& scenario, int framesPerSecond) {
    const std::int64_t above = scenario.floors - GroundFloorNumber;
    std::string html = "<h2>The building</h2>\n<p class=\"plan\">" +
                       std::to_string(scenario.floors) +
                       " floors, the ground floor included, where everyone comes in. ";
    const std::string people = PeopleInWords(scenario);
    if (scenario.population.empty()) {
        html += "The " + ReportFormat::Count(scenario.employees, "employee", "employees") +
                " of the morning rush all work on the top floor, floor " +
                std::to_string(scenario.floors) + ".";
    } else {
        html += std::to_string(scenario.employees) + " people work on the " +
                std::to_string(above) + " floors above it" +
                (people.empty() ? std::string() : ": " + people) +
                ". Each employee of the morning rush is bound for one of those floors, drawn at "
                "random in proportion to the people who work there.";
    }
    html += " The cars hold " + ReportFormat::Count(scenario.carCapacity, "person", "persons");
    if (scenario.ratedLoad) {
        html += ", a rated load of " + std::to_string(*scenario.ratedLoad) + " kg at " +
                std::to_string(Scenario::KilogramsPerPerson) + " kg a person, rounded down";
    }
    html += ".";
    // One car is enough to ask about, as the sentence speaks of a single car's trip. It is left
    // out when the calculation gives no result or there is no floor above the ground floor.
    if (const auto upPeak = UpPeak::For(scenario, 1, framesPerSecond); upPeak && above > 0) {
        html += " By the round-trip calculation a full car is expected to stop at S = " +
                ReportFormat::Fixed(upPeak->expectedStops, 2) + " of these " +
                std::to_string(above) +
                " floors and to turn back H = " + ReportFormat::Fixed(upPeak->highestReversal, 2) +
                " floors above the ground floor.";
    }
    return html + "</p>\n<figure>" + FloorsSvg(scenario) + "<figcaption>" +
           page::Escape(
               "The floors from the top down to the ground floor, each with the people "
               "who work there and their share of the rush.") +
           "</figcaption></figure>\n";
}

}  // namespace elevator
