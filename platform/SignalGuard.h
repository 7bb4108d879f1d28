#pragma once

#include <csignal>
#include <vector>

namespace elevator {

// While it lives, the signals that end a day from outside the process only record that they
// arrived, so the frame loop can end the day cleanly: on the console every signal whose default
// action would end the process (the shell's SIGINT, SIGTERM, SIGHUP and SIGQUIT, a user's
// SIGUSR1, a timer's, a resource limit's, the real-time signals...), but those of a fault in the
// process itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), which are left to
// end it. SIGTSTP and SIGCONT are recorded too, so the loop can hand the terminal back before
// the process stops and take it again when it goes on. SIGPIPE and SIGXFSZ are ignored, so a
// closed console or an over-limit file makes a write fail instead of killing the process. No
// handler restarts an interrupted call, so a write blocked on a stalled reader returns when a
// signal comes. A signal that was ignored when the guard was made (nohup, a shell's `trap ''`)
// stays ignored. The previous actions come back when the guard is destroyed.
class SignalGuard {
  public:
    enum class Guarding {
        // Everything above: a day on the console.
        ConsoleDay,
        // The signals that end the process and SIGPIPE, without the suspend and continue: a
        // study, which stops between days on them and so removes its unfinished files.
        Study,
    };

    explicit SignalGuard(Guarding guarding = Guarding::ConsoleDay);
    ~SignalGuard();
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // The last of the day-ending signals received since the guard was made, or 0.
    static int ReceivedSignal();

    // Whether one of them has been received: the day is ending. Both may be asked from any
    // thread.
    static bool DayIsEnding();

    // Whether SIGTSTP has arrived and not been taken yet: the day is about to be suspended.
    static bool SuspendIsRequested();

    // Whether SIGTSTP, or SIGCONT, arrived since the last call; each call clears its own flag.
    static bool TakeSuspendRequest();
    static bool TakeContinued();

    // Stops the process as SIGTSTP does by default; returns once it is continued, or at once
    // when it has been continued since the request (stopped on its way here, then woken by `fg`).
    void SuspendProcess();

  private:
    struct Replaced {
        int signalNumber;
        struct sigaction previous;
    };
    std::vector<Replaced> replaced;
};

}  // namespace elevator
