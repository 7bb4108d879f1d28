#pragma once

#include <termios.h>

namespace elevator {

// The input terminal's settings during the day. When the descriptor is a terminal, keys typed
// are neither echoed over the screen nor gathered into lines while the day runs, and what was
// typed is thrown away when the terminal is handed back, so that the shell does not run it.
// The settings found at the start come back on every way out, also from the background (a
// wrapper's shell may have taken the terminal back first), unless whoever holds the terminal
// has put settings of its own on it since. On anything but a terminal nothing is done.
class TerminalMode {
  public:
    explicit TerminalMode(int fileDescriptor);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // Hands the terminal back as it was found, typed keys thrown away (before a suspension).
    void Release();

    // Takes the terminal again for the day (after a suspension).
    void Acquire();

  private:
    int descriptor;
    bool isTerminal = false;
    termios original{};
    // The day's settings, as the terminal took them.
    termios taken{};
};

}  // namespace elevator
