#include "population/ActorSpawner.h"

#include <algorithm>
#include <mutex>

#include "population/ActorRegistry.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "sim/Simulation.h"

namespace elevator {

ActorSpawner& ActorSpawner::GetInstance() { return LazyInstance<ActorSpawner>::Get(); }

void ActorSpawner::ResetInstance() { LazyInstance<ActorSpawner>::Reset(); }

ActorSpawner::ActorSpawner() {
    const Environment& environment = Simulation::GetInstance().GetEnvironment();
    const auto& seed = environment.seed;
    if (seed) {
        engine.seed(*seed);
    } else {
        std::random_device rd;
        engine.seed(rd());
    }
    nextActorId = 1;
    employeeIdLimit = environment.employees;
    {
        // The Poisson distribution calls lgamma, which writes the process-wide signgam, so the
        // spawners of days on other threads must not draw at the same time.
        static std::mutex lgammaUse;
        const std::lock_guard drawing(lgammaUse);
        std::poisson_distribution<int> pDist(ArrivalMinuteMean);
        for (std::int64_t draw = 0; draw <= employeeIdLimit; ++draw) {
            const int minute = pDist(engine);
            if (minute < static_cast<int>(Slots)) {
                ++employeeArrivals[static_cast<std::size_t>(minute)];
            }
        }
    }
    customerCountdown = CustomerInterval;
}

ActorSpawner::~ActorSpawner() = default;

void ActorSpawner::Update(float dt) {
    const SimTime t = Simulation::GetInstance().GetSimTime();
    if (t >= RushStart) {
        // A minute in which no frame fell (a slow answer at the prompt, a stopped process)
        // still brings its employees, in the first frame after it.
        const std::size_t dueThrough =
            t < RushEnd ? static_cast<std::size_t>((static_cast<std::int64_t>(t) -
                                                    static_cast<std::int64_t>(RushStart)) /
                                                   SecondsPerSlot)
                        : Slots - 1;
        for (; nextRushMinute <= dueThrough; ++nextRushMinute) {
            SpawnEmployeesOf(nextRushMinute);
        }
    }
    if (t >= CustomerWindowStart && t < CustomerWindowEnd) {
        customerCountdown -= dt;
        if (customerCountdown <= 0.0F) {
            std::uniform_int_distribution<std::int64_t> dist(LowestDestination, HighestDestination);
            SpawnCustomer(dist(engine));
            // Set, not increased: whatever the countdown went below zero is lost.
            customerCountdown = CustomerInterval;
        }
    }
}

std::int64_t ActorSpawner::QuietFrames(const FrameSchedule& coming, std::int64_t limit) {
    // The first minute still to come that has employees ends the quiet when it begins.
    for (std::size_t minute = nextRushMinute; minute < Slots; ++minute) {
        if (employeeArrivals[minute] > 0) {
            const auto minuteStart =
                RushStart +
                static_cast<SimTime>(static_cast<std::int64_t>(minute) * SecondsPerSlot);
            limit = coming.FramesBefore(minuteStart, limit);
            break;
        }
    }
    const SimTime first = coming.TimeOf(1);
    if (first < CustomerWindowStart) {
        return coming.FramesBefore(CustomerWindowStart, limit);
    }
    if (first >= CustomerWindowEnd || limit <= 0) {
        return limit;
    }
    if (!countdownTable || countdownTable->Step() != coming.Step()) {
        countdownTable.emplace(CustomerInterval, coming.Step());
    }
    // The frame that takes the countdown to zero brings a customer.
    const std::int64_t beforeTheCustomer = countdownTable->StepsToZero(customerCountdown) - 1;
    return std::min(coming.FramesBefore(CustomerWindowEnd, limit), beforeTheCustomer);
}

void ActorSpawner::PassQuietFrames(const FrameSchedule& coming, std::int64_t frames) {
    const SimTime first = coming.TimeOf(1);
    if (first >= CustomerWindowStart && first < CustomerWindowEnd) {
        customerCountdown = countdownTable->After(customerCountdown, frames);
    }
}

void ActorSpawner::SpawnEmployeesOf(std::size_t minute) {
    while (employeeArrivals[minute] > 0) {
        if (nextActorId <= employeeIdLimit) {
            SpawnEmployee(EmployeeDestination);
        }
        --employeeArrivals[minute];
    }
}

void ActorSpawner::SpawnCustomer(FloorNumber destination) {
    std::uniform_int_distribution<std::int64_t> dist(ShortestVisit, LongestVisit);
    const std::int64_t visitTime = dist(engine);
    auto customer = std::make_unique<Customer>(visitTime, nextActorId, destination);
    ActorRegistry::GetInstance().AddCustomer(customer.get());
    actors.push_back(std::move(customer));
    ++nextActorId;
}

void ActorSpawner::SpawnEmployee(FloorNumber destination) {
    auto employee = std::make_unique<Employee>(nextActorId, destination);
    ActorRegistry::GetInstance().AddEmployee(employee.get());
    actors.push_back(std::move(employee));
    ++nextActorId;
}

const std::array<std::int32_t, ActorSpawner::Slots>& ActorSpawner::GetEmployeeArrivals() const {
    return employeeArrivals;
}

float ActorSpawner::GetCustomerCountdown() const { return customerCountdown; }

ActorId ActorSpawner::GetNextActorId() const { return nextActorId; }

}  // namespace elevator
