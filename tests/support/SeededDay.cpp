/*
 * Runs one day on the shared Simulation instance with a virtual clock, scripted input and
 * discarded output, resetting the day before and after.
 */
#include "support/SeededDay.h"

#include <sstream>
#include <string>

#include "sim/Environment.h"
#include "sim/Simulation.h"
#include "sim/VirtualClock.h"
#include "support/DiscardingBuffer.h"

namespace elevator {

int RunSeededDay(const TempFolder& folder, std::int64_t cars, std::uint32_t seed,
                 std::int64_t frameCost) {
    VirtualClock clock(VirtualClock::NanosecondsPerSecond, frameCost);
    // The car count arrives as a typed line: 6 cars are "6" and a line end.
    std::istringstream input(std::to_string(cars) + "\n");
    DiscardingBuffer discarding;
    std::ostream discarded(&discarding);
    Environment environment;
    environment.clock = &clock;
    environment.input = &input;
    environment.console = &discarded;
    environment.outputFolder = folder.Path();
    environment.seed = seed;
    Simulation::ResetDay();
    Simulation::GetInstance().Configure(environment);
    const int status = Simulation::GetInstance().Run();
    Simulation::ResetDay();
    // The configured environment points to this function's clock and streams, so a default one
    // replaces it before they are destroyed.
    Simulation::GetInstance().Configure(Environment{});
    return status;
}

}  // namespace elevator
