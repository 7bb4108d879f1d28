#include "population/Employee.h"

#include <sstream>

#include "sim/DayNow.h"
#include "sim/EventLog.h"

namespace elevator {

Employee::Employee(ActorId actorId, FloorNumber destinationFloor)
    : Employee(actorId, destinationFloor, DayNow::Time()) {}

Employee::Employee(ActorId actorId, FloorNumber destinationFloor, SimTime entered)
    : Actor(actorId, destinationFloor, entered) {
    EventLog& eventLog = EventLog::GetInstance();
    if (eventLog.IsWriting()) {
        std::ostringstream logMessage;
        logMessage << "Employee Added " << actorId;
        eventLog.Write(logMessage.str(), entered);
    }
}

void Employee::Update(float /*dt*/) {}

}  // namespace elevator
