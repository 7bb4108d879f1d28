#pragma once

#include <csignal>
#include <ostream>
#include <vector>

namespace elevator {

struct EndingSignal {
    int number;
    const char* name;
};

inline void PrintTo(const EndingSignal& signal, std::ostream* out) { *out << signal.name; }

// Every signal whose default action would end the process, but those of a fault in it: the
// programs end cleanly on each of them.
inline std::vector<EndingSignal> EndingSignals() {
    return {{SIGINT, "Int"},       {SIGTERM, "Term"},   {SIGHUP, "Hup"},    {SIGQUIT, "Quit"},
            {SIGUSR1, "Usr1"},     {SIGUSR2, "Usr2"},   {SIGALRM, "Alrm"},  {SIGVTALRM, "Vtalrm"},
            {SIGPROF, "Prof"},     {SIGPOLL, "Poll"},   {SIGXCPU, "Xcpu"},  {SIGPWR, "Pwr"},
            {SIGSTKFLT, "Stkflt"}, {SIGRTMIN, "Rtmin"}, {SIGRTMAX, "Rtmax"}};
}

}  // namespace elevator
