/*
 * Takes the lock in the constructor without waiting and gives it up in the destructor by closing
 * the descriptor, which stays open only while the lock is held.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace elevator {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        error = errno;
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        outcome = Outcome::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        outcome = Outcome::HeldElsewhere;
    } else {
        // Saved before the close below, which may change errno.
        error = errno;
    }
    ::close(descriptor);
    // Keeps the destructor from closing this number a second time.
    descriptor = -1;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

FolderLock::Outcome FolderLock::GetOutcome() const { return outcome; }

int FolderLock::GetError() const { return error; }

}  // namespace elevator
