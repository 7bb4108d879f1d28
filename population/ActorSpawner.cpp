#include "population/ActorSpawner.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <new>
#include <numeric>
#include <random>
#include <utility>

#include "population/ActorRegistry.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "population/Passenger.h"
#include "sim/DayNow.h"
#include "sim/DayObserver.h"
#include "sim/Environment.h"

namespace elevator {

ActorSpawner& ActorSpawner::GetInstance() { return LazyInstance<ActorSpawner>::Get(); }

void ActorSpawner::ResetInstance() { LazyInstance<ActorSpawner>::Reset(); }

template <typename Schedule>
void ActorSpawner::TakeSchedule(Schedule&& schedule) {
    // Each member is moved from a schedule passed as a temporary, copied from one that is not.
    employeeArrivals = std::forward<Schedule>(schedule).employeesPerMinute;
    appearances = std::forward<Schedule>(schedule).appearances;
    engine.emplace(std::forward<Schedule>(schedule).engine);
}

ActorSpawner::ActorSpawner()
    : scenario(DayNow::GetScenario()),
      employeeFloors(scenario.population),
      people(PeopleExpected(scenario) *
             std::max({sizeof(Employee), sizeof(Customer), sizeof(Passenger)})) {
    const Environment& environment = DayNow::GetEnvironment();
    // A schedule given is copied from where it is (a study shares it between days); one drawn
    // here is taken over.
    if (environment.arrivals != nullptr) {
        TakeSchedule(*environment.arrivals);
    } else {
        TakeSchedule(DrawSchedule(environment.seed));
    }
    rushEnd = scenario.rushStart +
              static_cast<SimTime>(static_cast<std::int64_t>(employeeArrivals.size()) *
                                   Scenario::SecondsPerMinute);
    nextActorId = 1;
    customerCountdown.Set(scenario.customerInterval);
    const std::size_t coming = scenario.period ? appearances.size() : PeopleExpected(scenario);
    actors.reserve(coming);
    ActorRegistry::GetInstance().Reserve(coming);
}

ActorSpawner::~ActorSpawner() {
    // Their storage goes with the arena, at once.
    for (Actor* actor : actors) {
        actor->~Actor();
    }
}

ArrivalSchedule ActorSpawner::DrawSchedule(const std::optional<std::uint32_t>& seed) const {
    if (seed) {
        return ArrivalSchedule::Draw(scenario, *seed);
    }
    std::random_device rd;
    return ArrivalSchedule::Draw(scenario, rd());
}

std::size_t ActorSpawner::PeopleExpected(const Scenario& scenario) {
    if (scenario.period) {
        return static_cast<std::size_t>(scenario.period->ExpectedPassengers(
                   std::max<std::int64_t>(scenario.employees, 0))) +
               1;
    }
    const auto customers = static_cast<std::size_t>(
        (scenario.customerWindowEnd - scenario.customerWindowStart) / scenario.customerInterval);
    return static_cast<std::size_t>(std::max<std::int64_t>(scenario.employees, 0)) + customers + 1;
}

void ActorSpawner::Update(float dt) {
    // A frame that brings nobody: employees' minutes that it starts are empty, and they are
    // passed over by the next frame that brings somebody.
    if (quietFrames > 0 && dt == quietStep) {
        --quietFrames;
        if (quietAmongCustomers) {
            customerCountdown.Subtract(dt);
        }
        return;
    }
    UpdateFully(dt);
}

void ActorSpawner::UpdateFully(float dt) {
    quietFrames = Unknown;
    const SimTime t = DayNow::Time();
    SpawnAppearancesDue(t);
    if (scenario.period) {
        return;
    }
    if (t >= scenario.rushStart && nextRushMinute < employeeArrivals.size()) {
        // A minute in which no frame fell (a slow answer at the prompt, a stopped process)
        // still brings its employees, in the first frame after it.
        const std::size_t dueThrough =
            t < rushEnd ? static_cast<std::size_t>((static_cast<std::int64_t>(t) -
                                                    static_cast<std::int64_t>(scenario.rushStart)) /
                                                   Scenario::SecondsPerMinute)
                        : employeeArrivals.size() - 1;
        for (; nextRushMinute <= dueThrough; ++nextRushMinute) {
            SpawnEmployeesOf(nextRushMinute);
        }
    }
    if (t >= scenario.customerWindowStart && t < scenario.customerWindowEnd) {
        customerCountdown.Subtract(dt);
        if (customerCountdown.Value() <= 0.0F) {
            std::uniform_int_distribution<std::int64_t> dist(GroundFloorNumber,
                                                             scenario.TopFloor());
            SpawnCustomer(dist(*engine));
            // Set, not increased: whatever the countdown went below zero is lost.
            customerCountdown.Set(scenario.customerInterval);
        }
    }
}

std::int64_t ActorSpawner::QuietFrames(const FrameSchedule& coming, std::int64_t limit) {
    if (quietFrames == Unknown || quietStep != coming.Step()) {
        quietStep = coming.Step();
        quietFrames = scenario.period ? FramesBeforePassenger(coming) : QuietFramesOfTheDay(coming);
    }
    return std::min(limit, quietFrames);
}

std::int64_t ActorSpawner::FramesBeforePassenger(const FrameSchedule& coming) {
    // A period brings nobody before its next passenger's time.
    const std::optional<SimTime> next = NextArrivalTime();
    return next ? coming.FramesBefore(*next, std::numeric_limits<std::int64_t>::max())
                : std::numeric_limits<std::int64_t>::max();
}

std::int64_t ActorSpawner::QuietFramesOfTheDay(const FrameSchedule& coming) {
    // The frames before the next arrival are counted again only once they are over.
    const std::optional<std::int64_t> passed =
        countedFrom ? countedFrom->FramesUntil(coming) : std::nullopt;
    std::int64_t beforeArrival = 0;
    if (passed && *passed < framesBeforeArrival) {
        beforeArrival = framesBeforeArrival - *passed;
    } else {
        const SimTime first = coming.TimeOf(1);
        quietAmongCustomers =
            first >= scenario.customerWindowStart && first < scenario.customerWindowEnd;
        framesBeforeArrival = FindFramesBeforeArrival(coming, quietAmongCustomers);
        beforeArrival = framesBeforeArrival;
        countedFrom = coming;
    }
    // The frame that takes the customers' countdown to zero brings a customer.
    return quietAmongCustomers && beforeArrival > 0
               ? std::min(beforeArrival,
                          CountdownTableFor(quietStep).StepsToZero(customerCountdown) - 1)
               : beforeArrival;
}

std::int64_t ActorSpawner::FindFramesBeforeArrival(const FrameSchedule& coming,
                                                   bool amongCustomers) {
    const bool beforeCustomers = coming.TimeOf(1) < scenario.customerWindowStart;
    // The first minute still to come that has employees ends the quiet when it begins (the next
    // employee of a steady rush, when that one comes), and so does the start or the end of the
    // customers' window.
    std::optional<SimTime> until = NextArrivalTime();
    if (beforeCustomers || amongCustomers) {
        const SimTime boundary =
            beforeCustomers ? scenario.customerWindowStart : scenario.customerWindowEnd;
        until = until ? std::min(*until, boundary) : boundary;
    }
    std::int64_t frames = std::numeric_limits<std::int64_t>::max();
    if (until) {
        frames = coming.FramesBefore(*until, frames);
    }
    return frames;
}

void ActorSpawner::FindCountdownTable(float step) {
    // Every day of a study makes the same table, at a cost near that of the day's customers,
    // so the thread keeps the last one from day to day.
    thread_local std::optional<CountdownTable> kept;
    if (!kept || kept->Step() != step || kept->Start() != scenario.customerInterval) {
        kept.emplace(scenario.customerInterval, step);
    }
    countdownTable = &*kept;
}

std::optional<SimTime> ActorSpawner::NextArrivalTime() {
    if (!appearances.empty()) {
        return nextAppearance < appearances.size() ? std::optional(appearances[nextAppearance].time)
                                                   : std::nullopt;
    }
    if (busyMinuteFrom != nextRushMinute) {
        busyMinuteFrom = nextRushMinute;
        busyMinute = nextRushMinute;
        while (busyMinute < employeeArrivals.size() && employeeArrivals[busyMinute] == 0) {
            ++busyMinute;
        }
    }
    if (busyMinute >= employeeArrivals.size()) {
        return std::nullopt;
    }
    return scenario.rushStart +
           static_cast<SimTime>(static_cast<std::int64_t>(busyMinute) * Scenario::SecondsPerMinute);
}

void ActorSpawner::PassCustomerCountdown(std::int64_t frames) {
    // The frames QuietFrames counted are of the step it kept.
    CountdownTableFor(quietStep).Pass(customerCountdown, frames);
}

void ActorSpawner::SpawnEmployeesOf(std::size_t minute) {
    while (employeeArrivals[minute] > 0) {
        // No more than the number of employees come. (In the program's rush every employee
        // comes before the first customer, so they have the ids up to that number.)
        if (employeesCome < scenario.employees) {
            SpawnEmployee(EmployeeDestination());
            ++employeesCome;
        }
        --employeeArrivals[minute];
    }
}

void ActorSpawner::SpawnAppearancesDue(SimTime time) {
    // Each comes in the first frame at or after their time and calls a car from that time.
    latestAppearances = nextAppearance;
    for (; nextAppearance < appearances.size() && appearances[nextAppearance].time <= time;
         ++nextAppearance) {
        const ArrivalSchedule::Appearance& appearance = appearances[nextAppearance];
        if (scenario.period) {
            SpawnPassenger(appearance);
        } else {
            SpawnEmployee(EmployeeDestination(), appearance.time);
        }
    }
}

std::span<const ArrivalSchedule::Appearance> ActorSpawner::LatestAppearances() const {
    return std::span(appearances).subspan(latestAppearances, nextAppearance - latestAppearances);
}

bool ActorSpawner::AllCome() const {
    return scenario.period && nextAppearance == appearances.size();
}

void ActorSpawner::SpawnPassenger(const ArrivalSchedule::Appearance& appearance) {
    quietFrames = Unknown;
    auto* passenger = new (people.allocate(sizeof(Passenger), alignof(Passenger)))
        Passenger(nextActorId, appearance.origin, appearance.destination, appearance.time);
    actors.push_back(passenger);
    ActorRegistry::GetInstance().AddPassenger(passenger);
    if (DayObserver* observer = DayNow::Observer()) {
        observer->PassengerAppeared(nextActorId, appearance.origin, appearance.destination,
                                    appearance.time);
    }
    ++nextActorId;
}

FloorNumber ActorSpawner::EmployeeDestination() {
    // One of the building's people at random: floor i with the share of them who work there.
    return scenario.population.empty() ? scenario.TopFloor() : employeeFloors.Draw(*engine);
}

void ActorSpawner::SpawnCustomer(FloorNumber destination) {
    quietFrames = Unknown;
    std::uniform_int_distribution<std::int64_t> dist(scenario.shortestVisit, scenario.longestVisit);
    const std::int64_t visitTime = dist(*engine);
    auto* customer = new (people.allocate(sizeof(Customer), alignof(Customer)))
        Customer(visitTime, nextActorId, destination);
    actors.push_back(customer);
    ActorRegistry::GetInstance().AddCustomer(customer);
    TellObserver(false, destination);
    ++nextActorId;
}

void ActorSpawner::SpawnEmployee(FloorNumber destination) {
    SpawnEmployee(destination, DayNow::Time());
}

void ActorSpawner::SpawnEmployee(FloorNumber destination, SimTime entered) {
    quietFrames = Unknown;
    countedFrom.reset();
    auto* employee = new (people.allocate(sizeof(Employee), alignof(Employee)))
        Employee(nextActorId, destination, entered);
    actors.push_back(employee);
    ActorRegistry::GetInstance().AddEmployee(employee);
    TellObserver(true, destination, entered);
    ++nextActorId;
}

void ActorSpawner::TellObserver(bool employee, FloorNumber destination,
                                std::optional<SimTime> entered) const {
    if (DayObserver* observer = DayNow::Observer()) {
        observer->PersonEntered(nextActorId, employee, destination,
                                entered.value_or(DayNow::Time()));
    }
}

const std::vector<std::int32_t>& ActorSpawner::GetEmployeeArrivals() const {
    return employeeArrivals;
}

float ActorSpawner::GetCustomerCountdown() const { return customerCountdown.Value(); }

ActorId ActorSpawner::GetNextActorId() const { return nextActorId; }

}  // namespace elevator
