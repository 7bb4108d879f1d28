#include "population/ActorSpawner.h"

#include <algorithm>
#include <mutex>

#include "population/ActorRegistry.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "sim/DayObserver.h"
#include "sim/Simulation.h"

namespace elevator {

ActorSpawner& ActorSpawner::GetInstance() { return LazyInstance<ActorSpawner>::Get(); }

void ActorSpawner::ResetInstance() { LazyInstance<ActorSpawner>::Reset(); }

ActorSpawner::ActorSpawner()
    : scenario(Simulation::GetInstance().GetScenario()),
      employeeArrivals(static_cast<std::size_t>(scenario.rushMinutes), 0) {
    const auto& seed = Simulation::GetInstance().GetEnvironment().seed;
    if (seed) {
        engine.seed(*seed);
    } else {
        std::random_device rd;
        engine.seed(rd());
    }
    nextActorId = 1;
    {
        // The Poisson distribution calls lgamma, which writes the process-wide signgam, so the
        // spawners of days on other threads must not draw at the same time.
        static std::mutex lgammaUse;
        const std::lock_guard drawing(lgammaUse);
        std::poisson_distribution<int> pDist(scenario.rushMinuteMean);
        // One draw more than there are employees.
        for (std::int64_t draw = 0; draw <= scenario.employees; ++draw) {
            const int minute = pDist(engine);
            if (minute < scenario.rushMinutes) {
                ++employeeArrivals[static_cast<std::size_t>(minute)];
            }
        }
    }
    customerCountdown = scenario.customerInterval;
}

ActorSpawner::~ActorSpawner() = default;

void ActorSpawner::Update(float dt) {
    const SimTime t = Simulation::GetInstance().GetSimTime();
    if (t >= scenario.rushStart && nextRushMinute < employeeArrivals.size()) {
        // A minute in which no frame fell (a slow answer at the prompt, a stopped process)
        // still brings its employees, in the first frame after it.
        const std::size_t dueThrough =
            t < scenario.RushEnd()
                ? static_cast<std::size_t>((static_cast<std::int64_t>(t) -
                                            static_cast<std::int64_t>(scenario.rushStart)) /
                                           Scenario::SecondsPerMinute)
                : employeeArrivals.size() - 1;
        for (; nextRushMinute <= dueThrough; ++nextRushMinute) {
            SpawnEmployeesOf(nextRushMinute);
        }
    }
    if (t >= scenario.customerWindowStart && t < scenario.customerWindowEnd) {
        customerCountdown -= dt;
        if (customerCountdown <= 0.0F) {
            std::uniform_int_distribution<std::int64_t> dist(GroundFloorNumber,
                                                             scenario.TopFloor());
            SpawnCustomer(dist(engine));
            // Set, not increased: whatever the countdown went below zero is lost.
            customerCountdown = scenario.customerInterval;
        }
    }
}

std::int64_t ActorSpawner::QuietFrames(const FrameSchedule& coming, std::int64_t limit) {
    // The first minute still to come that has employees ends the quiet when it begins.
    for (std::size_t minute = nextRushMinute; minute < employeeArrivals.size(); ++minute) {
        if (employeeArrivals[minute] > 0) {
            const auto minuteStart =
                scenario.rushStart + static_cast<SimTime>(static_cast<std::int64_t>(minute) *
                                                          Scenario::SecondsPerMinute);
            limit = coming.FramesBefore(minuteStart, limit);
            break;
        }
    }
    const SimTime first = coming.TimeOf(1);
    if (first < scenario.customerWindowStart) {
        return coming.FramesBefore(scenario.customerWindowStart, limit);
    }
    if (first >= scenario.customerWindowEnd || limit <= 0) {
        return limit;
    }
    if (!countdownTable || countdownTable->Step() != coming.Step()) {
        countdownTable.emplace(scenario.customerInterval, coming.Step());
    }
    // The frame that takes the countdown to zero brings a customer.
    const std::int64_t beforeTheCustomer = countdownTable->StepsToZero(customerCountdown) - 1;
    return std::min(coming.FramesBefore(scenario.customerWindowEnd, limit), beforeTheCustomer);
}

void ActorSpawner::PassQuietFrames(const FrameSchedule& coming, std::int64_t frames) {
    const SimTime first = coming.TimeOf(1);
    if (first >= scenario.customerWindowStart && first < scenario.customerWindowEnd) {
        customerCountdown = countdownTable->After(customerCountdown, frames);
    }
}

void ActorSpawner::SpawnEmployeesOf(std::size_t minute) {
    while (employeeArrivals[minute] > 0) {
        // Only ids up to the number of employees are employees.
        if (nextActorId <= scenario.employees) {
            SpawnEmployee(scenario.TopFloor());
        }
        --employeeArrivals[minute];
    }
}

void ActorSpawner::SpawnCustomer(FloorNumber destination) {
    std::uniform_int_distribution<std::int64_t> dist(scenario.shortestVisit, scenario.longestVisit);
    const std::int64_t visitTime = dist(engine);
    auto customer = std::make_unique<Customer>(visitTime, nextActorId, destination);
    ActorRegistry::GetInstance().AddCustomer(customer.get());
    actors.push_back(std::move(customer));
    TellObserver(false, destination);
    ++nextActorId;
}

void ActorSpawner::SpawnEmployee(FloorNumber destination) {
    auto employee = std::make_unique<Employee>(nextActorId, destination);
    ActorRegistry::GetInstance().AddEmployee(employee.get());
    actors.push_back(std::move(employee));
    TellObserver(true, destination);
    ++nextActorId;
}

void ActorSpawner::TellObserver(bool employee, FloorNumber destination) const {
    const Simulation& simulation = Simulation::GetInstance();
    if (DayObserver* observer = simulation.GetEnvironment().observer) {
        observer->PersonEntered(nextActorId, employee, destination, simulation.GetSimTime());
    }
}

const std::vector<std::int32_t>& ActorSpawner::GetEmployeeArrivals() const {
    return employeeArrivals;
}

float ActorSpawner::GetCustomerCountdown() const { return customerCountdown; }

ActorId ActorSpawner::GetNextActorId() const { return nextActorId; }

}  // namespace elevator
