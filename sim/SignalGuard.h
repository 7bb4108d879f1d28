#pragma once

#include <array>

namespace elevator {

// While it lives, SIGINT, SIGTERM and SIGHUP only record that they arrived, so the frame loop
// can end the day cleanly; the previous handlers come back when it is destroyed.
class SignalGuard {
  public:
    SignalGuard();
    ~SignalGuard();
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // The last of the three signals received since the guard was made, or 0.
    static int ReceivedSignal();

  private:
    using Handler = void (*)(int);
    std::array<Handler, 3> previousHandlers{};
};

}  // namespace elevator
