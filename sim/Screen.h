#pragma once

#include <iosfwd>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace elevator {

// The console screen. A frame is drawn into memory and reaches the console in one write that
// homes the cursor, ends every line by erasing what is left of the old line to its right, and
// erases everything below the new screen, so the user never sees a half-drawn or blank screen
// and the terminal's scroll-back is not flooded with old screens (as long as the terminal has two
// rows more than the screen, for the next "Delta Time: " line; a taller screen is still drawn
// whole and scrolls what does not fit into the scroll-back). Only the first frame clears the
// whole display, which keeps what was on it in the scroll-back once. The terminal's standard
// escape sequences do the work; no command interpreter is involved.
//
// A console that fails (a closed pipe, a full disk, a write given up for a signal) is written
// no more, and the failure is kept for the report after the day.
class Screen {
  public:
    static constexpr const char* HomeSequence = "\x1b[H";
    static constexpr const char* ClearSequence = "\x1b[2J";
    static constexpr const char* EraseLineEndSequence = "\x1b[K";
    static constexpr const char* EraseBelowSequence = "\x1b[J";
    static constexpr const char* HideCursorSequence = "\x1b[?25l";
    static constexpr const char* ShowCursorSequence = "\x1b[?25h";

    // `console` is not owned; null makes every operation a no-op. A new console starts with a
    // first frame again.
    void SetConsole(std::ostream* console);

    // Writes `text` as it is, at once (the prompt).
    void Write(std::string_view text);

    // The in-memory frame, emptied.
    std::ostream& BeginFrame();

    // Writes the frame to the console and flushes it.
    void Present();

    void HideCursor();
    void ShowCursor();

    // The errno of the console's failure (0 when none was given), once it has failed.
    std::optional<int> GetFailure() const;

  private:
    std::ostream* console = nullptr;
    bool firstFrame = true;
    std::optional<int> failure;
    std::ostringstream frame;
    std::string output;
};

}  // namespace elevator
