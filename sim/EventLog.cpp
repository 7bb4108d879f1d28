/*
 * Writes the day's events to a log, one line each, flushed as the line ends. The first GetInstance
 * of a day opens the file and writes its header.
 */
#include "sim/EventLog.h"

#include <utility>

#include "sim/DayNow.h"
#include "sim/Environment.h"

namespace elevator {

EventLog& EventLog::GetInstance() { return LazyInstance<EventLog>::Get(); }

// Gives null when nothing has used the log this day, so a caller can ask for a failure without
// opening a file.
EventLog* EventLog::FindInstance() { return LazyInstance<EventLog>::Find(); }

void EventLog::ResetInstance() { LazyInstance<EventLog>::Reset(); }

EventLog::EventLog() : logFile(DayNow::GetEnvironment().outputFolder, "EventLog.dat") {
    logFile.WriteHeaderBlock();
}

bool EventLog::IsWriting() const { return logFile.IsWriting(); }

void EventLog::Write(std::string message) { Write(std::move(message), DayNow::Time()); }

void EventLog::Write(std::string message, SimTime time) {
    logFile.Stream() << time << " : " << message;
    logFile.EndLine();
}

void EventLog::Finish() { logFile.Finish(); }

std::optional<std::string> EventLog::GetFailure() const { return logFile.GetFailure(); }

}  // namespace elevator
