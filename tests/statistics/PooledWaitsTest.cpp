#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "report/study/ReportFormat.h"
#include "statistics/PooledWaits.h"
#include "statistics/StudentT.h"

namespace elevator {
namespace {

// The pooled percentile is the one sorting every wait gives, as the report prints it: to the
// tenth, the tenth rounded as the printing rounds it, ties to even. Waits are differences of
// single-precision times of day, multiples of 1/512 s; a share of them lie on a tie.
TEST(PooledWaitsTest, APercentileIsTheSortedOneToThePrintedDecimal) {
    std::mt19937 engine(4);
    for (int trial = 0; trial < 200; ++trial) {
        PooledWaits pooled;
        std::vector<double> all;
        const int days = 1 + trial % 7;
        const double longest = trial % 3 == 0 ? 30.0 : 3000.0;
        std::uniform_real_distribution<double> seconds(0.0, longest);
        std::uniform_int_distribution<int> trips(0, 40);
        for (int day = 0; day < days; ++day) {
            std::vector<double> waits;
            for (int trip = trips(engine); trip > 0; --trip) {
                const double wait = std::round(seconds(engine) * 512.0) / 512.0;
                // One in four on a tie between two tenths: 0.25, 0.75 of a tenth's pair.
                waits.push_back(trip % 4 == 0 ? std::floor(wait) + 0.25 : wait);
            }
            pooled.AddDay(waits);
            all.insert(all.end(), waits.begin(), waits.end());
        }
        std::sort(all.begin(), all.end());
        for (const int percent : {1, 50, 95, 100}) {
            if (all.empty()) {
                EXPECT_FALSE(pooled.Percentile(percent));
                continue;
            }
            const std::size_t rank = (static_cast<std::size_t>(percent) * all.size() + 99) / 100;
            ASSERT_TRUE(pooled.Percentile(percent));
            EXPECT_EQ(ReportFormat::Fixed(*pooled.Percentile(percent)),
                      ReportFormat::Fixed(all[rank - 1]))
                << percent << " % of " << all.size() << " waits, trial " << trial;
        }
        EXPECT_EQ(pooled.Count(), all.size());
    }
}

TEST(PooledWaitsTest, TiesGoToTheEvenTenthAsPrinted) {
    const struct {
        double wait;
        double percentile;
    } cases[] = {{0.25, 0.2},   {0.75, 0.8}, {12.25, 12.2},
                 {12.75, 12.8}, {0.0, 0.0},  {3600.125, 3600.1}};
    for (const auto& c : cases) {
        PooledWaits pooled;
        const std::vector<double> one{c.wait};
        pooled.AddDay(one);
        EXPECT_EQ(pooled.Percentile(95), c.percentile) << c.wait;
        EXPECT_EQ(ReportFormat::Fixed(c.wait), ReportFormat::Fixed(c.percentile)) << c.wait;
    }
}

// Woodruff's interval over three days of known waits, worked by hand.
TEST(PooledWaitsTest, TheIntervalIsWoodruffsOverTheDays) {
    PooledWaits pooled;
    EXPECT_FALSE(pooled.HalfWidth95(95)) << "no waits";
    const std::vector<std::vector<double>> days = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                   {11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                                   {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}};
    pooled.AddDay(days[0]);
    EXPECT_FALSE(pooled.HalfWidth95(95)) << "one day";
    pooled.AddDay(days[1]);
    pooled.AddDay(days[2]);
    // Rank ceil(0.95 * 30) = 29: 29 s. At or below it 10, 10 and 9 of each day's 10, 29 of 30:
    // deviations from 29/30 of each day 1/3, 1/3 and -2/3 square to 2/3; with 3 / 2 of it the
    // share's standard error is sqrt(1) / 30, t(2) = 4.303 of it 0.1434. The shares from
    // 0.8066 to 1 reach from rank 25 (25 s) to 30 s: the half-width is 4 s.
    EXPECT_EQ(pooled.Percentile(95), 29.0);
    EXPECT_EQ(pooled.HalfWidth95(95), 4.0);
    EXPECT_EQ(pooled.Longest(), 30.0);
    EXPECT_DOUBLE_EQ(pooled.ShareAtMost(15.0), 0.5);
    EXPECT_EQ(pooled.Days(), 3U);
}

// The interval is taken about the percentile of the nearest rank, rounded up: of 31 waits the
// 30th (29.45 rounded up), not the 29th.
TEST(PooledWaitsTest, TheIntervalIsAboutTheRankRoundedUp) {
    PooledWaits pooled;
    pooled.AddDay(std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    pooled.AddDay(std::vector<double>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    pooled.AddDay(std::vector<double>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
    // At or below 30 s 10, 10 and 10 of 10, 10 and 11: deviations from 30/31 of each day square
    // to 600/961; with 3 / 2 of it the share's standard error is 30/31 / 31, t(2) = 4.303 of it
    // 0.1343. The shares from 0.8157 to 1 reach from rank 26 (26 s) to 31 s: 4 s. (About the
    // 29th, 29 s, the error doubles and the interval reaches down to 22 s: 7 s.)
    EXPECT_EQ(pooled.Percentile(95), 30.0);
    EXPECT_EQ(pooled.HalfWidth95(95), 4.0);
}

// Many days are counted per tenth rather than kept, and give what keeping them would: the same
// three days two hundred times over.
TEST(PooledWaitsTest, CountedDaysGiveWhatKeptDaysGive) {
    PooledWaits pooled;
    for (int repeat = 0; repeat < 200; ++repeat) {
        for (const std::vector<double>& day :
             {std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
              std::vector<double>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
              std::vector<double>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}}) {
            pooled.AddDay(day);
        }
    }
    // Rank 5700 of 6000: 29 s. The deviations of the three days from the share at or below it,
    // 29/30, 2/3 in all, two hundred times: a standard error of sqrt(600 / 599 * 133.3) / 6000 =
    // 0.00193 of the share, t(599) = 1.964 of it 0.0038: the shares 0.9462 to 0.9538 reach from
    // rank 5678 to 5723, all of 29 s.
    EXPECT_EQ(pooled.Percentile(95), 29.0);
    EXPECT_EQ(pooled.HalfWidth95(95), 0.0);
    EXPECT_DOUBLE_EQ(pooled.ShareAtMost(15.0), 0.5);
    EXPECT_EQ(pooled.Longest(), 30.0);
    EXPECT_EQ(pooled.Count(), 6000U);
    EXPECT_EQ(pooled.Days(), 600U);
}

// The interval taken from the counts is the one worked from every wait sorted and each day's
// own count at or below the percentile's second, over days whose longest waits differ a
// hundredfold, an empty day among them, kept or counted.
TEST(PooledWaitsTest, TheIntervalIsTheOneSortedWaitsGiveAcrossDaysOfDifferentLengths) {
    std::mt19937 engine(7);
    for (const int dayCount : {2, 5, 40}) {
        PooledWaits pooled;
        std::vector<std::vector<double>> days;
        std::vector<double> all;
        for (int day = 0; day < dayCount; ++day) {
            const double longest = day % 3 == 0 ? 30.0 : day % 3 == 1 ? 3000.0 : 300.0;
            std::uniform_real_distribution<double> seconds(0.0, longest);
            std::vector<double> waits;
            for (int trip = day == 1 ? 0 : 60; trip > 0; --trip) {
                waits.push_back(std::round(seconds(engine) * 512.0) / 512.0);
            }
            pooled.AddDay(waits);
            days.push_back(waits);
            all.insert(all.end(), waits.begin(), waits.end());
        }
        std::vector<double> tenths;
        for (const double wait : all) {
            tenths.push_back(std::nearbyint(wait * 10.0) / 10.0);
        }
        std::sort(tenths.begin(), tenths.end());
        const auto n = static_cast<double>(tenths.size());
        const auto at = [&](double share) {
            const auto rank = static_cast<std::size_t>(std::ceil(std::clamp(share, 0.0, 1.0) * n));
            return tenths[std::max<std::size_t>(rank, 1) - 1];
        };
        const double percentile = tenths[(95 * tenths.size() + 99) / 100 - 1];
        const double second = std::round(percentile);
        double squares = 0.0;
        double products = 0.0;
        double trips = 0.0;
        double tripsSquared = 0.0;
        for (const std::vector<double>& day : days) {
            const auto atMost =
                static_cast<double>(std::count_if(day.begin(), day.end(), [&](double wait) {
                    return std::nearbyint(wait * 10.0) <= second * 10.0;
                }));
            const auto size = static_cast<double>(day.size());
            squares += atMost * atMost;
            products += atMost * size;
            trips += size;
            tripsSquared += size * size;
        }
        const double ratio =
            static_cast<double>(std::count_if(tenths.begin(), tenths.end(),
                                              [&](double wait) { return wait <= second; })) /
            trips;
        const double deviations =
            std::max(squares - 2.0 * ratio * products + ratio * ratio * tripsSquared, 0.0);
        const double margin = StudentT::Quantile975(dayCount - 1) *
                              std::sqrt(dayCount / (dayCount - 1.0) * deviations) / trips;
        const double halfWidth = std::max(percentile - std::min(at(0.95 - margin), percentile),
                                          std::max(at(0.95 + margin), percentile) - percentile);
        ASSERT_TRUE(pooled.HalfWidth95(95)) << dayCount << " days";
        EXPECT_EQ(ReportFormat::Fixed(*pooled.Percentile(95)), ReportFormat::Fixed(percentile))
            << dayCount << " days";
        EXPECT_EQ(ReportFormat::Fixed(*pooled.HalfWidth95(95)), ReportFormat::Fixed(halfWidth))
            << dayCount << " days";
        EXPECT_EQ(ReportFormat::Fixed(pooled.Longest()), ReportFormat::Fixed(tenths.back()));
    }
}

}  // namespace
}  // namespace elevator
