/*
 * Moves an actor between floors and cars and fills in its trip record on the way: the request when
 * it is created or calls, the boarding time in BoardCar, the arrival in Alight, which then hands
 * the record on. Each transition first asks the current location whether it is the right kind, a
 * floor or a car, and otherwise returns with nothing changed.
 */
#include "population/Actor.h"

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "population/ActorRegistry.h"
#include "sim/DayNow.h"
#include "sim/DayObserver.h"
#include "sim/ElevatorOutput.h"

namespace elevator {

namespace {

SimTime Now() { return DayNow::Time(); }

}  // namespace

Actor::Actor(ActorId actorId, FloorNumber destinationFloor)
    : Actor(actorId, destinationFloor, Now()) {}

// The derived part does not exist yet when AddActor gets `this`, so the floor must not call Update
// from there. Without a ground floor the location stays null, and the transitions then do nothing.
Actor::Actor(ActorId actorId, FloorNumber destinationFloor, SimTime entered)
    : destination(destinationFloor), id(actorId) {
    Floor* groundFloor = Building::GetInstance().GetFloor(GroundFloorNumber);
    if (groundFloor != nullptr) {
        groundFloor->AddActor(this);
    }
    location = groundFloor;
    trip.requestTime = entered;
    trip.originFloor = GroundFloorNumber;
}

Actor::Actor(ActorId actorId, FloorNumber originFloor, FloorNumber destinationFloor,
             SimTime requestTime)
    : leavesOnArrival(true), destination(destinationFloor), id(actorId) {
    Floor* origin = Building::GetInstance().GetFloor(originFloor);
    if (origin != nullptr) {
        origin->AddActor(this);
    }
    location = origin;
    trip.requestTime = requestTime;
    trip.originFloor = originFloor;
}

ActorId Actor::GetId() const { return id; }

FloorNumber Actor::GetDestination() const { return destination; }

Location* Actor::GetLocation() const { return location; }

const TripRecord& Actor::GetTrip() const { return trip; }

void Actor::SetDestination(FloorNumber destinationFloor) { destination = destinationFloor; }

void Actor::CallElevator() {
    const auto* standingOn = location != nullptr ? location->AsFloor() : nullptr;
    if (standingOn == nullptr) {
        return;
    }
    // `standingOn` points to const, so the floor to be changed is looked up by its number.
    Floor* floor = Building::GetInstance().GetFloor(standingOn->GetNumber());
    if (floor == nullptr) {
        return;
    }
    floor->AddActor(this);
    location = floor;
    trip.originFloor = floor->GetNumber();
    // The boarding and arrival of an earlier ride stay in the record until the next BoardCar and
    // Alight overwrite them.
    trip.requestTime = Now();
}

// `car` must not be null. The location changes last, because `waitingOn` is needed to find the
// queue to leave.
void Actor::BoardCar(ElevatorCar* car) {
    const auto* waitingOn = location != nullptr ? location->AsFloor() : nullptr;
    if (waitingOn == nullptr) {
        return;
    }
    if (Floor* floor = Building::GetInstance().GetFloor(waitingOn->GetNumber())) {
        floor->RemoveActor(this);
    }
    car->AddPassenger(this);
    car->AddDestination(destination);
    location = car;
    trip.boardTime = Now();
}

void Actor::Alight() {
    auto* car = location != nullptr ? location->AsCar() : nullptr;
    if (car == nullptr) {
        return;
    }
    car->RemovePassenger(this);
    location = Building::GetInstance().GetFloor(car->GetCurrentFloor());
    trip.arrivalTime = Now();
    trip.arrivalFloor = car->GetCurrentFloor();
    // Handed in only once the arrival time and floor are set, so the output and the observer get a
    // complete record.
    ElevatorOutput::GetInstance().AddTripRecord(trip);
    if (DayObserver* observer = DayNow::Observer()) {
        observer->TripEnded(id, trip);
    }
    if (leavesOnArrival) {
        // With no location, a later call, boarding or alighting does nothing. The registry only
        // forgets its pointer; the actor is not deleted here.
        location = nullptr;
        ActorRegistry::GetInstance().RemovePassenger(id);
    }
}

}  // namespace elevator
