#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "statistics/StudentT.h"

namespace elevator {
namespace {

TEST(StudentTTest, GivesTheTwoSidedNinetyFivePercentFactor) {
    // From the published tables, to the three decimals they give.
    const struct {
        int degreesOfFreedom;
        double quantile;
    } cases[] = {{1, 12.706}, {2, 4.303},  {3, 3.182},  {4, 2.776},  {5, 2.571},  {9, 2.262},
                 {10, 2.228}, {19, 2.093}, {29, 2.045}, {30, 2.042}, {99, 1.984}, {9999, 1.960}};
    for (const auto& c : cases) {
        EXPECT_NEAR(StudentT::Quantile975(c.degreesOfFreedom), c.quantile, 5e-4)
            << c.degreesOfFreedom;
    }
}

// The half-width of a mean's interval is t * s / sqrt(n); one value gives no interval at all,
// whatever its spread is said to be.
TEST(StudentTTest, HalfWidthIsTTimesTheStandardErrorAndNoneForOneValue) {
    const struct {
        int count;
        double standardDeviation;
        std::optional<double> halfWidth;
    } cases[] = {
        {0, 5.0, std::nullopt},
        {1, 5.0, std::nullopt},
        {1, 0.0, std::nullopt},
        {2, 10.0, 12.706 * 10.0 / std::sqrt(2.0)},
        {10, 3.0, 2.262 * 3.0 / std::sqrt(10.0)},
    };
    for (const auto& c : cases) {
        const auto halfWidth = StudentT::HalfWidth95(c.count, c.standardDeviation);
        ASSERT_EQ(halfWidth.has_value(), c.halfWidth.has_value()) << c.count;
        if (c.halfWidth) {
            EXPECT_NEAR(*halfWidth, *c.halfWidth, 1e-3 * *c.halfWidth) << c.count;
        }
    }
}

}  // namespace
}  // namespace elevator
