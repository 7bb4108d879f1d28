#include "report/study/DayPool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace elevator {

namespace {

// Finished days waiting to be handed over, at most, per worker thread.
constexpr std::size_t WaitingDaysPerThread = 4;
// How often the calling thread asks about a stop while it waits for a day.
constexpr std::chrono::milliseconds StopCheckInterval(50);

// What the workers and the calling thread share, under one lock. Each side is woken only when
// the other has done something it waits for: a worker when there is room for another day (or
// the run stops), the calling thread when the day it hands over next has finished.
class Handover {
  public:
    Handover(std::size_t dayCount, unsigned threads)
        : count(dayCount), finished(std::max(threads, 1U) * WaitingDaysPerThread) {}

    // The next day for a worker, or none when all are taken or the run is stopping.
    std::optional<std::size_t> TakeDay() {
        std::unique_lock lock(mutex);
        ++workersWaiting;
        roomOrStop.wait(lock, [this] {
            return stopping || nextToRun == count || nextToRun < nextToHand + finished.size();
        });
        --workersWaiting;
        if (stopping || nextToRun == count) {
            return std::nullopt;
        }
        return nextToRun++;
    }

    // A day's figures, or none for a day cut short, which ends the run there.
    void Finish(std::size_t day, std::optional<DayFigures> figures) {
        bool handedNext = false;
        bool cut = !figures;
        {
            const std::lock_guard lock(mutex);
            if (figures) {
                finished[day % finished.size()] = std::move(figures);
            } else {
                firstCutShort = std::min(firstCutShort.value_or(day), day);
                stopping = true;
            }
            handedNext = day == nextToHand;
        }
        if (cut) {
            roomOrStop.notify_all();
        }
        if (handedNext) {
            nextFinished.notify_one();
        }
    }

    // Ends the run after what `runDay` threw; the first one thrown is kept for the caller.
    void Fail(std::size_t day, std::exception_ptr error) {
        {
            const std::lock_guard lock(mutex);
            if (!failure) {
                failure = std::move(error);
            }
        }
        Finish(day, std::nullopt);
    }

    std::exception_ptr Failure() {
        const std::lock_guard lock(mutex);
        return failure;
    }

    // The next day in number order once it has finished; none if a stop was requested first
    // or every day has been handed over.
    std::optional<DayFigures> NextInOrder(const DayPool::StopRequested& stopRequested) {
        std::unique_lock lock(mutex);
        while (nextToHand < count) {
            if (!stopping && stopRequested && stopRequested()) {
                stopping = true;
                roomOrStop.notify_all();
            }
            std::optional<DayFigures>& slot = finished[nextToHand % finished.size()];
            if (slot) {
                DayFigures figures = std::move(*slot);
                slot.reset();
                ++nextToHand;
                const bool someoneWaits = workersWaiting > 0;
                lock.unlock();
                if (someoneWaits) {
                    roomOrStop.notify_one();
                }
                return figures;
            }
            if (stopping && (nextToRun == nextToHand || firstCutShort == nextToHand)) {
                return std::nullopt;  // the days under way have all been handed over
            }
            nextFinished.wait_for(lock, StopCheckInterval);
        }
        return std::nullopt;
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        roomOrStop.notify_all();
    }

  private:
    std::mutex mutex;
    std::condition_variable roomOrStop;
    std::condition_variable nextFinished;
    const std::size_t count;
    std::vector<std::optional<DayFigures>> finished;
    std::size_t nextToRun = 0;
    std::size_t nextToHand = 0;
    std::size_t workersWaiting = 0;
    bool stopping = false;
    std::optional<std::size_t> firstCutShort;
    std::exception_ptr failure;
};

// Every day in turn on the calling thread, where no worker could be started.
std::size_t RunOnThisThread(std::size_t count, const DayPool::RunDay& runDay,
                            const DayPool::OnDay& onDay,
                            const DayPool::StopRequested& stopRequested) {
    std::size_t handed = 0;
    for (; handed < count && !(stopRequested && stopRequested()); ++handed) {
        const auto figures = runDay(handed);
        if (!figures) {
            break;
        }
        onDay(handed, *figures);
    }
    return handed;
}

}  // namespace

std::size_t DayPool::Run(std::size_t count, unsigned threads, const RunDay& runDay,
                         const OnDay& onDay, const StopRequested& stopRequested) {
    Handover handover(count, threads);
    std::size_t handed = 0;
    {
        std::vector<std::jthread> workers;
        workers.reserve(std::max(threads, 1U));
        for (unsigned worker = 0; worker < std::max(threads, 1U); ++worker) {
            try {
                workers.emplace_back([&handover, &runDay] {
                    while (const auto day = handover.TakeDay()) {
                        try {
                            handover.Finish(*day, runDay(*day));
                        } catch (...) {
                            handover.Fail(*day, std::current_exception());
                        }
                    }
                });
            } catch (const std::system_error&) {
                // The system gives no more threads (a process limit, no address space for a
                // stack): the run goes on with those it gave.
                break;
            }
        }
        if (workers.empty()) {
            return RunOnThisThread(count, runDay, onDay, stopRequested);
        }
        try {
            for (; handed < count; ++handed) {
                const auto figures = handover.NextInOrder(stopRequested);
                if (!figures) {
                    break;
                }
                onDay(handed, *figures);
            }
        } catch (...) {
            // The workers finish the days under way and take no other before they are joined.
            handover.Stop();
            throw;
        }
        // Lets go the workers that wait for room once the hand-over has ended early.
        handover.Stop();
    }
    if (const std::exception_ptr failure = handover.Failure()) {
        std::rethrow_exception(failure);
    }
    return handed;
}

}  // namespace elevator
