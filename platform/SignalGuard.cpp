#include "platform/SignalGuard.h"

#include <cstddef>

namespace elevator {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
volatile std::sig_atomic_t suspendRequested = 0;
volatile std::sig_atomic_t continued = 0;

extern "C" void RecordDayEnd(int signalNumber) { receivedSignal = signalNumber; }
extern "C" void RecordSuspend(int /*signalNumber*/) { suspendRequested = 1; }
extern "C" void RecordContinue(int /*signalNumber*/) { continued = 1; }

using Handler = void (*)(int);

struct Guarded {
    int signalNumber;
    Handler handler;
    // An inherited "ignore" is kept for the signals a user can mean to ignore.
    bool keepsInheritedIgnore;
};

// A study guards the first five.
constexpr std::size_t StudySignalCount = 5;
const std::array<Guarded, 8> GuardedSignals = {{
    {SIGINT, RecordDayEnd, true},
    {SIGTERM, RecordDayEnd, true},
    {SIGHUP, RecordDayEnd, true},
    {SIGQUIT, RecordDayEnd, true},
    {SIGPIPE, SIG_IGN, false},
    {SIGTSTP, RecordSuspend, true},
    {SIGCONT, RecordContinue, false},
    {SIGXFSZ, SIG_IGN, false},
}};

struct sigaction ActionFor(Handler handler) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked write returns when a signal comes
    return action;
}

}  // namespace

SignalGuard::SignalGuard(Guarding guarding)
    : guardedCount(guarding == Guarding::Study ? StudySignalCount : GuardedSignals.size()) {
    static_assert(GuardedSignals.size() == GuardedSignalCount);
    receivedSignal = 0;
    suspendRequested = 0;
    continued = 0;
    for (std::size_t i = 0; i < guardedCount; ++i) {
        const Guarded& guarded = GuardedSignals[i];
        if (sigaction(guarded.signalNumber, nullptr, &previousActions[i]) != 0) {
            continue;
        }
        if (guarded.keepsInheritedIgnore && previousActions[i].sa_handler == SIG_IGN) {
            continue;
        }
        const struct sigaction action = ActionFor(guarded.handler);
        installed[i] = sigaction(guarded.signalNumber, &action, nullptr) == 0;
    }
}

SignalGuard::~SignalGuard() {
    for (std::size_t i = 0; i < guardedCount; ++i) {
        if (installed[i]) {
            sigaction(GuardedSignals[i].signalNumber, &previousActions[i], nullptr);
        }
    }
}

int SignalGuard::ReceivedSignal() { return receivedSignal; }

bool SignalGuard::DayIsEnding() { return receivedSignal != 0; }

bool SignalGuard::TakeSuspendRequest() {
    const bool requested = suspendRequested != 0;
    suspendRequested = 0;
    return requested;
}

bool SignalGuard::TakeContinued() {
    const bool wasContinued = continued != 0;
    continued = 0;
    return wasContinued;
}

void SignalGuard::SuspendProcess() {
    const struct sigaction stopByDefault = ActionFor(SIG_DFL);
    struct sigaction ours {};
    if (sigaction(SIGTSTP, &stopByDefault, &ours) != 0) {
        return;
    }
    std::raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace elevator
