#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>

#include "common/SimTypes.h"
#include "locations/DispatchChanges.h"
#include "locations/Location.h"

namespace elevator {

class Actor;
class ElevatorCar;

// One storey, with the actors waiting on it to go up and to go down, oldest first. The queues
// do not own the actors. Every operation takes the same few steps however long the queues are.
class Floor : public Location {
  public:
    using Queue = std::deque<Actor*>;

    explicit Floor(FloorNumber floorNumber);

    FloorNumber GetNumber() const;
    bool HasUpCalls() const;
    bool HasDownCalls() const;

    // Queues the actor by its destination: above this floor in upQueue, below in downQueue.
    // An actor already waiting here, or bound for this floor, is not queued.
    void AddActor(Actor* actor);

    // Takes the actor out of the queue that holds it, keeping the others' order.
    void RemoveActor(Actor* actor);

    // Whether one of this floor's queues holds the actor.
    bool Holds(const Actor* actor) const;

    // How many wait on this floor, in both directions.
    std::size_t Waiting() const { return waiting; }

    // Boards the oldest actor waiting in the direction of a loading car, if there is one.
    void BoardNextWaiting(ElevatorCar* car);

    // "Floor <n> Up: <waiting up> Down: <waiting down>"
    void Draw(std::ostream& out) const;

    void Update(float dt) override;
    Floor* AsFloor() override { return this; }

    const Queue& GetUpQueue() const;
    const Queue& GetDownQueue() const;

    // Counts in `changes` (the building's, for all its floors and cars, which must outlive the
    // floor) each time a queue becomes empty or stops being empty: the calls the floor gives
    // the dispatch are the same while none does.
    void CountChangesIn(DispatchChanges& changes);

  private:
    void MarkHeld(Actor* actor, bool held) const;
    // Counts the actor, taken out of `queue`, as waiting no longer.
    void TakenOut(const Queue& queue, Actor* actor);
    void CallsChanged();

    Queue upQueue;
    Queue downQueue;
    FloorNumber number;
    std::size_t waiting = 0;
    DispatchChanges* dispatchChanges = nullptr;
};

}  // namespace elevator
