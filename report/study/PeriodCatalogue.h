#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Scenario.h"
#include "common/TrafficPeriod.h"

namespace elevator {

// The periods of traffic a study may run, by name: the morning up-peak (the scenario's own
// rush, no TrafficPeriod), and the periods of office practice, the lunchtime two-way peak, the
// evening down-peak and interfloor traffic, which a building file may redefine, and to which it
// may add its own.
class PeriodCatalogue {
  public:
    static constexpr std::string_view UpPeak = "up-peak";

    // The built-in periods only.
    PeriodCatalogue();

    // The period of that name; none for the up-peak or a name it does not hold.
    const TrafficPeriod* Find(std::string_view name) const;
    bool Holds(std::string_view name) const;

    // Adds the period, or puts it in the place of the one of its name.
    void Define(TrafficPeriod period);

    // Every name it holds, the up-peak first: "up-peak, lunch, down-peak, interfloor".
    std::string Names() const;

    // What is wrong with a period for the program's day, in one phrase naming the value; none if
    // nothing is.
    static std::optional<std::string> Fault(const TrafficPeriod& period);

    // A period in words: "12:00 for 60 minutes, 13 % of the population every five minutes, 45 %
    // incoming, 45 % outgoing and 10 % between floors".
    static std::string Described(const TrafficPeriod& period);
    // Its targets in words ("average wait at most 40 s and five-minute handling at least 13 %"),
    // or empty where it has none.
    static std::string Targets(const TrafficPeriod& period);

    // The built-in periods, in the order the help gives them.
    static const std::vector<TrafficPeriod>& BuiltIn();

  private:
    std::vector<TrafficPeriod> periods;
};

}  // namespace elevator
