#include "platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace elevator {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

BoundedFile::Contents Failed(int error) { return {BoundedFile::Outcome::Failed, {}, error, ""}; }

BoundedFile::Contents NotRegular(mode_t mode) {
    return {BoundedFile::Outcome::NotRegular, {}, 0, KindOf(mode)};
}

BoundedFile::Contents TooLarge() { return {BoundedFile::Outcome::TooLarge, {}, 0, ""}; }

// Reads the open regular file behind `descriptor`.
BoundedFile::Contents ReadOpened(int descriptor, std::size_t maxBytes) {
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0) {
        return Failed(errno);
    }
    // The name may have been given to something else since it was looked at.
    if (!S_ISREG(opened.st_mode)) {
        return NotRegular(opened.st_mode);
    }
    if (static_cast<std::uintmax_t>(opened.st_size) > maxBytes) {
        return TooLarge();
    }
    // One byte past the bound tells a file that grew meanwhile.
    BoundedFile::Contents contents;
    contents.text.resize(maxBytes + 1);
    std::size_t length = 0;
    while (length < contents.text.size()) {
        const ssize_t count =
            ::read(descriptor, contents.text.data() + length, contents.text.size() - length);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Failed(errno);
        }
        if (count == 0) {
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    if (length > maxBytes) {
        return TooLarge();
    }
    contents.text.resize(length);
    return contents;
}

}  // namespace

BoundedFile::Contents BoundedFile::Read(const std::string& path, std::size_t maxBytes) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return Failed(errno);
    }
    if (!S_ISREG(named.st_mode)) {
        return NotRegular(named.st_mode);
    }
    // Without waiting, and without taking a terminal, should the name lead elsewhere by now.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return Failed(errno);
    }
    Contents contents = ReadOpened(descriptor, maxBytes);
    ::close(descriptor);
    return contents;
}

}  // namespace elevator
