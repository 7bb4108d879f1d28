/*
 * Keeps two first-come queues of waiting actors and hands the front one to a loading car. AddActor
 * picks the queue from the actor's destination, and RemoveActor takes the actor out again. Both
 * keep the waiting count and the actor's own floor bits in step with the queues, and report
 * through CallsChanged when a queue becomes empty or stops being so.
 */
#include "locations/Floor.h"

#include <algorithm>
#include <ostream>

#include "locations/ElevatorCar.h"
#include "population/Actor.h"

namespace elevator {

Floor::Floor(FloorNumber floorNumber) : number(floorNumber) {}

FloorNumber Floor::GetNumber() const { return number; }

bool Floor::HasUpCalls() const { return !upQueue.empty(); }

bool Floor::HasDownCalls() const { return !downQueue.empty(); }

// An actor keeps the bits of the floors whose queues hold it, so that "is it queued here?" takes
// no search; a building taller than the bits searches the queues.
bool Floor::Holds(const Actor* actor) const {
    if (number >= 1 && number <= FloorsWithABit) {
        // Floor 1 has bit 0, so floor 3 tests bit 2; the range check above keeps the shift from
        // going negative.
        return (actor->queuedOnFloors >> (number - 1) & 1U) != 0;
    }
    return std::find(upQueue.begin(), upQueue.end(), actor) != upQueue.end() ||
           std::find(downQueue.begin(), downQueue.end(), actor) != downQueue.end();
}

void Floor::MarkHeld(Actor* actor, bool held) const {
    if (number >= 1 && number <= FloorsWithABit) {
        const std::uint64_t bit = std::uint64_t{1} << (number - 1);
        actor->queuedOnFloors = held ? actor->queuedOnFloors | bit : actor->queuedOnFloors & ~bit;
    }
}

void Floor::AddActor(Actor* actor) {
    if (Holds(actor)) {
        return;
    }
    const FloorNumber destination = actor->GetDestination();
    // On floor 5, destination 8 goes up, 2 goes down, and 5 gives null, so nobody is queued.
    Queue* queue = destination > number ? &upQueue : destination < number ? &downQueue : nullptr;
    if (queue == nullptr) {
        return;
    }
    // Tested before the push: only the first arrival turns an empty queue into a call.
    if (queue->empty()) {
        CallsChanged();
    }
    queue->push_back(actor);
    ++waiting;
    MarkHeld(actor, true);
}

void Floor::RemoveActor(Actor* actor) {
    if (!Holds(actor)) {
        return;
    }
    // The one who boards is the oldest waiting, at the front of one queue or the other: both
    // fronts are looked at before either queue is searched.
    for (Queue* queue : {&upQueue, &downQueue}) {
        if (!queue->empty() && queue->front() == actor) {
            queue->pop_front();
            TakenOut(*queue, actor);
            return;
        }
    }
    for (Queue* queue : {&upQueue, &downQueue}) {
        if (const auto found = std::find(queue->begin(), queue->end(), actor);
            found != queue->end()) {
            queue->erase(found);
            TakenOut(*queue, actor);
            return;
        }
    }
}

// Must run after the actor has left the queue, since an empty queue here means that its last one
// was just taken.
void Floor::TakenOut(const Queue& queue, Actor* actor) {
    --waiting;
    MarkHeld(actor, false);
    if (queue.empty()) {
        CallsChanged();
    }
}

void Floor::BoardNextWaiting(ElevatorCar* car) {
    if (car->GetState() != ElevatorState::Loading) {
        return;
    }
    Queue* queue = nullptr;
    switch (car->GetDirection()) {
        case Direction::Up:
            queue = &upQueue;
            break;
        case Direction::Down:
            queue = &downQueue;
            break;
    }
    if (queue == nullptr || queue->empty()) {
        return;
    }
    // Nothing is popped here: the actor stays at the front until RemoveActor is called for it.
    queue->front()->BoardCar(car);
}

void Floor::Draw(std::ostream& out) const {
    out << "Floor " << number << " Up: " << upQueue.size() << " Down: " << downQueue.size()
        << std::endl;
}

void Floor::Update(float /*dt*/) {}

const Floor::Queue& Floor::GetUpQueue() const { return upQueue; }

const Floor::Queue& Floor::GetDownQueue() const { return downQueue; }

void Floor::CountChangesIn(DispatchChanges& changes) { dispatchChanges = &changes; }

void Floor::CallsChanged() {
    // A floor not yet joined to a building's counters still queues actors, but counts nothing.
    if (dispatchChanges != nullptr) {
        ++dispatchChanges->calls;
    }
}

}  // namespace elevator
