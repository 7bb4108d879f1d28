#pragma once

#include <cstdint>

#include "common/SimTypes.h"
#include "common/TripRecord.h"

namespace elevator {

class ElevatorCar;
class Location;

// A person in the building. It waits on a floor (queued), rides a car, or stands on a floor;
// the transitions below move it between them and keep the record of its ride. Each transition
// called in the wrong situation changes nothing.
class Actor {
  public:
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

    ActorId GetId() const;
    FloorNumber GetDestination() const;
    Location* GetLocation() const;
    const TripRecord& GetTrip() const;

    // From a floor: queue there for the destination and start a new request.
    void CallElevator();

    // From a floor's queue into `car`, whose stops gain the destination.
    void BoardCar(ElevatorCar* car);

    // From a car onto its current floor, handing in the finished trip record; one who leaves
    // when it arrives is then nowhere, and out of the registry.
    void Alight();

    virtual void Update(float dt) = 0;

  protected:
    // Places the new actor on the ground floor, queued unless it is bound for it, and records
    // the request of its first ride: now, from floor 1.
    Actor(ActorId actorId, FloorNumber destinationFloor);
    // The same for one who came in at `entered`, at or before now: its request is of then.
    Actor(ActorId actorId, FloorNumber destinationFloor, SimTime entered);

    // Places the new actor on `originFloor`, queued unless it is bound for it, and records the
    // request of its ride: at `requestTime`, from there. It leaves the building when it arrives.
    Actor(ActorId actorId, FloorNumber originFloor, FloorNumber destinationFloor,
          SimTime requestTime);

    void SetDestination(FloorNumber destinationFloor);

  private:
    // Tests place actors straight onto floors through this peer; in the running system an
    // actor moves only through its transitions.
    friend class ActorTestPeer;
    // A floor marks here which of the floors' queues hold the actor: bit n - 1 for floor n.
    friend class Floor;

    Location* location = nullptr;
    std::uint64_t queuedOnFloors = 0;
    bool leavesOnArrival = false;
    FloorNumber destination;
    TripRecord trip;
    ActorId id;
};

}  // namespace elevator
