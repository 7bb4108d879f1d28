#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace elevator {

// A pipe whose ends close with it, or earlier on request.
class Pipe {
  public:
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ReadEnd() const { return ends[0]; }
    int WriteEnd() const { return ends[1]; }
    void CloseReadEnd();
    void CloseWriteEnd();

  private:
    int ends[2] = {-1, -1};
};

// A function run in a forked copy of the test process, which exits with what it returns
// without running the parent's exit handlers.
class ChildProcess {
  public:
    explicit ChildProcess(const std::function<int()>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid; }
    void Signal(int signalNumber) const;

    // The exit status, or 128 plus the signal that killed it.
    int WaitForExit();

    // Whether the child stopped, and by which signal; none if it exited instead.
    std::optional<int> WaitForStop();

  private:
    pid_t pid = -1;
    bool reaped = false;
};

// Reads `descriptor` into `seen` until `seen` holds `wanted` at or after `from`; false if the
// descriptor ends first or stays silent for ten seconds.
bool ReadUntil(int descriptor, std::string_view wanted, std::string& seen, std::size_t from = 0);

// Waits until nothing more can be written to the pipe that `descriptor` writes to, for at most
// `longest`; false if it still had room then.
bool WaitUntilFull(int descriptor, std::chrono::milliseconds longest);

// Everything left to read from `descriptor`, until its writers are gone.
std::string ReadToEnd(int descriptor);

// The process's size now, in bytes of address space: what a limit on it (RLIMIT_AS) adds room to.
std::size_t AddressSpaceInUse();

}  // namespace elevator
