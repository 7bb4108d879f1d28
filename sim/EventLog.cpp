#include "sim/EventLog.h"

#include "sim/Simulation.h"

namespace elevator {

namespace {
LazyInstance<EventLog>& Instance() {
    static LazyInstance<EventLog> instance;
    return instance;
}
}  // namespace

EventLog& EventLog::GetInstance() { return Instance().Get(); }

EventLog* EventLog::FindInstance() { return Instance().Find(); }

void EventLog::ResetInstance() { Instance().Reset(); }

EventLog::EventLog()
    : logFile(Simulation::GetInstance().GetEnvironment().outputFolder, "EventLog.dat") {
    logFile.WriteHeaderBlock();
}

void EventLog::Write(std::string message) {
    logFile.Stream() << Simulation::GetInstance().GetSimTime() << " : " << message;
    logFile.EndLine();
}

std::optional<std::string> EventLog::GetFailure() const { return logFile.GetFailure(); }

}  // namespace elevator
