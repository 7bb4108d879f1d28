#include "platform/TerminalMode.h"

#include <unistd.h>

namespace elevator {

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
    ::tcflush(descriptor, TCIFLUSH);
    // At once rather than after the output drains: a stalled terminal must not hold the end.
    ::tcsetattr(descriptor, TCSANOW, &original);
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
}

}  // namespace elevator
