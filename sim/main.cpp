// elevator-sim: one working day of the building's elevators, against the real clock.

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/ConsoleBuffer.h"
#include "platform/SignalGuard.h"
#include "platform/SteadyClock.h"
#include "sim/Simulation.h"

int main() {
    elevator::SteadyClock clock;
    // A console write blocked on a stalled reader gives up once a signal is ending the day.
    elevator::ConsoleBuffer consoleBuffer(STDOUT_FILENO, elevator::SignalGuard::DayIsEnding);
    std::ostream console(&consoleBuffer);
    elevator::Environment environment;
    environment.clock = &clock;
    environment.input = &std::cin;
    environment.console = &console;
    environment.errors = &std::cerr;
    environment.outputFolder = std::filesystem::path();
    environment.handleSignals = true;
    environment.inputTerminal = STDIN_FILENO;
    try {
        elevator::Simulation& simulation = elevator::Simulation::GetInstance();
        simulation.Configure(environment);
        return simulation.Run();
    } catch (const std::exception& error) {
        std::cerr << "elevator-sim: " << error.what() << std::endl;
        return 1;
    }
}
