#include "platform/SteadyClock.h"

#include <chrono>
#include <thread>

namespace elevator {

namespace {
using Nanoseconds = std::chrono::nanoseconds;
}

std::int64_t SteadyClock::Frequency() const {
    return std::chrono::duration_cast<Nanoseconds>(std::chrono::seconds(1)).count();
}

std::int64_t SteadyClock::Now() {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<Nanoseconds>(sinceEpoch).count();
}

void SteadyClock::SleepUntil(std::int64_t count) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(Nanoseconds(count)));
}

}  // namespace elevator
