/*
 * Sets up a passenger of the day's traffic through its Actor base and notes its arrival in the
 * event log.
 */
#include "population/Passenger.h"

#include <sstream>

#include "sim/EventLog.h"

namespace elevator {

Passenger::Passenger(ActorId actorId, FloorNumber originFloor, FloorNumber destinationFloor,
                     SimTime appeared)
    : Actor(actorId, originFloor, destinationFloor, appeared) {
    EventLog& eventLog = EventLog::GetInstance();
    // Without a log being written, no message is put together.
    if (eventLog.IsWriting()) {
        std::ostringstream logMessage;
        logMessage << "Passenger Added " << actorId;
        eventLog.Write(logMessage.str());
    }
}

void Passenger::Update(float /*dt*/) {}

}  // namespace elevator
