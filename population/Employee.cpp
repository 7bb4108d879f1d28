#include "population/Employee.h"

#include <sstream>

#include "sim/EventLog.h"

namespace elevator {

Employee::Employee(ActorId actorId, FloorNumber destinationFloor)
    : Actor(actorId, destinationFloor) {
    std::ostringstream logMessage;
    logMessage << "Employee Added " << actorId;
    EventLog::GetInstance().Write(logMessage.str());
}

void Employee::Update(float /*dt*/) {}

}  // namespace elevator
