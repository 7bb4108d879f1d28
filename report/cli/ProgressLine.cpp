/*
 * Keeps a single terminal line up to date with the days done and an estimate of the time left.
 * Update rewrites the line at limited intervals, Round puts a new prefix before it and restarts
 * the clock for the estimate, and Clear wipes it. When the line is not to be shown, nothing is
 * written.
 */
#include "report/cli/ProgressLine.h"

#include <cmath>
#include <ostream>

namespace elevator {

namespace {

constexpr std::chrono::milliseconds LeastBetweenWrites(100);

std::string TimeLeft(double seconds) {
    if (seconds < 1.0) {
        return "less than a second left";
    }
    // Rounded up before the split into minutes, so 59.2 seconds reads "about 1 min 0 s left".
    const auto whole = static_cast<long long>(std::ceil(seconds));
    if (whole < 60) {
        return "about " + std::to_string(whole) + " s left";
    }
    const long long minutes = whole / 60;
    return "about " + std::to_string(minutes) + " min " + std::to_string(whole % 60) + " s left";
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, bool shown)
    : output(out), isShown(shown), started(Clock::now()) {}

std::string ProgressLine::Text(std::size_t done, std::size_t total, double workDone,
                               double secondsSoFar) {
    std::string text = "Day " + std::to_string(done) + " of " + std::to_string(total);
    // Assumes the rest goes at the pace so far: a quarter of the work in 30 s leaves 90 s. The
    // limits on workDone also prevent a division by zero.
    if (done > 0 && done < total && workDone > 0.0 && workDone < 1.0) {
        text += ", " + TimeLeft(secondsSoFar / workDone * (1.0 - workDone));
    }
    return text;
}

void ProgressLine::Update(std::size_t done, std::size_t total, double workDone) {
    if (!isShown) {
        return;
    }
    const Clock::time_point now = Clock::now();
    // The first write and the final day skip the interval, so the full count is still shown at the
    // end.
    if (written && now - lastWritten < LeastBetweenWrites && done < total) {
        return;
    }
    const std::chrono::duration<double> soFar = now - started;
    // Returns to the line's start and erases it, so a shorter text leaves no remains of a longer
    // one. Without a line break, the flush is what makes it appear.
    output << "\r\x1b[K" << roundText << Text(done, total, workDone, soFar.count()) << std::flush;
    lastWritten = now;
    written = true;
}

std::string ProgressLine::RoundText(int round, std::size_t undecided, std::size_t cases, int days) {
    const std::string which = cases == 1 ? std::string("undecided")
                                         : std::to_string(undecided) + " of " +
                                               std::to_string(cases) + " scenarios undecided";
    return "Round " + std::to_string(round) + ", " + which + ", to " + std::to_string(days) +
           " days: ";
}

void ProgressLine::Round(int round, std::size_t undecided, std::size_t cases, int days) {
    roundText = RoundText(round, undecided, cases, days);
    // The estimate sets the time since this moment against workDone, so workDone has to count the
    // new round's work alone.
    started = Clock::now();
}

void ProgressLine::Clear() {
    if (isShown && written) {
        output << "\r\x1b[K" << std::flush;
    }
}

}  // namespace elevator
