#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "report/study/DayPool.h"

namespace elevator {
namespace {

// A day's figures that say which day they are.
DayFigures Day(std::size_t day) {
    DayFigures figures;
    figures.people = day;
    return figures;
}

TEST(DayPoolTest, HandsTheDaysOverInNumberOrderWhateverOrderTheyFinishIn) {
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::size_t> finishOrder;
    std::vector<std::size_t> handOrder;
    const auto runDay = [&](std::size_t day) {
        std::unique_lock lock(mutex);
        // Day 0 waits for day 3, which runs beside it on another thread.
        if (day == 0) {
            finished.wait_for(lock, std::chrono::seconds(10), [&] {
                return std::find(finishOrder.begin(), finishOrder.end(), 3) != finishOrder.end();
            });
        }
        finishOrder.push_back(day);
        finished.notify_all();
        return Day(day);
    };
    const auto onDay = [&](std::size_t day, const DayFigures& figures) {
        EXPECT_EQ(figures.people, day);
        handOrder.push_back(day);
    };
    EXPECT_EQ(DayPool::Run(12, 4, runDay, onDay), 12U);

    std::vector<std::size_t> inOrder(12);
    for (std::size_t day = 0; day < inOrder.size(); ++day) {
        inOrder[day] = day;
    }
    EXPECT_EQ(handOrder, inOrder);
    ASSERT_EQ(finishOrder.size(), 12U);
    EXPECT_NE(finishOrder, inOrder) << "day 3 finished before day 0";
}

TEST(DayPoolTest, AStopBeginsNoFurtherDayAndHandsOverAnUnbrokenRun) {
    std::atomic<std::size_t> begun{0};
    std::vector<std::size_t> handed;
    const auto runDay = [&begun](std::size_t day) {
        ++begun;
        return Day(day);
    };
    const auto onDay = [&handed](std::size_t day, const DayFigures&) { handed.push_back(day); };
    const std::size_t count =
        DayPool::Run(1000, 2, runDay, onDay, [&handed] { return handed.size() >= 10; });

    EXPECT_EQ(count, handed.size());
    EXPECT_GE(count, 10U);
    for (std::size_t day = 0; day < handed.size(); ++day) {
        EXPECT_EQ(handed[day], day);
    }
    // What may still have been under way: two days a thread waiting, four at the most.
    EXPECT_LE(begun.load(), count + 2 * 4);
}

TEST(DayPoolTest, WorkersRunOnlyAFewDaysAheadOfTheHandOver) {
    std::atomic<std::size_t> begun{0};
    std::atomic<std::size_t> handed{0};
    std::atomic<std::size_t> farthestAhead{0};
    const auto runDay = [&](std::size_t day) {
        const std::size_t ahead = ++begun - handed.load();
        for (std::size_t seen = farthestAhead.load(); ahead > seen;) {
            farthestAhead.compare_exchange_weak(seen, ahead);
        }
        return Day(day);
    };
    const auto onDay = [&handed](std::size_t, const DayFigures&) { ++handed; };
    EXPECT_EQ(DayPool::Run(500, 3, runDay, onDay), 500U);
    EXPECT_LE(farthestAhead.load(), 3U * 4U + 3U);
}

}  // namespace
}  // namespace elevator
