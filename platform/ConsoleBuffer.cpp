/*
 * Gathers output in `pending` and hands it to the descriptor only on a flush. No put area is set
 * up, so single characters come through overflow and longer runs through xsputn, both of which
 * just append. sync then writes the text out, calling WaitUntilWritable before every write.
 */
#include "platform/ConsoleBuffer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace elevator {

ConsoleBuffer::ConsoleBuffer(int fileDescriptor, GiveUpCheck givingUp, WriteCall writeCall)
    : descriptor(fileDescriptor), shouldGiveUp(givingUp), write(writeCall) {}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        pending.push_back(traits_type::to_char_type(c));
    }
    // Given eof, nothing is stored, yet the result must differ from eof, which would mean failure.
    return traits_type::not_eof(c);
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
    pending.append(text, static_cast<std::size_t>(count));
    return count;
}

// Writes until everything is taken: with 10 bytes pending and a write that takes 4, the next one
// offers the last 6. A failure drops the unwritten rest, so a later flush starts with newer text
// only.
int ConsoleBuffer::sync() {
    std::size_t written = 0;
    while (written < pending.size()) {
        if (!WaitUntilWritable()) {
            pending.clear();
            return -1;
        }
        const ssize_t result =
            write(descriptor, pending.data() + written, pending.size() - written);
        if (result >= 0) {
            written += static_cast<std::size_t>(result);
        } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            pending.clear();
            return -1;
        }
        // An interrupted write goes round again; the wait asks whether to give up.
    }
    pending.clear();
    return 0;
}

bool ConsoleBuffer::WaitUntilWritable() {
    for (;;) {
        pollfd console{descriptor, POLLOUT, 0};
        const int ready = ::poll(&console, 1, WaitMilliseconds);
        if (ready > 0) {
            // An error or hang-up is left to the write, which reports its reason.
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        // Reached only after a timeout or an interrupted poll, so a ready descriptor is written to
        // without asking. A timeout sets no errno, hence the EINTR.
        if (shouldGiveUp()) {
            errno = EINTR;
            return false;
        }
    }
}

}  // namespace elevator
