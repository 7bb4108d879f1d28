#include <gtest/gtest.h>

#include <csignal>

#include "platform/SignalGuard.h"

namespace elevator {
namespace {

struct sigaction CurrentAction(int signalNumber) {
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return current;
}

// The other side of ending the day on every signal that would end the process: a fault's signal
// must still end it at once, with whatever action it had (the default, or a sanitizer's), and a
// signal ignored when the program started (nohup, `trap ''`) stays ignored.
TEST(SignalGuardTest, LeavesFaultsAndInheritedIgnoresAsTheyWere) {
    const struct {
        int signalNumber;
        bool ignoredAtStart;
    } cases[] = {
        {SIGSEGV, false}, {SIGBUS, false},  {SIGFPE, false},  {SIGILL, false},
        {SIGABRT, false}, {SIGTRAP, false}, {SIGSYS, false},  {SIGHUP, true},
        {SIGUSR1, true},  {SIGALRM, true},  {SIGRTMAX, true},
    };
    for (const auto& c : cases) {
        const struct sigaction before = CurrentAction(c.signalNumber);
        if (c.ignoredAtStart) {
            std::signal(c.signalNumber, SIG_IGN);
        }
        const auto startedWith = CurrentAction(c.signalNumber).sa_handler;
        {
            const SignalGuard guard;
            EXPECT_EQ(CurrentAction(c.signalNumber).sa_handler, startedWith) << c.signalNumber;
        }
        sigaction(c.signalNumber, &before, nullptr);
    }
}

}  // namespace
}  // namespace elevator
