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

// A countdown set to `start` that has taken `steps` steps of `step`.
Countdown After(float start, float step, std::int64_t steps) {
    Countdown countdown(start);
    countdown.Set(start);
    for (; steps > 0; --steps) {
        countdown.Subtract(step);
    }
    return countdown;
}

// The table's path runs from its start to its first value at or below zero; lookups at that
// last entry and past it must still give what subtracting gives.
TEST(CountdownTableTest, LookupsAtAndPastTheLastEntryGiveWhatSubtractingGives) {
    for (const float step : {1.0F / 3.0F, 0.625F, 20.0F / 7.0F, 5.0F}) {
        const CountdownTable table(15.0F, step);
        const std::int64_t toZero = StepsToZeroBySubtracting(15.0F, step);
        EXPECT_EQ(table.StepsToZero(After(15.0F, step, 0)), toZero) << step;
        EXPECT_EQ(table.StepsToZero(After(15.0F, step, toZero)), 0) << "at zero: " << step;
        for (const std::int64_t from : {std::int64_t{0}, toZero - 1, toZero}) {
            for (const std::int64_t steps : {toZero - 1, toZero, toZero + 1, toZero + 5}) {
                Countdown countdown = After(15.0F, step, from);
                table.Pass(countdown, steps);
                EXPECT_EQ(countdown.Value(), Subtracted(15.0F, step, from + steps))
                    << step << " from " << from << " by " << steps;
                // And it still stands where it is for the next lookup.
                countdown.Subtract(step);
                EXPECT_EQ(countdown.Value(), Subtracted(15.0F, step, from + steps + 1));
            }
        }
    }
}

// A countdown that took another step once, or was set elsewhere, is off the path; the table
// counts it down step by step and still gives what subtracting gives.
TEST(CountdownTableTest, ACountdownOffThePathIsCountedDownStepByStep) {
    const float step = 1.0F / 3.0F;
    const CountdownTable table(15.0F, step);
    Countdown firstFrameLonger = After(15.0F, 0.5F, 1);
    firstFrameLonger.Subtract(step);
    const float value = 15.0F - 0.5F - step;
    EXPECT_EQ(table.StepsToZero(firstFrameLonger), StepsToZeroBySubtracting(value, step));
    table.Pass(firstFrameLonger, 7);
    EXPECT_EQ(firstFrameLonger.Value(), Subtracted(value, step, 7));

    Countdown elsewhere(7.1F);
    elsewhere.Set(7.1F);
    EXPECT_EQ(table.StepsToZero(elsewhere), StepsToZeroBySubtracting(7.1F, step));
    table.Pass(elsewhere, 4);
    EXPECT_EQ(elsewhere.Value(), Subtracted(7.1F, step, 4));
}

}  // namespace
}  // namespace elevator
