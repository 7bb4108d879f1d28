/*
 * Runs a function in a forked child and follows it through pipes and its wait status. ReadUntil
 * and ReadToEnd share one read step with a time limit, so a silent child ends the reading rather
 * than hanging the test. Once a wait has collected the child, `reaped` keeps the destructor from
 * signalling a pid the system may have given away again.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace elevator {

namespace {

constexpr int SilenceLimitMilliseconds = 10'000;

void CloseEnd(int& end) {
    if (end >= 0) {
        ::close(end);
        // The -1 makes a second close harmless, as when the destructor follows CloseReadEnd; the
        // number may belong to another descriptor by then.
        end = -1;
    }
}

}  // namespace

Pipe::Pipe() {
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        std::abort();
    }
}

Pipe::~Pipe() {
    CloseReadEnd();
    CloseWriteEnd();
}

void Pipe::CloseReadEnd() { CloseEnd(ends[0]); }

void Pipe::CloseWriteEnd() { CloseEnd(ends[1]); }

ChildProcess::ChildProcess(const std::function<int()>& body) {
    pid = ::fork();
    if (pid == 0) {
        ::_exit(body());
    }
}

ChildProcess::~ChildProcess() {
    // After a failed fork pid is -1, and kill would take that as every process it may signal.
    if (pid > 0 && !reaped) {
        ::kill(pid, SIGKILL);
        WaitForExit();
    }
}

void ChildProcess::Signal(int signalNumber) const { ::kill(pid, signalNumber); }

int ChildProcess::WaitForExit() {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    reaped = true;
    // A child killed by SIGKILL, signal 9, gives 137; one that returned 3 gives 3.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::optional<int> ChildProcess::WaitForStop() {
    int status = 0;
    while (::waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    // A stopped child still has to be waited for, so `reaped` stays false here and the destructor
    // still kills it.
    if (WIFSTOPPED(status)) {
        return WSTOPSIG(status);
    }
    reaped = true;
    return std::nullopt;
}

namespace {

// One read of what `descriptor` has; false once it has ended or stayed silent too long.
bool ReadSome(int descriptor, std::string& seen) {
    pollfd readable{descriptor, POLLIN, 0};
    if (::poll(&readable, 1, SilenceLimitMilliseconds) <= 0) {
        return false;
    }
    char chunk[4096];
    const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
    if (count <= 0) {
        return false;
    }
    seen.append(chunk, static_cast<std::size_t>(count));
    return true;
}

}  // namespace

bool ReadUntil(int descriptor, std::string_view wanted, std::string& seen, std::size_t from) {
    // Searches the gathered text, not just the last chunk, so a match split between two reads is
    // found.
    while (seen.find(wanted, from) == std::string::npos) {
        if (!ReadSome(descriptor, seen)) {
            return false;
        }
    }
    return true;
}

std::string ReadToEnd(int descriptor) {
    std::string all;
    while (ReadSome(descriptor, all)) {
    }
    return all;
}

bool WaitUntilFull(int descriptor, std::chrono::milliseconds longest) {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    for (;;) {
        pollfd writable{descriptor, POLLOUT, 0};
        // A zero timeout only asks about this moment, and 0 means no room. It comes before the
        // deadline check, so even a `longest` of zero looks once.
        if (::poll(&writable, 1, 0) == 0) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // Whoever fills it needs the processor more than this loop does.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::size_t AddressSpaceInUse() {
    // The first field of statm is the total program size, counted in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace elevator
