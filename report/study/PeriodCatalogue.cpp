/*
 * Keeps a list of named traffic periods that starts as a copy of the built-in ones and is searched
 * by exact name. The up-peak is only a name here, without an entry in the built-in list. The
 * static functions check a period against the default day and put it and its targets into words.
 * Define does not call Fault, so a caller who wants a period checked must do that first.
 */
#include "report/study/PeriodCatalogue.h"

#include <algorithm>
#include <cmath>

#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

constexpr SimTime Hour = 3600.0F;

std::vector<TrafficPeriod> MakeBuiltIn() {
    // Office practice's lunchtime peak: a five-minute handling of at least 13 % of the
    // population, 45 % of the traffic incoming, 45 % outgoing and 10 % between floors, and an
    // average wait under 40 s.
    TrafficPeriod lunch = TrafficPeriod::Of("lunch", 12 * Hour, 60, 13.0, 0.45, 0.45, 0.10);
    lunch.targetWait = 40.0;
    lunch.targetHandlingPercent = 13.0;
    return {lunch, TrafficPeriod::Of("down-peak", 17 * Hour, 30, 12.0, 0.05, 0.90, 0.05),
            TrafficPeriod::Of("interfloor", 10 * Hour, 60, 4.0, 0.0, 0.0, 1.0)};
}

std::string Percent(double share) { return ReportFormat::Decimal(static_cast<float>(share)); }

}  // namespace

const std::vector<TrafficPeriod>& PeriodCatalogue::BuiltIn() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TrafficPeriod> builtIn = MakeBuiltIn();
    return builtIn;
}

// Each catalogue has its own copy, so Define leaves the built-in list as it is.
PeriodCatalogue::PeriodCatalogue() : periods(BuiltIn()) {}

// The pointer leads into the vector: a later Define may move the entries when it appends, or
// overwrite the one pointed at.
const TrafficPeriod* PeriodCatalogue::Find(std::string_view name) const {
    const auto found =
        std::find_if(periods.begin(), periods.end(),
                     [name](const TrafficPeriod& each) { return each.name == name; });
    return found == periods.end() ? nullptr : &*found;
}

bool PeriodCatalogue::Holds(std::string_view name) const {
    // Find alone would miss the up-peak, as null also stands for it.
    return name == UpPeak || Find(name) != nullptr;
}

void PeriodCatalogue::Define(TrafficPeriod period) {
    const auto found = std::find_if(periods.begin(), periods.end(), [&](const TrafficPeriod& each) {
        return each.name == period.name;
    });
    // A redefined period keeps its place, so the order Names gives does not change.
    if (found == periods.end()) {
        periods.push_back(std::move(period));
    } else {
        *found = std::move(period);
    }
}

std::string PeriodCatalogue::Names() const {
    std::string names(UpPeak);
    for (const TrafficPeriod& period : periods) {
        names += ", " + period.name;
    }
    return names;
}

// The checks run in order and the first that fails gives the phrase, so later ones can rely on
// what earlier ones have passed.
std::optional<std::string> PeriodCatalogue::Fault(const TrafficPeriod& period) {
    const Scenario day = DefaultScenario();
    const std::string dayHours = ReportFormat::HoursAndMinutes(day.dayStart) + " to " +
                                 ReportFormat::HoursAndMinutes(day.dayEnd);
    if (!(period.start >= day.dayStart && period.start < day.dayEnd)) {
        return "start " + ReportFormat::HoursAndMinutes(period.start) + " is outside the day (" +
               dayHours + ")";
    }
    // The end may fall exactly on the day's end, while a start there is refused above.
    if (period.minutes < 1 || period.End() > day.dayEnd) {
        return std::to_string(period.minutes) + " minutes from " +
               ReportFormat::HoursAndMinutes(period.start) +
               " are not a whole period within the day (" + dayHours + ")";
    }
    if (!(period.demandPercent > 0.0)) {
        return "demand " + Percent(period.demandPercent) + " % is not above 0";
    }
    if (period.demandPercent > 100.0) {
        return "demand " + Percent(period.demandPercent) +
               " % is more than the whole population every five minutes";
    }
    for (const double share : {period.incoming, period.outgoing, period.interfloor}) {
        // Written as a negated range so that a share that is not a number fails as well.
        if (!(share >= 0.0 && share <= 1.0)) {
            return "share " + Percent(share) + " is not from 0 to 1";
        }
    }
    // The tolerance lets through shares such as 0.45, 0.45 and 0.10, whose binary sum need not be
    // exactly 1. A sum that is not a number would slip past this comparison, but the loop above
    // has already refused such shares.
    if (const double sum = period.incoming + period.outgoing + period.interfloor;
        std::abs(sum - 1.0) > 1e-9) {
        return "incoming, outgoing and interfloor sum to " + Percent(sum) + ", not 1";
    }
    return std::nullopt;
}

std::string PeriodCatalogue::Described(const TrafficPeriod& period) {
    // Shares are fractions and are scaled here, 0.45 becoming 45 %, whereas the demand is already
    // a percentage.
    const auto share = [](double part) { return Percent(100.0 * part) + " %"; };
    return ReportFormat::HoursAndMinutes(period.start) + " for " +
           ReportFormat::Count(period.minutes, "minute", "minutes") + ", " +
           Percent(period.demandPercent) + " % of the population every five minutes, " +
           share(period.incoming) + " incoming, " + share(period.outgoing) + " outgoing and " +
           share(period.interfloor) + " between floors";
}

std::string PeriodCatalogue::Targets(const TrafficPeriod& period) {
    // Collected first and joined afterwards, because the joining word depends on how many targets
    // are set.
    std::vector<std::string> targets;
    if (period.targetWait) {
        targets.push_back("average wait at most " + ReportFormat::Fixed(*period.targetWait) + " s");
    }
    if (period.targetTimeToDestination) {
        targets.push_back("time to destination at most " +
                          ReportFormat::Fixed(*period.targetTimeToDestination) + " s");
    }
    if (period.targetHandlingPercent) {
        targets.push_back("five-minute handling at least " +
                          ReportFormat::Fixed(*period.targetHandlingPercent) + " %");
    }
    std::string words;
    for (std::size_t target = 0; target < targets.size(); ++target) {
        // The first target is tested before the last, so a lone one gets no joiner. Two are joined
        // as "a and b", three as "a, b and c".
        words += (target == 0                    ? ""
                  : target + 1 == targets.size() ? " and "
                                                 : ", ") +
                 targets[target];
    }
    return words;
}

}  // namespace elevator
