#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace elevator {

// The waits of many days pooled together, in memory that does not grow with the days: how many
// waited each tenth of a second (to the nearest tenth, as the report prints a wait), so that a
// percentile of all the days' trips is the very one that sorting them gives, to the printed
// decimal; and for each whole second, the sums over the days of what share of each day's trips
// waited that long at most, from which the percentile's confidence interval is taken with the
// days as clusters (Woodruff's interval: the trips of one day are not independent, the days
// are). Until those counts would take more room than the waits themselves, the waits are kept
// as they came, to the tenth, day by day: a day or a few of many cells take little either way.
class PooledWaits {
  public:
    // Adds one day's waits, in seconds (none below zero).
    void AddDay(std::span<const double> waits);

    std::size_t Days() const { return days; }
    std::uint64_t Count() const { return count; }

    // The wait at rank ceil(percent / 100 * n) of all the days' n waits (nearest rank), to the
    // tenth of a second; none without waits.
    std::optional<double> Percentile(int percent) const;

    // The half-width of a 95 % confidence interval of that percentile: Woodruff's interval, the
    // percentiles at the share plus and minus t standard errors of the share of the waits at or
    // below the percentile (its whole second), estimated over the days as a ratio (Student's t
    // with days - 1 degrees of freedom); of its two ends the one farther from the percentile,
    // so that the percentile plus and minus it holds the interval. None for fewer than two
    // days.
    std::optional<double> HalfWidth95(int percent) const;

    // The share of all the waits that were at most `seconds`, to the tenth; 0 without waits.
    double ShareAtMost(double seconds) const;

    // The longest wait, to the tenth; 0 without waits.
    double Longest() const;

    // These waits as counts per tenth, which answer the questions above at once: kept waits are
    // counted anew for each question, so a caller that asks several counts them once.
    PooledWaits Counted() const;

  private:
    // A wait to the nearest tenth, ties to the even tenth, as the report prints it: a wait is a
    // difference of two single-precision times, so ten times it is exact.
    static std::uint32_t TenthOf(double wait);
    // The counts' room for waits up to `longest` tenths, and the waits' own.
    static std::size_t CountedBytes(std::uint32_t longest);
    std::size_t KeptBytes() const;
    // A day's waits at each second and which seconds had any, all zero between days, so that
    // counting many days in turn clears only what each day set.
    struct DayCounts {
        std::vector<std::uint32_t> atSecond;
        std::vector<std::uint64_t> waitedAt;
    };
    // Adds one day's waits, in tenths, to the counts.
    void Count(std::span<const std::uint32_t> day, DayCounts& scratch);
    // Adds the days of `waits` that end at `ends`, in turn.
    void CountDays(std::span<const std::uint32_t> waits, std::span<const std::size_t> ends);
    // From keeping the waits to counting them.
    void StartCounting();
    // The tenth of the wait at rank `rank`, from 1 to the count.
    std::size_t TenthAtRank(std::uint64_t rank) const;
    // The tenth of the wait at rank ceil(share * n), the share held within (0, 1].
    std::size_t TenthAtShare(double share) const;

    std::size_t days = 0;
    std::uint64_t count = 0;
    // While the waits are kept: each in tenths, in the order the days came, and where each
    // day's end.
    bool counting = false;
    std::vector<std::uint32_t> kept;
    std::vector<std::size_t> dayEnds;
    std::uint32_t longestKept = 0;
    // How many waited each tenth: at most the trips of 100,000 days of 10,000 employees and the
    // day's customers, about a billion, within 32 bits.
    std::vector<std::uint32_t> tenths;
    // For each whole second s, over the days: how many waited more than s - 1 and at most s
    // (their tenths, ten a second, the first from 0 to 0), which lets a rank skip a second's
    // tenths at once; and the steps of the sums of a² and of a n, where a is the number of the
    // day's waits at most s and n its number of waits, so that the sums at s are those of the
    // steps up to s. A day steps only up to its longest wait; beyond it a = n. Whole numbers,
    // exact.
    std::vector<std::uint64_t> atSecond;
    std::vector<std::uint64_t> squareSteps;
    std::vector<std::uint64_t> productSteps;
    double tripsSum = 0.0;
    double tripsSquaredSum = 0.0;
};

}  // namespace elevator
