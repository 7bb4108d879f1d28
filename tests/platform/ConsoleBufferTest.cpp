#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/ConsoleBuffer.h"

namespace elevator {
namespace {

// A console that takes a few bytes at a time and is interrupted before every other write, as
// a slow terminal or a pipe read by a busy program may be.
std::string delivered;
int calls = 0;

ssize_t GrudgingWrite(int /*descriptor*/, const void* bytes, std::size_t count) {
    if (++calls % 2 == 1) {
        errno = EINTR;
        return -1;
    }
    const std::size_t taken = std::min<std::size_t>(count, 7);
    delivered.append(static_cast<const char*>(bytes), taken);
    return static_cast<ssize_t>(taken);
}

bool NeverGiveUp() { return false; }

TEST(ConsoleBufferTest, AnInterruptedOrPartialWriteDeliversTheFrameWholeAndOnce) {
    delivered.clear();
    calls = 0;
    // A descriptor that is always ready, for the wait before each write.
    const int ready = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(ready, 0);
    ConsoleBuffer buffer(ready, NeverGiveUp, GrudgingWrite);
    std::ostream console(&buffer);
    const std::string frame =
        "\x1b[HSim Time: 07:45:00\x1b[K\nFloor 1 Up: 152 Down: 0\x1b[K\n\x1b[J";
    console << frame << std::flush;
    EXPECT_TRUE(console.good());
    EXPECT_EQ(delivered, frame);
    console << "next" << std::flush;
    EXPECT_EQ(delivered, frame + "next") << "nothing of the first frame again";
    ::close(ready);
}

}  // namespace
}  // namespace elevator
