#include "platform/SteadyClock.h"

#include <chrono>
#include <thread>

namespace elevator {

namespace {
using Nanoseconds = std::chrono::nanoseconds;
}

std::int64_t SteadyClock::ReadSteadyClock() {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<Nanoseconds>(sinceEpoch).count();
}

SteadyClock::SteadyClock(ReadCall readCall) : read(readCall) {}

std::int64_t SteadyClock::Frequency() const {
    return std::chrono::duration_cast<Nanoseconds>(std::chrono::seconds(1)).count();
}

std::int64_t SteadyClock::Now() {
    const std::int64_t reading = read();
    if (lastReading && reading < *lastReading) {
        stepsLost += *lastReading - reading;
    }
    lastReading = reading;
    return reading + stepsLost;
}

void SteadyClock::SleepUntil(std::int64_t count) {
    // Measured from a reading of this count rather than from the system's, which may have
    // stepped back since.
    const std::int64_t remaining = count - Now();
    if (remaining > 0) {
        std::this_thread::sleep_for(Nanoseconds(remaining));
    }
}

}  // namespace elevator
