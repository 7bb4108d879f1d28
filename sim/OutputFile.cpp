#include "sim/OutputFile.h"

#include <cerrno>
#include <utility>

#include "platform/FailureText.h"
#include "platform/SignalGuard.h"

namespace elevator {

OutputFile::OutputFile(const std::optional<std::filesystem::path>& folder, const char* name)
    : enabled(folder.has_value()),
      file(enabled ? AppendFile(*folder / name) : AppendFile()),
      // A file that is a stalled terminal gives way to a signal ending the day, as the console
      // does.
      buffer(file.Descriptor(), SignalGuard::DayIsEnding),
      stream(&buffer) {
    if (!enabled) {
        stream.setstate(std::ios::badbit);
    } else if (file.Descriptor() < 0) {
        NoteFailure(FailureText(file.Path().string(), "opened", file.OpenFailure()));
    }
}

bool OutputFile::IsWriting() const { return enabled && !failure; }

std::ostream& OutputFile::Stream() { return stream; }

void OutputFile::EndLine() {
    if (stream) {
        errno = 0;
        stream << '\n' << std::flush;
    }
    // A piece of the line may already have failed on its way into the stream.
    if (!stream) {
        NoteFailure(FailureText(file.Path().string(), "written", errno));
    }
}

void OutputFile::WriteHeaderBlock() {
    // A run cut off mid-line (a full disk, a kill) left a torn last line; the block goes below it.
    if (file.EndsMidLine()) {
        EndLine();
    }
    for (const char* line :
         {"-----------------------", "Begin New Elevator Data", "-----------------------"}) {
        stream << line;
        EndLine();
    }
}

void OutputFile::Finish() {
    if (!IsWriting()) {
        return;
    }
    if (const auto lost = file.NameLost()) {
        NoteFailure(FailureText(file.Path().string(), "written", *lost));
    }
}

std::optional<std::string> OutputFile::GetFailure() const { return failure; }

void OutputFile::NoteFailure(std::string text) {
    if (!enabled || failure) {
        return;
    }
    failure = std::move(text);
    file.Close();
    stream.setstate(std::ios::badbit);
}

}  // namespace elevator
