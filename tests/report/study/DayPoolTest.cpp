#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "report/study/DayPool.h"
#include "support/ChildProcess.h"

namespace elevator {
namespace {

// A day's figures that say which day they are.
DayFigures Day(std::size_t day) {
    DayFigures figures;
    figures.people = day;
    return figures;
}

// DayPool::Run, given ten seconds at most: a pool that never returns fails the test at once
// instead of holding the suite until its time limit. What it throws reaches the caller.
std::size_t RunWithin10Seconds(std::size_t count, unsigned threads, const DayPool::RunDay& runDay,
                               const DayPool::OnDay& onDay,
                               const DayPool::StopRequested& stopRequested = {}) {
    auto handed = std::make_shared<std::promise<std::size_t>>();
    std::future<std::size_t> result = handed->get_future();
    std::thread([=] {
        try {
            handed->set_value(DayPool::Run(count, threads, runDay, onDay, stopRequested));
        } catch (...) {
            handed->set_exception(std::current_exception());
        }
    }).detach();
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the pool did not return within 10 s";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    return result.get();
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
    EXPECT_EQ(RunWithin10Seconds(12, 4, runDay, onDay), 12U);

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
        RunWithin10Seconds(1000, 2, runDay, onDay, [&handed] { return handed.size() >= 10; });

    EXPECT_EQ(count, handed.size());
    EXPECT_GE(count, 10U);
    for (std::size_t day = 0; day < handed.size(); ++day) {
        EXPECT_EQ(handed[day], day);
    }
    // Every day begun is handed over, and none begins once the stop is seen: what was under way
    // is at most what may wait to be handed over, four days a thread.
    EXPECT_EQ(begun.load(), count);
    EXPECT_LE(count, 10U + 2 * 4);
}

// The days under way when the stop is seen finish after it, and are still handed over: the run
// ends with every day begun.
TEST(DayPoolTest, AStopHandsOverTheDaysUnderWayWhenTheyFinish) {
    std::mutex mutex;
    std::condition_variable gate;
    bool stopSeen = false;
    std::atomic<std::size_t> begun{0};
    std::vector<std::size_t> handed;
    const auto runDay = [&](std::size_t day) {
        ++begun;
        if (day >= 2) {
            // Under way until the stop has been seen.
            std::unique_lock lock(mutex);
            gate.wait_for(lock, std::chrono::seconds(10), [&] { return stopSeen; });
        }
        return Day(day);
    };
    const auto onDay = [&handed](std::size_t day, const DayFigures&) { handed.push_back(day); };
    const auto stopRequested = [&] {
        // Only once a day is under way: a loaded machine may hand over two days before the
        // third has begun.
        if (handed.size() < 2 || begun.load() < 3) {
            return false;
        }
        {
            const std::lock_guard lock(mutex);
            stopSeen = true;
        }
        gate.notify_all();
        return true;
    };
    const std::size_t count = RunWithin10Seconds(100, 3, runDay, onDay, stopRequested);
    EXPECT_EQ(count, begun.load());
    EXPECT_GE(count, 3U) << "a day was under way at the stop";
    EXPECT_EQ(handed.size(), count);
    for (std::size_t day = 0; day < handed.size(); ++day) {
        EXPECT_EQ(handed[day], day);
    }
}

// A day that a stop cut short gives no figures: the hand-over ends before it, in order, and no
// further day begins.
TEST(DayPoolTest, ADayCutShortEndsTheHandOverBeforeIt) {
    for (const unsigned threads : {1U, 3U}) {
        std::atomic<std::size_t> begun{0};
        std::vector<std::size_t> handed;
        const auto runDay = [&begun](std::size_t day) -> std::optional<DayFigures> {
            ++begun;
            if (day == 7) {
                return std::nullopt;
            }
            return Day(day);
        };
        const auto onDay = [&handed](std::size_t day, const DayFigures& figures) {
            EXPECT_EQ(figures.people, day);
            handed.push_back(day);
        };
        EXPECT_EQ(RunWithin10Seconds(1000, threads, runDay, onDay), 7U) << threads;
        EXPECT_EQ(handed, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6})) << threads;
        EXPECT_LE(begun.load(), 8U + 3U * 4U + 3U) << threads;
    }
}

// What a day throws (memory that ran out) ends the run and reaches the caller once the days
// under way are over, after the days before it were handed over: it once ended the process.
TEST(DayPoolTest, WhatADayThrowsReachesTheCaller) {
    for (const unsigned threads : {1U, 3U}) {
        std::vector<std::size_t> handed;
        const auto runDay = [](std::size_t day) {
            if (day == 5) {
                throw std::bad_alloc();
            }
            return Day(day);
        };
        const auto onDay = [&handed](std::size_t day, const DayFigures&) { handed.push_back(day); };
        EXPECT_THROW(RunWithin10Seconds(100, threads, runDay, onDay), std::bad_alloc) << threads;
        EXPECT_EQ(handed, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << threads;
    }
    // And what the caller's own hand-over throws lets the workers go.
    const auto onDay = [](std::size_t day, const DayFigures&) {
        if (day == 3) {
            throw std::bad_alloc();
        }
    };
    EXPECT_THROW(RunWithin10Seconds(100, 2, Day, onDay), std::bad_alloc);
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
    EXPECT_EQ(RunWithin10Seconds(500, 3, runDay, onDay), 500U);
    EXPECT_LE(farthestAhead.load(), 3U * 4U + 3U);
}

// Where the system gives fewer threads than asked for (no address space left for their
// stacks), the days still run, on the threads it gave or on the calling one, and are handed
// over whole and in order: the pool never aborts the process.
TEST(DayPoolTest, RunsOnTheThreadsTheSystemGives) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own address space needs no limit";
#endif
    // Room for less than one thread's stack of 8 MB, and for a few.
    for (const std::size_t room : {std::size_t{6} << 20, std::size_t{40} << 20}) {
        ChildProcess limited([room] {
            const rlimit limit{AddressSpaceInUse() + room, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) {
                return 3;
            }
            std::size_t next = 0;
            bool inOrder = true;
            const std::size_t handed =
                DayPool::Run(200, 1024, Day, [&](std::size_t day, const DayFigures& figures) {
                    inOrder = inOrder && day == next && figures.people == day;
                    ++next;
                });
            return handed == 200 && inOrder ? 0 : 1;
        });
        EXPECT_EQ(limited.WaitForExit(), 0) << (room >> 20) << " MB to spare";
    }
}

}  // namespace
}  // namespace elevator
