// elevator-sim: one working day of the building's elevators, against the real clock.

#include <exception>
#include <filesystem>
#include <iostream>

#include "sim/Simulation.h"
#include "sim/SteadyClock.h"

int main() {
    std::ios::sync_with_stdio(false);
    elevator::SteadyClock clock;
    elevator::Environment environment;
    environment.clock = &clock;
    environment.input = &std::cin;
    environment.console = &std::cout;
    environment.errors = &std::cerr;
    environment.outputFolder = std::filesystem::path();
    environment.handleSignals = true;
    try {
        elevator::Simulation& simulation = elevator::Simulation::GetInstance();
        simulation.Configure(environment);
        return simulation.Run();
    } catch (const std::exception& error) {
        std::cerr << "elevator-sim: " << error.what() << std::endl;
        return 1;
    }
}
