/*
 * Counts a customer's visit down and, once it is over, sends them to the ground floor by elevator.
 */
#include "population/Customer.h"

#include <sstream>

#include "sim/EventLog.h"

namespace elevator {

Customer::Customer(std::int64_t visitTime, ActorId actorId, FloorNumber destinationFloor)
    : Actor(actorId, destinationFloor), visitTimeRemaining(visitTime) {
    EventLog& eventLog = EventLog::GetInstance();
    // The text is put together only while the log is writing.
    if (eventLog.IsWriting()) {
        std::ostringstream logMessage;
        logMessage << "Customer Added " << actorId;
        eventLog.Write(logMessage.str());
    }
}

std::int64_t Customer::GetVisitTimeRemaining() const { return visitTimeRemaining; }

void Customer::Update(float dt) {
    // The cast drops the fraction: with 300 left, a dt of 0.25 gives 299.75, kept as 299.
    visitTimeRemaining = static_cast<std::int64_t>(static_cast<float>(visitTimeRemaining) - dt);
    if (visitTimeRemaining <= 0) {
        SetDestination(GroundFloorNumber);
        CallElevator();
    }
}

}  // namespace elevator
