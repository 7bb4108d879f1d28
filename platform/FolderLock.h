#pragma once

#include <cstdint>
#include <filesystem>

namespace elevator {

// An exclusive advisory lock (flock) on a folder, held while the object lives, so that runs
// writing into the same folder take turns. Only the folder itself is opened, read-only; nothing
// in it is touched. It never waits: a lock held elsewhere is reported at once.
class FolderLock {
  public:
    enum class Outcome : std::uint8_t {
        Held,
        // Another open of the folder holds the lock: another process, or another FolderLock.
        HeldElsewhere,
        // The folder could not be opened or locked at all (it cannot be read, or its file
        // system keeps no such locks).
        Unavailable,
    };

    // An empty path is the working directory.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome GetOutcome() const;

    // Why the lock is unavailable: the errno of the open or the lock that failed; 0 otherwise.
    int GetError() const;

  private:
    int descriptor = -1;
    Outcome outcome = Outcome::Unavailable;
    int error = 0;
};

}  // namespace elevator
