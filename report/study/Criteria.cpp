/*
 * Judges an average wait and a time to destination against limits, and puts those limits in words.
 * Guide keeps the struct's default numbers, while Fixed and Of turn the relief off, which leaves
 * each test a plain comparison with its own limit.
 */
#include "report/study/Criteria.h"

#include <limits>

#include "report/study/ReportFormat.h"

namespace elevator {

Criteria Criteria::Guide() { return Criteria{}; }

Criteria Criteria::Fixed(double averageWait, double timeToDestination, double handlingPercent) {
    Criteria fixed;
    fixed.averageWait = averageWait;
    fixed.timeToDestination = timeToDestination;
    fixed.handlingPercent = handlingPercent;
    fixed.relief = false;
    return fixed;
}

Criteria Criteria::Of(const TrafficPeriod& period) {
    constexpr double Unbounded = std::numeric_limits<double>::infinity();
    // A missing target becomes an infinity that every ordinary figure meets: positive for the two
    // upper limits, negative for the handling, which is a lower one.
    return Fixed(period.targetWait.value_or(Unbounded),
                 period.targetTimeToDestination.value_or(Unbounded),
                 period.targetHandlingPercent.value_or(-Unbounded));
}

// With the guide's numbers a wait of 28 s passes at 80 s to destination and fails at 81 s.
bool Criteria::WaitMet(double wait, double toDestination) const {
    return wait <= averageWait ||
           (relief && wait <= relievedWait && toDestination <= quickTimeToDestination);
}

bool Criteria::TimeToDestinationMet(double wait, double toDestination) const {
    // The wait must be strictly under its limit here: 100 s to destination passes at a wait of
    // 24.9 s but not at 25 s.
    return toDestination <= timeToDestination ||
           (relief && toDestination <= relievedTimeToDestination && wait < averageWait);
}

std::string Criteria::Words() const {
    const auto seconds = [](double value) { return ReportFormat::Fixed(value) + " s"; };
    std::string words = "average wait at most " + seconds(averageWait);
    if (relief) {
        words += " (" + seconds(relievedWait) + " where the time to destination is at most " +
                 seconds(quickTimeToDestination) + ")";
    }
    words += ", time to destination at most " + seconds(timeToDestination);
    if (relief) {
        words += " (" + seconds(relievedTimeToDestination) + " where the wait is under " +
                 seconds(averageWait) + ")";
    }
    return words + ", 5-minute handling at least " + ReportFormat::Fixed(handlingPercent) +
           " % of the employees";
}

std::string Criteria::Source() const {
    return relief ? "the British Council for Offices' office guide of 2014"
                  : "targets of one's own, fixed (the guide's relief does not apply)";
}

}  // namespace elevator
