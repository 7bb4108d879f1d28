/*
 * Pools the waits of many days in one of two forms and answers rank, share and interval questions
 * from the counted one. AddDay first appends a day's waits as tenths; once they take more bytes
 * than counts would, StartCounting replays the stored days through Count, and later days go
 * straight there. The change is one-way. A question put to a pool that still stores its waits goes
 * to a temporary made by Counted, so the answers come from the same code in either form.
 */
#include "statistics/PooledWaits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "statistics/StudentT.h"

namespace elevator {

namespace {

constexpr std::size_t TenthsPerSecond = 10;
// The bits in one word of waitedAt, one bit for each second: second 130 is bit 2 of word 2.
constexpr std::size_t SecondsPerWord = 64;

// The first whole second a wait of `tenth` tenths is at most.
std::size_t SecondOf(std::uint32_t tenth) {
    // Rounds up: tenth 0 gives second 0, tenths 1 to 10 give 1, and 11 gives 2.
    return (tenth + TenthsPerSecond - 1) / TenthsPerSecond;
}

// Grows `values` with zeros so that it has `index`.
template <typename Value>
void Reach(std::vector<Value>& values, std::size_t index) {
    // Never shrinks, so a short day leaves the counts of longer ones in place.
    if (values.size() <= index) {
        values.resize(index + 1, Value{});
    }
}

}  // namespace

std::uint32_t PooledWaits::TenthOf(double wait) {
    // Raised to 0 first, as converting a negative whole number to an unsigned type is undefined;
    // 0.25 s gives 2 tenths and 0.75 s gives 8.
    return static_cast<std::uint32_t>(std::nearbyint(std::max(wait, 0.0) * 10.0));
}

std::size_t PooledWaits::CountedBytes(std::uint32_t longest) {
    // Enough entries for seconds 0 to SecondOf(longest), at times one to spare: 25 tenths need 4,
    // making 26 * 4 + 4 * 3 * 8 = 200 bytes.
    const std::size_t seconds = longest / TenthsPerSecond + 2;
    return (std::size_t{longest} + 1) * sizeof(std::uint32_t) + seconds * 3 * sizeof(double);
}

std::size_t PooledWaits::KeptBytes() const {
    return kept.size() * sizeof(std::uint32_t) + dayEnds.size() * sizeof(std::size_t);
}

void PooledWaits::AddDay(std::span<const double> waits) {
    if (counting) {
        std::vector<std::uint32_t> dayTenths;
        dayTenths.reserve(waits.size());
        for (const double wait : waits) {
            dayTenths.push_back(TenthOf(wait));
        }
        DayCounts scratch;
        Count(dayTenths, scratch);
        return;
    }
    ++days;
    count += waits.size();
    for (const double wait : waits) {
        const std::uint32_t tenth = TenthOf(wait);
        kept.push_back(tenth);
        longestKept = std::max(longestKept, tenth);
    }
    // A day without waits repeats the end before it and so still counts as a day.
    dayEnds.push_back(kept.size());
    if (KeptBytes() > CountedBytes(longestKept)) {
        StartCounting();
    }
}

void PooledWaits::StartCounting() {
    const std::vector<std::uint32_t> waits = std::move(kept);
    const std::vector<std::size_t> ends = std::move(dayEnds);
    kept.clear();
    dayEnds.clear();
    // Count adds every stored day again, so totals left standing would come out doubled.
    days = 0;
    count = 0;
    counting = true;
    CountDays(waits, ends);
}

PooledWaits PooledWaits::Counted() const {
    if (counting) {
        return *this;
    }
    // Counted from the kept waits where they are, without a copy of them.
    PooledWaits counted;
    // Set before the copy is asked anything, or each question to it would call Counted again
    // without end.
    counted.counting = true;
    counted.CountDays(kept, dayEnds);
    return counted;
}

void PooledWaits::CountDays(std::span<const std::uint32_t> waits,
                            std::span<const std::size_t> ends) {
    DayCounts scratch;
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        // Ends 3, 3 and 5 give days of 3, 0 and 2 waits.
        Count(waits.subspan(start, end - start), scratch);
        start = end;
    }
}

void PooledWaits::Count(std::span<const std::uint32_t> day, DayCounts& scratch) {
    ++days;
    const auto trips = static_cast<double>(day.size());
    count += day.size();
    tripsSum += trips;
    tripsSquaredSum += trips * trips;
    // An empty day has raised the number of days, but has no longest wait to read.
    if (day.empty()) {
        return;
    }
    const std::uint32_t longest = *std::max_element(day.begin(), day.end());
    const std::size_t lastSecond = SecondOf(longest);
    Reach(tenths, longest);
    Reach(atSecond, lastSecond);
    Reach(squareSteps, lastSecond);
    Reach(productSteps, lastSecond);
    // How many of the day's waits were at each whole second, and which seconds had any: the
    // steps are taken only at those, most seconds having none when the waits run to hours.
    // Both are left at zero for the next day, wherever this one set them.
    Reach(scratch.atSecond, lastSecond);
    Reach(scratch.waitedAt, lastSecond / SecondsPerWord);
    std::vector<std::uint32_t>& dayAtSecond = scratch.atSecond;
    std::vector<std::uint64_t>& waitedAt = scratch.waitedAt;
    for (const std::uint32_t tenth : day) {
        ++tenths[tenth];
        const std::size_t second = SecondOf(tenth);
        ++dayAtSecond[second];
        waitedAt[second / SecondsPerWord] |= std::uint64_t{1} << (second % SecondsPerWord);
    }
    // Waits in seconds 1, 1 and 3 step the squares by 4 and 5 and the products by 6 and 3; both
    // reach 9, which is 3² and 3 * 3.
    const std::uint64_t dayTrips = day.size();
    std::uint64_t atMost = 0;
    for (std::size_t word = 0; word <= lastSecond / SecondsPerWord; ++word) {
        // Takes the set bits from the lowest up, clearing one each turn; atMost is right only if
        // the seconds come in ascending order.
        for (std::uint64_t seconds = std::exchange(waitedAt[word], 0); seconds != 0;
             seconds &= seconds - 1) {
            const std::size_t second =
                word * SecondsPerWord + static_cast<std::size_t>(std::countr_zero(seconds));
            const std::uint64_t here = std::exchange(dayAtSecond[second], 0);
            atSecond[second] += here;
            // From atMost² to (atMost + here)².
            squareSteps[second] += here * (2 * atMost + here);
            productSteps[second] += here * dayTrips;
            atMost += here;
        }
    }
}

