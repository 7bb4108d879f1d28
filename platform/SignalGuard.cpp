#include "platform/SignalGuard.h"

#include <atomic>

namespace elevator {

namespace {

// Read by a study's worker threads as well, whichever thread the handler runs on: an atomic
// that needs no lock may be written in a signal handler.
std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);
volatile std::sig_atomic_t suspendRequested = 0;
volatile std::sig_atomic_t continued = 0;

extern "C" void RecordDayEnd(int signalNumber) { receivedSignal = signalNumber; }
// Only a continue after the request answers it.
extern "C" void RecordSuspend(int /*signalNumber*/) {
    continued = 0;
    suspendRequested = 1;
}
extern "C" void RecordContinue(int /*signalNumber*/) { continued = 1; }

using Handler = void (*)(int);

struct Guarded {
    int signalNumber;
    Handler handler;
    // An inherited "ignore" is kept for the signals a user can mean to ignore.
    bool keepsInheritedIgnore;
};

// The signals whose default action ends the process and that come from outside it, besides the
// real-time ones: the shell's, a user's, a timer's, a resource limit's, a power failure's.
constexpr int EndingSignals[] = {SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,  SIGALRM,
                                 SIGVTALRM, SIGPROF, SIGPOLL, SIGXCPU, SIGPWR,  SIGSTKFLT};

std::vector<Guarded> GuardedSignals(SignalGuard::Guarding guarding) {
    std::vector<Guarded> guarded;
    for (const int signalNumber : EndingSignals) {
        guarded.push_back({signalNumber, RecordDayEnd, true});
    }
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) {
        guarded.push_back({signalNumber, RecordDayEnd, true});
    }
    guarded.push_back({SIGPIPE, SIG_IGN, false});
    if (guarding == SignalGuard::Guarding::Study) {
        return guarded;
    }
    guarded.push_back({SIGTSTP, RecordSuspend, true});
    guarded.push_back({SIGCONT, RecordContinue, false});
    guarded.push_back({SIGXFSZ, SIG_IGN, false});
    return guarded;
}

struct sigaction ActionFor(Handler handler) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked write returns when a signal comes
    return action;
}

}  // namespace

SignalGuard::SignalGuard(Guarding guarding) {
    receivedSignal = 0;
    suspendRequested = 0;
    continued = 0;
    for (const Guarded& guarded : GuardedSignals(guarding)) {
        struct sigaction previous {};
        if (sigaction(guarded.signalNumber, nullptr, &previous) != 0) {
            continue;
        }
        if (guarded.keepsInheritedIgnore && previous.sa_handler == SIG_IGN) {
            continue;
        }
        const struct sigaction action = ActionFor(guarded.handler);
        if (sigaction(guarded.signalNumber, &action, nullptr) == 0) {
            replaced.push_back({guarded.signalNumber, previous});
        }
    }
}

SignalGuard::~SignalGuard() {
    for (const Replaced& signal : replaced) {
        sigaction(signal.signalNumber, &signal.previous, nullptr);
    }
}

int SignalGuard::ReceivedSignal() { return receivedSignal; }

bool SignalGuard::DayIsEnding() { return receivedSignal != 0; }

bool SignalGuard::SuspendIsRequested() { return suspendRequested != 0; }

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
    // A continue that has come already woke the process from a stop on its way here (a terminal
    // that stops output from the background, SIGSTOP): the user's `fg` has been given, and the
    // day goes on.
    if (continued == 0) {
        std::raise(SIGTSTP);
    }
    sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace elevator
