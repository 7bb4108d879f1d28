/*
 * Replaces the handlers of three signals with one that only stores the signal's number for the
 * frame loop to poll, and puts the old ones back on destruction.
 */
#include "sim/SignalGuard.h"

#include <csignal>

namespace elevator {

namespace {

constexpr std::array<int, 3> HandledSignals = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t receivedSignal = 0;

extern "C" void RecordSignal(int signalNumber) { receivedSignal = signalNumber; }

}  // namespace

SignalGuard::SignalGuard() {
    // Cleared before the handlers go in, so a signal arriving during construction is kept.
    receivedSignal = 0;
    for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
        previousHandlers[i] = std::signal(HandledSignals[i], RecordSignal);
    }
}

SignalGuard::~SignalGuard() {
    for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
        // SIG_ERR marks a handler that was never set, so there is nothing to restore.
        if (previousHandlers[i] != SIG_ERR) {
            std::signal(HandledSignals[i], previousHandlers[i]);
        }
    }
}

int SignalGuard::ReceivedSignal() { return receivedSignal; }

}  // namespace elevator