std::size_t PooledWaits::TenthAtRank(std::uint64_t rank) const {
    std::uint64_t seen = 0;
    for (std::size_t second = 0; second < atSecond.size(); ++second) {
        if (seen + atSecond[second] >= rank) {
            // Second 3 holds tenths 21 to 30. The loop needs no bound because a second's tenths
            // add up to its atSecond, so the rank is met among them.
            for (std::size_t tenth = second == 0 ? 0 : (second - 1) * TenthsPerSecond + 1;;
                 ++tenth) {
                seen += tenths[tenth];
                if (seen >= rank) {
                    return tenth;
                }
            }
        }
        seen += atSecond[second];
    }
    return tenths.empty() ? 0 : tenths.size() - 1;
}

std::size_t PooledWaits::TenthAtShare(double share) const {
    // The ends of an interval, a share plus or minus its margin, can fall outside 0 to 1.
    const double clamped = std::clamp(share, 0.0, 1.0);
    const auto rank = static_cast<std::uint64_t>(std::ceil(clamped * static_cast<double>(count)));
    return TenthAtRank(std::max<std::uint64_t>(rank, 1));
}

std::optional<double> PooledWaits::Percentile(int percent) const {
    if (!counting) {
        return Counted().Percentile(percent);
    }
    if (count == 0) {
        return std::nullopt;
    }
    const auto share = static_cast<std::uint64_t>(percent);
    // Adding 99 rounds the rank up in whole numbers: 95 % of 30 waits gives 2949 / 100 = 29.
    return static_cast<double>(TenthAtRank((share * count + 99) / 100)) / TenthsPerSecond;
}

std::optional<double> PooledWaits::HalfWidth95(int percent) const {
    if (!counting) {
        return Counted().HalfWidth95(percent);
    }
    if (count == 0 || days < 2) {
        return std::nullopt;
    }
    const std::uint64_t rank = (static_cast<std::uint64_t>(percent) * count + 99) / 100;
    const std::size_t percentile = TenthAtRank(rank);
    // The sums exist only at whole seconds, so the nearest one is used: 7.4 s goes to 7 and 7.5 s
    // to 8.
    const std::size_t second = (percentile + TenthsPerSecond / 2) / TenthsPerSecond;
    // Over the days, a the day's waits at most `second` and n all its waits.
    std::uint64_t atMost = 0;
    std::uint64_t squareSum = 0;
    std::uint64_t productSum = 0;
    for (std::size_t upTo = 0; upTo < atSecond.size() && upTo <= second; ++upTo) {
        atMost += atSecond[upTo];
        squareSum += squareSteps[upTo];
        productSum += productSteps[upTo];
    }
    const auto a = static_cast<double>(atMost);
    const auto squares = static_cast<double>(squareSum);
    const auto products = static_cast<double>(productSum);
    const double ratio = a / tripsSum;
    // The sum over the days of (a - ratio * n)², multiplied out so that no day need be kept. Two
    // days of 10 waits with a of 9 and 7 have ratio 0.8 and give 130 - 256 + 128 = 2. Rounding
    // could take it just below zero, where the square root would fail.
    const double deviations =
        std::max(squares - 2.0 * ratio * products + ratio * ratio * tripsSquaredSum, 0.0);
    const auto dayCount = static_cast<double>(days);
    const double standardError = std::sqrt(dayCount / (dayCount - 1.0) * deviations) / tripsSum;
    const double margin = StudentT::Quantile975(static_cast<int>(days) - 1) * standardError;
    const double share = static_cast<double>(percent) / 100.0;
    const std::size_t low = TenthAtShare(share - margin);
    const std::size_t high = TenthAtShare(share + margin);
    // The tenths are unsigned, so min and max keep either difference from wrapping. With the
    // percentile at 74, low at 60 and high at 90, the result is 1.6 s.
    return static_cast<double>(std::max(percentile - std::min(low, percentile),
                                        std::max(high, percentile) - percentile)) /
           TenthsPerSecond;
}

double PooledWaits::ShareAtMost(double seconds) const {
    if (!counting) {
        return Counted().ShareAtMost(seconds);
    }
    if (count == 0) {
        return 0.0;
    }
    std::uint64_t atMost = 0;
    // The small allowance keeps a tenth whose limit, multiplied by 10, rounds to just under it.
    for (std::size_t tenth = 0;
         tenth < tenths.size() && static_cast<double>(tenth) <= seconds * 10.0 + 1e-9; ++tenth) {
        atMost += tenths[tenth];
    }
    return static_cast<double>(atMost) / static_cast<double>(count);
}

double PooledWaits::Longest() const {
    if (!counting) {
        return Counted().Longest();
    }
    for (std::size_t tenth = tenths.size(); tenth > 0; --tenth) {
        if (tenths[tenth - 1] > 0) {
            return static_cast<double>(tenth - 1) / TenthsPerSecond;
        }
    }
    return 0.0;
}

}  // namespace elevator
