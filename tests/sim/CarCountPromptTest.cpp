/*
 * Checks how a car count is read from typed text, first the parsing of one line alone, then the
 * whole dialogue. Each dialogue test feeds Ask a string stream and compares its answer with the
 * exact text that reached the console and the error stream, so a missing or extra prompt fails as
 * surely as a wrong number.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "sim/CarCountPrompt.h"
#include "sim/Screen.h"

namespace elevator {
namespace {

TEST(CarCountPromptTest, ParsesTheWholeNumberThatStartsTheLine) {
    // The bounds are lopsided: above 1000 is refused, while negatives are taken down to the
    // smallest 64-bit value. Text after the digits is ignored, but a sign must touch its first
    // digit, so "- 3" gives nothing.
    const struct {
        const char* line;
        std::optional<std::int64_t> count;
    } cases[] = {
        {"3", 3},
        {"  7 cars", 7},
        {"\t4", 4},
        {"+2", 2},
        {"0", 0},
        {"-2", -2},
        {"-9223372036854775808", INT64_MIN},
        {"1000", 1000},
        {"1001", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"1234567890123456789012345", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"- 3", std::nullopt},
        {"+-3", std::nullopt},
        {"x3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CarCountPrompt::Parse(c.line), c.count) << '"' << c.line << '"';
    }
}

TEST(CarCountPromptTest, SaysWhatItTakes) {
    EXPECT_EQ(CarCountPrompt::InvalidCountMessage(),
              "Please type a whole number of elevators, at most 1000 (0 or less means none).");
}

TEST(CarCountPromptTest, AsksAgainAfterEachRejectedLine) {
    const struct {
        const char* typed;
        std::optional<std::int64_t> count;
        int prompts;
    } cases[] = {
        {"3\n", 3, 1},        {"3", 3, 1},  // the last line needs no line end
        {"abc\n\n5\n", 5, 3}, {"", std::nullopt, 1}, {"abc\n", std::nullopt, 2},
    };
    // Prompts outnumber rejections by one, as the last prompt meets either a good line or the end
    // of input. "abc\n" thus gives two prompts, one invalid-count message and then the no-count
    // message.
    for (const auto& c : cases) {
        std::istringstream input(c.typed);
        std::ostringstream console;
        Screen screen;
        screen.SetConsole(&console);
        std::ostringstream errors;
        EXPECT_EQ(CarCountPrompt::Ask(input, screen, &errors), c.count) << c.typed;
        std::string prompts;
        for (int i = 0; i < c.prompts; ++i) {
            prompts += CarCountPrompt::PromptText;
        }
        EXPECT_EQ(console.str(), prompts) << c.typed;
        std::string expectedErrors;
        for (int i = 1; i < c.prompts; ++i) {
            expectedErrors += CarCountPrompt::InvalidCountMessage() + "\n";
        }
        if (!c.count) {
            expectedErrors += std::string(CarCountPrompt::NoCountMessage) + "\n";
        }
        EXPECT_EQ(errors.str(), expectedErrors) << c.typed;
    }
}

// An endless line must not make memory grow, and a line cut at the limit could give another
// number (4,096 zeros and a 3 once gave 0 cars): a line longer than the limit is refused as a
// whole and the question asked again.
TEST(CarCountPromptTest, ALineLongerThan4096CharactersIsRefusedAndAskedAgain) {
    const std::size_t limit = CarCountPrompt::MaxLineLength;
    // Lengths straddle the limit by one: limit - 1 spaces and "7" just fit, while limit - 1 spaces
    // and "42" are one too long and would read as 4 if cut.
    const struct {
        std::string line;
        std::optional<std::int64_t> count;
    } cases[] = {
        {std::string(limit - 1, ' ') + "7", 7},
        {std::string(limit - 2, ' ') + "42", 42},
        {"3" + std::string(limit - 1, 'x'), 3},
        {std::string(limit - 1, ' ') + "42", std::nullopt},
        {std::string(limit, '0') + "3", std::nullopt},
        {std::string(limit, ' ') + "7", std::nullopt},
        {"3" + std::string(limit, 'x'), std::nullopt},
        {"3" + std::string(100000, 'x'), std::nullopt},
    };
    for (const auto& c : cases) {
        // The 9 answers the second prompt and differs from every count accepted above. Getting it
        // after exactly two prompts shows that the refused line's tail was dropped: left in the
        // stream, the "3" after the zeros would be taken as the answer.
        std::istringstream input(c.line + "\n9\n");
        std::ostringstream console;
        Screen screen;
        screen.SetConsole(&console);
        std::ostringstream errors;
        EXPECT_EQ(CarCountPrompt::Ask(input, screen, &errors), c.count.value_or(9))
            << c.line.size();
        const int prompts = c.count ? 1 : 2;
        EXPECT_EQ(console.str().size(), prompts * std::string(CarCountPrompt::PromptText).size())
            << c.line.size();
        EXPECT_EQ(errors.str(), c.count ? "" : CarCountPrompt::InvalidCountMessage() + "\n")
            << c.line.size();
    }
}

// A console that cannot show the question ends the asking; the caller reports the console.
TEST(CarCountPromptTest, StopsAskingOnceTheConsoleFails) {
    std::istringstream input("3\n");
    // A stream without a buffer starts out bad, so the first prompt already fails.
    std::ostream failed(nullptr);
    Screen screen;
    screen.SetConsole(&failed);
    EXPECT_EQ(CarCountPrompt::Ask(input, screen, nullptr), std::nullopt);
    EXPECT_TRUE(screen.GetFailure());
    // A position of 0 also shows the input has not failed, since tellg gives -1 then.
    EXPECT_EQ(input.tellg(), 0) << "nothing was read";
}

}  // namespace
}  // namespace elevator
