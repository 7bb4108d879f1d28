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

void Floor::AddActor(Actor* actor) {
    const auto upItr = std::find(upQueue.begin(), upQueue.end(), actor);
    const auto downItr = std::find(downQueue.begin(), downQueue.end(), actor);
    if (upItr != upQueue.end() || downItr != downQueue.end()) {
        return;
    }
    const FloorNumber destination = actor->GetDestination();
    if (destination > number) {
        upQueue.push_back(actor);
    } else if (destination < number) {
        downQueue.push_back(actor);
    }
}

void Floor::RemoveActor(Actor* actor) {
    const auto upItr = std::find(upQueue.begin(), upQueue.end(), actor);
    const auto downItr = std::find(downQueue.begin(), downQueue.end(), actor);
    const bool inUp = upItr != upQueue.end();
    const bool inDown = downItr != downQueue.end();
    if (inUp && !inDown) {
        upQueue.erase(upItr);
    } else if (inDown && !inUp) {
        downQueue.erase(downItr);
    }
}

void Floor::BoardNextWaiting(ElevatorCar* car) {
    if (car->GetState() != ElevatorState::Loading) {
        return;
    }
    std::vector<Actor*>* queue = nullptr;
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
    queue->front()->BoardCar(car);
}

void Floor::Draw(std::ostream& out) const {
    out << "Floor " << number << " Up: " << upQueue.size() << " Down: " << downQueue.size()
        << std::endl;
}

void Floor::Update(float /*dt*/) {}

const std::vector<Actor*>& Floor::GetUpQueue() const { return upQueue; }

const std::vector<Actor*>& Floor::GetDownQueue() const { return downQueue; }

}  // namespace elevator
