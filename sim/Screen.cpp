#include "sim/Screen.h"

#include <ostream>
#include <string>
#include <utility>

namespace elevator {

void Screen::SetConsole(std::ostream* consoleStream) { console = consoleStream; }

std::ostream& Screen::BeginFrame() {
    // Taking the string out and handing it back empty keeps its capacity, so a steady frame
    // size costs no allocation.
    std::string buffer = std::move(frame).str();
    buffer.clear();
    frame.str(std::move(buffer));
    frame.clear();
    frame << ClearSequence;
    return frame;
}

void Screen::Present() {
    if (console == nullptr) {
        return;
    }
    const std::string_view text = frame.view();
    console->write(text.data(), static_cast<std::streamsize>(text.size()));
    console->flush();
}

void Screen::HideCursor() {
    if (console != nullptr) {
        *console << HideCursorSequence << std::flush;
    }
}

void Screen::ShowCursor() {
    if (console != nullptr) {
        *console << ShowCursorSequence << std::flush;
    }
}

}  // namespace elevator
