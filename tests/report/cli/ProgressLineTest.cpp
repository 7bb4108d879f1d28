#include <gtest/gtest.h>

#include <sstream>

#include "report/cli/ProgressLine.h"

namespace elevator {
namespace {

TEST(ProgressLineTest, SaysTheDaysAndAboutHowLongIsLeft) {
    const struct {
        std::size_t done;
        std::size_t total;
        double workDone;
        double seconds;
        const char* text;
    } cases[] = {
        {0, 2000, 0.0, 0.0, "Day 0 of 2000"},
        {1, 2000, 0.0005, 0.01, "Day 1 of 2000, about 20 s left"},
        {500, 2000, 0.25, 2.0, "Day 500 of 2000, about 6 s left"},
        // The days done so far were the cheap ones: what is left is weighed, not counted.
        {500, 2000, 0.05, 2.0, "Day 500 of 2000, about 38 s left"},
        {1000, 2000, 0.5, 90.5, "Day 1000 of 2000, about 1 min 31 s left"},
        {1999, 2000, 0.9995, 10.0, "Day 1999 of 2000, less than a second left"},
        {2000, 2000, 1.0, 12.0, "Day 2000 of 2000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressLine::Text(c.done, c.total, c.workDone, c.seconds), c.text);
    }
}

TEST(ProgressLineTest, WritesNothingWhenNotShownAndClearsWhatItWrote) {
    std::ostringstream hidden;
    ProgressLine off(hidden, false);
    off.Update(1, 10, 0.1);
    off.Clear();
    EXPECT_EQ(hidden.str(), "");

    std::ostringstream shown;
    ProgressLine on(shown, true);
    on.Update(1, 10, 0.1);
    on.Update(10, 10, 1.0);
    on.Clear();
    EXPECT_TRUE(shown.str().starts_with("\r\x1b[KDay 1 of 10")) << shown.str();
    EXPECT_NE(shown.str().find("\r\x1b[KDay 10 of 10"), std::string::npos) << "the last is shown";
    EXPECT_TRUE(shown.str().ends_with("\r\x1b[K"));
}

// With the days chosen by the study, each round says which it is and how many scenarios it
// still runs, before its days.
TEST(ProgressLineTest, SaysTheRoundOfDaysChosenByTheStudy) {
    EXPECT_EQ(ProgressLine::RoundText(1, 1, 1, 10), "Round 1, undecided, to 10 days: ");
    EXPECT_EQ(ProgressLine::RoundText(3, 2, 24, 40),
              "Round 3, 2 of 24 scenarios undecided, to 40 days: ");
    std::ostringstream shown;
    ProgressLine on(shown, true);
    on.Round(2, 3, 6, 20);
    on.Update(61, 120, 0.5);
    EXPECT_TRUE(
        shown.str().starts_with("\r\x1b[KRound 2, 3 of 6 scenarios undecided, to 20 "
                                "days: Day 61 of 120"))
        << shown.str();
}

}  // namespace
}  // namespace elevator
