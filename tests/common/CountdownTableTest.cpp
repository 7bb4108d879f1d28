#include <gtest/gtest.h>

#include <cstdint>

#include "common/CountdownTable.h"

namespace elevator {
namespace {

// What subtracting the step once a frame gives, the way the timers do it.
float Subtracted(float value, float step, std::int64_t steps) {
    for (; steps > 0; --steps) {
        value -= step;
    }
    return value;
}

std::int64_t StepsToZeroBySubtracting(float value, float step) {
    std::int64_t steps = 0;
    for (; value > 0.0F; value -= step) {
        ++steps;
    }
    return steps;
}

// The table's path runs from its start to its first value at or below zero; lookups at that
// last entry and past it must still give what subtracting gives.
TEST(CountdownTableTest, LookupsAtAndPastTheLastEntryGiveWhatSubtractingGives) {
    for (const float step : {1.0F / 3.0F, 0.625F, 20.0F / 7.0F, 5.0F}) {
        const CountdownTable table(15.0F, step);
        const std::int64_t toZero = StepsToZeroBySubtracting(15.0F, step);
        EXPECT_EQ(table.StepsToZero(15.0F), toZero) << step;
        const float last = Subtracted(15.0F, step, toZero);
        EXPECT_EQ(table.StepsToZero(last), 0) << "at or below zero already: " << step;
        for (const std::int64_t steps : {toZero - 1, toZero, toZero + 1, toZero + 5}) {
            EXPECT_EQ(table.After(15.0F, steps), Subtracted(15.0F, step, steps))
                << step << " " << steps;
        }
        EXPECT_EQ(table.After(last, 3), Subtracted(last, step, 3)) << step;
        // A value off the path is counted down step by step.
        EXPECT_EQ(table.StepsToZero(7.1F), StepsToZeroBySubtracting(7.1F, step)) << step;
        EXPECT_EQ(table.After(7.1F, 4), Subtracted(7.1F, step, 4)) << step;
    }
}

}  // namespace
}  // namespace elevator
