#include "platform/TerminalMode.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>

namespace elevator {

namespace {

bool SameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

// Whether another process group has the terminal in the foreground: the shell took it back
// before the day handed it over.
bool HeldByAnotherGroup(int descriptor) {
    const pid_t foreground = ::tcgetpgrp(descriptor);
    return foreground > 0 && foreground != ::getpgrp();
}

// Runs `change` with SIGTTOU blocked: a process outside the terminal's foreground group may
// then change it, where it would otherwise be stopped for trying.
template <typename Change>
void WithoutStopsForTheTerminal(Change change) {
    sigset_t terminalStops;
    sigemptyset(&terminalStops);
    sigaddset(&terminalStops, SIGTTOU);
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &terminalStops, &previous);
    change();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

TerminalMode::TerminalMode(int fileDescriptor) : descriptor(fileDescriptor) {
    isTerminal =
        descriptor >= 0 && ::isatty(descriptor) == 1 && ::tcgetattr(descriptor, &original) == 0;
    Acquire();
}

TerminalMode::~TerminalMode() { Release(); }

void TerminalMode::Release() {
    if (!isTerminal) {
        return;
    }
    // A wrapper script in the same job stops at once on Ctrl-Z and its shell takes the terminal
    // back while the day finishes its frame, so the terminal may be handed back from the
    // background. Settings that the shell has put on it since are its own and stay.
    WithoutStopsForTheTerminal([this] {
        termios current{};
        if (HeldByAnotherGroup(descriptor) &&
            (::tcgetattr(descriptor, &current) != 0 || !SameSettings(current, taken))) {
            return;
        }
        ::tcflush(descriptor, TCIFLUSH);
        // At once rather than after the output drains: a stalled terminal must not hold the end.
        ::tcsetattr(descriptor, TCSANOW, &original);
    });
}

void TerminalMode::Acquire() {
    if (!isTerminal) {
        return;
    }
    termios quiet = original;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    quiet.c_cc[VMIN] = 1;
    quiet.c_cc[VTIME] = 0;
    ::tcsetattr(descriptor, TCSANOW, &quiet);
    // As the terminal keeps them, to tell later whether anyone has changed them since.
    ::tcgetattr(descriptor, &taken);
}

}  // namespace elevator
