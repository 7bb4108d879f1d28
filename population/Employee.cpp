#include "population/Employee.h"

#include <sstream>

#include "sim/DayNow.h"
#include "sim/EventLog.h"

namespace elevator {

namespace {

// Out of line, so that a day without an event log, as a study runs its days, only asks
// whether there is one for each employee who comes.
[[gnu::noinline]] void LogArrival(EventLog& eventLog, ActorId actorId, SimTime entered) {
    std::ostringstream logMessage;
    logMessage << "Employee Added " << actorId;
    eventLog.Write(logMessage.str(), entered);
}

}  // namespace

Employee::Employee(ActorId actorId, FloorNumber destinationFloor)
    : Employee(actorId, destinationFloor, DayNow::Time()) {}

Employee::Employee(ActorId actorId, FloorNumber destinationFloor, SimTime entered)
    : Actor(actorId, destinationFloor, entered) {
    EventLog& eventLog = EventLog::GetInstance();
    if (eventLog.IsWriting()) {
        LogArrival(eventLog, actorId, entered);
    }
}

void Employee::Update(float /*dt*/) {}

}  // namespace elevator
