#include "sim/OutputFile.h"

#include <cerrno>

#include "platform/FailureText.h"

namespace elevator {

OutputFile::OutputFile(const std::optional<std::filesystem::path>& folder, const char* name)
    : enabled(folder.has_value()) {
    if (!enabled) {
        stream.setstate(std::ios::badbit);
        return;
    }
    path = *folder / name;
    errno = 0;
    stream.open(path, std::ios::out | std::ios::app);
    if (!stream) {
        NoteFailure("opened");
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
        NoteFailure("written");
    }
}

void OutputFile::WriteHeaderBlock() {
    for (const char* line :
         {"-----------------------", "Begin New Elevator Data", "-----------------------"}) {
        stream << line;
        EndLine();
    }
}

std::optional<std::string> OutputFile::GetFailure() const { return failure; }

void OutputFile::NoteFailure(const char* done) {
    if (!enabled || failure) {
        return;
    }
    failure = FailureText(path.string(), done, errno);
    // Closed at once, so that what is still buffered is dropped now rather than written again
    // at exit, when an over-limit write would no longer be merely refused (SIGXFSZ).
    stream.close();
}

}  // namespace elevator
