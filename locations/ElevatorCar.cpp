#include "locations/ElevatorCar.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "building/Building.h"
#include "common/CountdownTable.h"
#include "locations/Floor.h"
#include "population/Actor.h"
#include "sim/DayObserver.h"
#include "sim/Simulation.h"

namespace elevator {

namespace {

const char* StateWord(ElevatorState state) {
    switch (state) {
        case ElevatorState::Moving:
            return "Moving ";
        case ElevatorState::Loading:
            return "Loading ";
        case ElevatorState::Unloading:
            return "Unloading ";
        case ElevatorState::Idle:
            return "Idle ";
    }
    return "InvalidState ";
}

const char* DirectionWord(Direction direction) {
    return direction == Direction::Up ? "Up " : "Down ";
}

}  // namespace

ElevatorCar::ElevatorCar(std::int64_t carId) : id(carId) {
    const Scenario& scenario = Simulation::GetInstance().GetScenario();
    capacity = scenario.carCapacity;
    floorTravelTime = scenario.floorTravelTime;
    topFloor = scenario.TopFloor();
    travelTimer.Set(floorTravelTime);
    passengers.reserve(static_cast<std::size_t>(std::max<std::int64_t>(capacity, 0)));
    stops.reserve(static_cast<std::size_t>(std::max<FloorNumber>(topFloor, 0)));
}

FloorNumber ElevatorCar::GetCurrentFloor() const { return currentFloor; }

Direction ElevatorCar::GetDirection() const { return direction; }

ElevatorState ElevatorCar::GetState() const { return state; }

std::int64_t ElevatorCar::GetId() const { return id; }

const std::vector<Actor*>& ElevatorCar::GetPassengers() const { return passengers; }

const std::vector<FloorNumber>& ElevatorCar::GetStops() const { return stops; }

float ElevatorCar::GetTravelTimer() const { return travelTimer.Value(); }

float ElevatorCar::GetFloorTravelTime() const { return floorTravelTime; }

void ElevatorCar::AddPassenger(Actor* actor) {
    if (std::find(passengers.begin(), passengers.end(), actor) == passengers.end()) {
        passengers.push_back(actor);
    }
}

void ElevatorCar::AddDestination(FloorNumber floor) {
    // The stops stay ascending: the new one goes where it belongs.
    const auto at = std::lower_bound(stops.begin(), stops.end(), floor);
    if (at == stops.end() || *at != floor) {
        stops.insert(at, floor);
    }
}

void ElevatorCar::RemovePassenger(Actor* actor) {
    const auto found = std::find(passengers.begin(), passengers.end(), actor);
    if (found != passengers.end()) {
        passengers.erase(found);
    }
}

void ElevatorCar::Draw(std::ostream& out) const {
    out << "Elevator " << id << " State: " << StateWord(state)
        << "Direction: " << DirectionWord(direction) << "Passengers: " << passengers.size()
        << " Current Floor: " << currentFloor << std::endl;
}

void ElevatorCar::Update(float dt) {
    const ElevatorState stateBefore = state;
    const Direction directionBefore = direction;
    const FloorNumber floorBefore = currentFloor;
    const std::size_t stopsBefore = stops.size();
    UpdateState(dt);
    // What the dispatch reads of a car; a stop taken away may have to be given again.
    const bool listed = state != stateBefore || direction != directionBefore;
    if (listed || currentFloor != floorBefore || stops.size() < stopsBefore) {
        DispatchInputChanged(listed);
    }
}

void ElevatorCar::DispatchInputChanged(bool listed) {
    ++dispatchVersion;
    if (dispatchChanges != nullptr) {
        ++(listed ? dispatchChanges->carLists : dispatchChanges->carsOtherwise);
    }
}

void ElevatorCar::CountChangesIn(DispatchChanges& changes) { dispatchChanges = &changes; }

std::uint64_t ElevatorCar::DispatchVersion() const { return dispatchVersion; }

void ElevatorCar::UpdateState(float dt) {
    if (currentFloor == topFloor) {
        direction = Direction::Down;
    } else if (currentFloor == BottomFloor) {
        direction = Direction::Up;
    }
    switch (state) {
        case ElevatorState::Idle:
            UpdateIdle();
            break;
        case ElevatorState::Moving:
            UpdateMoving(dt);
            break;
        case ElevatorState::Unloading:
            UpdateUnloading();
            break;
        case ElevatorState::Loading:
            UpdateLoading();
            break;
    }
}

void ElevatorCar::UpdateIdle() {
    if (stops.empty()) {
        return;
    }
    // The lowest stop decides, not the nearest one.
    const FloorNumber lowestStop = stops.front();
    if (lowestStop < currentFloor) {
        direction = Direction::Down;
        state = ElevatorState::Moving;
    } else if (lowestStop > currentFloor) {
        direction = Direction::Up;
        state = ElevatorState::Moving;
    } else {
        state = ElevatorState::Loading;
    }
}

void ElevatorCar::UpdateMoving(float dt) {
    if (travelTimer.Value() > 0.0F) {
        travelTimer.Subtract(dt);
        return;
    }
    if (direction == Direction::Up) {
        if (currentFloor < topFloor) {
            ++currentFloor;
        }
    } else if (direction == Direction::Down) {
        if (currentFloor > BottomFloor) {
            --currentFloor;
        }
    }
    if (HasStop(currentFloor)) {
        state = ElevatorState::Unloading;
    }
    // Whatever the timer went below zero is dropped.
    travelTimer.Set(floorTravelTime);
}

void ElevatorCar::UpdateUnloading() {
    if (passengers.empty()) {
        stops.clear();
        state = ElevatorState::Idle;
        return;
    }
    if (!LetOneOut()) {
        state = ElevatorState::Loading;
    }
}

void ElevatorCar::SetOff() {
    state = ElevatorState::Moving;
    if (currentFloor == BottomFloor) {
        const Simulation& simulation = Simulation::GetInstance();
        if (DayObserver* observer = simulation.GetEnvironment().observer) {
            observer->CarLeftGroundFloor(id, passengers.size(), simulation.GetSimTime());
        }
    }
}

bool ElevatorCar::LetOneOut() {
    // Alighting removes the passenger from this list, so the scan ends with the first one.
    for (Actor* passenger : passengers) {
        if (passenger->GetDestination() == currentFloor) {
            passenger->Alight();
            return true;
        }
    }
    return false;
}

void ElevatorCar::UpdateLoading() {
    if (static_cast<std::int64_t>(passengers.size()) >= capacity) {
        SetOff();
        return;
    }
    Floor* floor = Building::GetInstance().GetFloor(currentFloor);
    if (floor == nullptr) {
        return;
    }
    const bool waitingUp = floor->HasUpCalls();
    const bool waitingDown = floor->HasDownCalls();
    const bool canBoard = direction == Direction::Up ? waitingUp : waitingDown;
    if (canBoard) {
        floor->BoardNextWaiting(this);
        return;
    }
    // Nobody here goes our way. Only this floor's stop is served; a stop elsewhere may be a
    // rider's destination and must stay.
    const auto here = std::find(stops.begin(), stops.end(), currentFloor);
    if (here != stops.end()) {
        stops.erase(here);
    }
    if (!passengers.empty()) {
        SetOff();
    } else if (direction == Direction::Up ? waitingDown : waitingUp) {
        // Turn to serve the other queue rather than go idle and be sent back here facing
        // the same way, for ever.
        direction = direction == Direction::Up ? Direction::Down : Direction::Up;
    } else {
        state = ElevatorState::Idle;
    }
}

bool ElevatorCar::TurnsAtItsEnd() const {
    return (currentFloor == topFloor && direction != Direction::Down) ||
           (currentFloor == BottomFloor && direction != Direction::Up);
}

std::int64_t ElevatorCar::QuietFrames(const CountdownTable& travel) const {
    if (TurnsAtItsEnd()) {
        return 0;
    }
    switch (state) {
        case ElevatorState::Idle:
            return stops.empty() ? std::numeric_limits<std::int64_t>::max() : 0;
        case ElevatorState::Moving:
            return travel.StepsToZero(travelTimer);
        default:
            return 0;
    }
}

std::int64_t ElevatorCar::TransferFrames(const Floor* here) const {
    if (TurnsAtItsEnd() || here == nullptr) {
        return 0;
    }
    switch (state) {
        case ElevatorState::Loading: {
            // One boards each frame while there is room and someone waits to go our way.
            const auto room = capacity - static_cast<std::int64_t>(passengers.size());
            const auto& queue =
                direction == Direction::Up ? here->GetUpQueue() : here->GetDownQueue();
            return std::max<std::int64_t>(0,
                                          std::min(room, static_cast<std::int64_t>(queue.size())));
        }
        case ElevatorState::Unloading:
            // One steps out each frame while a rider is bound for this floor.
            return std::count_if(passengers.begin(), passengers.end(), [this](const Actor* rider) {
                return rider->GetDestination() == currentFloor;
            });
        default:
            return 0;
    }
}

void ElevatorCar::TransferOne() {
    if (state == ElevatorState::Loading) {
        if (Floor* floor = Building::GetInstance().GetFloor(currentFloor)) {
            floor->BoardNextWaiting(this);
        }
    } else if (state == ElevatorState::Unloading) {
        LetOneOut();
    }
}

void ElevatorCar::PassQuietFrames(std::int64_t frames, const CountdownTable& travel) {
    if (state == ElevatorState::Moving) {
        travel.Pass(travelTimer, frames);
    }
}

bool ElevatorCar::HasStop(FloorNumber floor) const {
    return std::find(stops.begin(), stops.end(), floor) != stops.end();
}

}  // namespace elevator
