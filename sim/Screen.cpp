/*
 * Draws frames in memory and sends each to the console in a single write. A caller fills the
 * stream from BeginFrame, then Present adds the control sequences and hands the text to Write,
 * which all output passes through. After the first failure Write drops everything until SetConsole
 * clears it.
 */
#include "sim/Screen.h"

#include <cerrno>
#include <ostream>
#include <utility>

namespace elevator {

void Screen::SetConsole(std::ostream* consoleStream) {
    console = consoleStream;
    firstFrame = true;
    failure.reset();
}

std::ostream& Screen::BeginFrame() {
    // Taking the string out and handing it back empty keeps its capacity, so a steady frame
    // size costs no allocation.
    std::string buffer = std::move(frame).str();
    buffer.clear();
    frame.str(std::move(buffer));
    // Resets the stream's error flags; the text itself was emptied above.
    frame.clear();
    return frame;
}

void Screen::Present() {
    output.clear();
    output += HomeSequence;
    if (firstFrame) {
        output += ClearSequence;
        firstFrame = false;
    }
    std::string_view rest = frame.view();
    // Erases the rest of each line before its newline, so a shorter line leaves nothing of the
    // longer one it replaces.
    for (std::size_t lineEnd; (lineEnd = rest.find('\n')) != std::string_view::npos;) {
        output.append(rest.substr(0, lineEnd));
        output += EraseLineEndSequence;
        output += '\n';
        rest.remove_prefix(lineEnd + 1);
    }
    output.append(rest);
    output += EraseBelowSequence;
    Write(output);
}

void Screen::HideCursor() { Write(HideCursorSequence); }

void Screen::ShowCursor() { Write(ShowCursorSequence); }

std::optional<int> Screen::GetFailure() const { return failure; }

void Screen::Write(std::string_view text) {
    if (console == nullptr || failure) {
        return;
    }
    // Cleared so that an older error is not recorded as this write's. A failure that sets no errno
    // is kept as 0 and still stops later writes.
    errno = 0;
    console->write(text.data(), static_cast<std::streamsize>(text.size()));
    console->flush();
    if (!*console) {
        failure = errno;
    }
}

}  // namespace elevator
