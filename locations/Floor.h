#pragma once

#include <iosfwd>
#include <vector>

#include "common/SimTypes.h"
#include "locations/Location.h"

namespace elevator {

class Actor;
class ElevatorCar;

// One storey, with the actors waiting on it to go up and to go down, oldest first. The queues
// do not own the actors.
class Floor : public Location {
  public:
    explicit Floor(FloorNumber floorNumber);

    FloorNumber GetNumber() const;
    bool HasUpCalls() const;
    bool HasDownCalls() const;

    // Queues the actor by its destination: above this floor in upQueue, below in downQueue.
    // An actor already waiting here, or bound for this floor, is not queued.
    void AddActor(Actor* actor);

    // Takes the actor out of the one queue that holds it, keeping the others' order.
    void RemoveActor(Actor* actor);

    // Boards the oldest actor waiting in the direction of a loading car, if there is one.
    void BoardNextWaiting(ElevatorCar* car);

    // "Floor <n> Up: <waiting up> Down: <waiting down>"
    void Draw(std::ostream& out) const;

    void Update(float dt) override;

    const std::vector<Actor*>& GetUpQueue() const;
    const std::vector<Actor*>& GetDownQueue() const;

  private:
    std::vector<Actor*> upQueue;
    std::vector<Actor*> downQueue;
    FloorNumber number;
};

}  // namespace elevator
