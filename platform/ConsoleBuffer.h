#pragma once

#include <unistd.h>

#include <cstddef>
#include <streambuf>
#include <string>

namespace elevator {

// The console as a stream buffer over a file descriptor. What is written is held until a
// flush, which hands it to the descriptor in one write where the descriptor takes it all.
// While the descriptor cannot take more (a stalled pipe or terminal) the flush waits, but it
// gives up as soon as `givingUp` says so, so that a day-ending signal is never stuck behind a
// reader who stopped reading. A failed flush leaves errno at the reason (EINTR when it gave
// up) and fails the stream. The output files are written through it too.
class ConsoleBuffer final : public std::streambuf {
  public:
    using GiveUpCheck = bool (*)();
    // The system's write(2), or a stand-in with its contract (tests).
    using WriteCall = ssize_t (*)(int descriptor, const void* bytes, std::size_t count);

    ConsoleBuffer(int fileDescriptor, GiveUpCheck givingUp, WriteCall writeCall = ::write);

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    // How long one wait for a stalled descriptor lasts before `givingUp` is asked again.
    static constexpr int WaitMilliseconds = 100;

    bool WaitUntilWritable();

    int descriptor;
    GiveUpCheck shouldGiveUp;
    WriteCall write;
    std::string pending;
};

}  // namespace elevator
