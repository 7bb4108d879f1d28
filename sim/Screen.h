#pragma once

#include <iosfwd>
#include <sstream>

namespace elevator {

// The console screen. A frame is drawn into memory and reaches the console in one write that
// starts by homing the cursor and clearing the display, so the user never sees a half-drawn
// or blank screen. The terminal's standard escape sequences do the clearing; no command
// interpreter is involved.
class Screen {
  public:
    static constexpr const char* ClearSequence = "\x1b[H\x1b[2J";
    static constexpr const char* HideCursorSequence = "\x1b[?25l";
    static constexpr const char* ShowCursorSequence = "\x1b[?25h";

    // `console` is not owned; null makes every operation a no-op.
    void SetConsole(std::ostream* console);

    // The in-memory frame, emptied and started with the clear sequence.
    std::ostream& BeginFrame();

    // Writes the frame to the console and flushes it.
    void Present();

    void HideCursor();
    void ShowCursor();

  private:
    std::ostream* console = nullptr;
    std::ostringstream frame;
};

}  // namespace elevator
