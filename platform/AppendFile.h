#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace elevator {

// A file opened for appending, with the care an output file needs where others can reach it.
// The open never waits (a named pipe that nobody reads would hold it for ever), and only a
// regular file or a character device (such as /dev/null) is kept; writes then wait as usual.
// A symbolic link at the name is followed only where the kernel's protected_symlinks rule
// would follow it, whether or not the system has that protection on.
class AppendFile {
  public:
    // Nothing open.
    AppendFile() = default;
    // Opens `path`, creating it (readable and writable by all, less the umask) if it is not
    // there.
    explicit AppendFile(const std::filesystem::path& path);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // The protected_symlinks rule: in a world-writable folder with the sticky bit, where anyone
    // can plant a link, a link is followed only by its owner or when the folder's owner made it.
    static bool MayFollow(const struct stat& folder, const struct stat& link, uid_t follower);

    // The open descriptor, or -1.
    int Descriptor() const;

    const std::filesystem::path& Path() const;

    // Why the file could not be opened, in words; empty while it is open.
    const std::string& OpenFailure() const;

    // Whether the file held something when it was opened and its last byte was no line end: an
    // earlier writer was cut off mid-line.
    bool EndsMidLine() const;

    // Why the name no longer leads to the open file (its folder or the file removed, another
    // file put in its place), so that what was written there is lost to whoever looks; none while
    // it does, or when nothing is open.
    std::optional<std::string> NameLost() const;

    void Close();

  private:
    // Closes what was opened and keeps why it is not kept.
    void Refuse(std::string reason);

    std::filesystem::path path;
    int descriptor = -1;
    std::string openFailure;
    bool endsMidLine = false;
    // What the open file is, to be found again by its name.
    dev_t device = 0;
    ino_t inode = 0;
};

}  // namespace elevator
