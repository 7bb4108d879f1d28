#include "population/Employee.h"

#include <sstream>

#include "sim/EventLog.h"

namespace elevator {

Employee::Employee(ActorId actorId, FloorNumber destinationFloor)
    : Actor(actorId, destinationFloor) {
    EventLog& eventLog = EventLog::GetInstance();
    if (eventLog.IsWriting()) {
        std::ostringstream logMessage;
        logMessage << "Employee Added " << actorId;
        eventLog.Write(logMessage.str());
    }
}

void Employee::Update(float /*dt*/) {}

}  // namespace elevator
