#pragma once

#include <optional>
#include <string>

#include "common/LazyInstance.h"
#include "common/SimTypes.h"
#include "sim/OutputFile.h"

namespace elevator {

// "EventLog.dat": one time-stamped line per event, appended run after run. The file is opened,
// and its header block written, on first use.
class EventLog {
  public:
    static EventLog& GetInstance();
    // The instance if it has been used in this day, without creating it.
    static EventLog* FindInstance();
    static void ResetInstance();

    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Whether events are written at all; when not, there is no need to word them.
    bool IsWriting() const;

    // Writes "<SimTime> : <message>", the time in the stream's default float format; of the
    // event's own time where given (one that happened earlier in the frame).
    void Write(std::string message);
    void Write(std::string message, SimTime time);

    // After the last frame: a log whose name no longer leads to it is a failed file.
    void Finish();

    std::optional<std::string> GetFailure() const;

  private:
    friend class LazyInstance<EventLog>;
    EventLog();

    OutputFile logFile;
};

}  // namespace elevator
