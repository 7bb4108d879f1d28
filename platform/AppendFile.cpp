#include "platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

namespace elevator {

namespace {

constexpr int OpenFlags = O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// As the stream library creates files.
constexpr mode_t NewFileMode = 0666;

std::string Reason(int error) { return std::generic_category().message(error); }

// For reading as well as writing where the file allows it: so that its last byte can be read,
// and a named pipe opens without a reader and is refused for what it is. A file that may only
// be written is written all the same; `readable` tells which it was.
int OpenForAppending(const std::filesystem::path& path, int following, bool& readable) {
    readable = true;
    const int descriptor = ::open(path.c_str(), O_RDWR | OpenFlags | following, NewFileMode);
    if (descriptor >= 0 || errno != EACCES) {
        return descriptor;
    }
    readable = false;
    return ::open(path.c_str(), O_WRONLY | OpenFlags | following, NewFileMode);
}

// Why the symbolic link `link` at `path` is not to be followed; none when it may be.
std::optional<std::string> LinkRefusal(const std::filesystem::path& path, const struct stat& link) {
    const std::filesystem::path parent = path.parent_path();
    struct stat folder {};
    if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) {
        return Reason(errno);
    }
    if (AppendFile::MayFollow(folder, link, ::geteuid())) {
        return std::nullopt;
    }
    return "it is another user's symbolic link in a world-writable sticky folder";
}

}  // namespace

AppendFile::AppendFile(const std::filesystem::path& filePath) : path(filePath) {
    struct stat named {};
    const bool isLink = ::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
    if (isLink) {
        if (auto refusal = LinkRefusal(path, named)) {
            openFailure = std::move(*refusal);
            return;
        }
    }
    // A link planted at the name after this look is not followed. One that was there stays:
    // in a sticky folder only its owner, or the folder's, can put another in its place.
    bool readable = false;
    descriptor = OpenForAppending(path, isLink ? 0 : O_NOFOLLOW, readable);
    if (descriptor < 0) {
        openFailure = Reason(errno);
        return;
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0) {
        Refuse(Reason(errno));
        return;
    }
    if (!S_ISREG(opened.st_mode) && !S_ISCHR(opened.st_mode)) {
        Refuse("it is neither a regular file nor a character device");
        return;
    }
    // Only the open is not to wait: a device's writes wait as they always have.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Refuse(Reason(errno));
        return;
    }
    device = opened.st_dev;
    inode = opened.st_ino;
    if (readable && S_ISREG(opened.st_mode) && opened.st_size > 0) {
        char last = '\n';
        endsMidLine = ::pread(descriptor, &last, 1, opened.st_size - 1) == 1 && last != '\n';
    }
}

AppendFile::~AppendFile() { Close(); }

bool AppendFile::MayFollow(const struct stat& folder, const struct stat& link, uid_t follower) {
    constexpr mode_t shared = S_ISVTX | S_IWOTH;
    return link.st_uid == follower || (folder.st_mode & shared) != shared ||
           link.st_uid == folder.st_uid;
}

int AppendFile::Descriptor() const { return descriptor; }

const std::string& AppendFile::OpenFailure() const { return openFailure; }

const std::filesystem::path& AppendFile::Path() const { return path; }

bool AppendFile::EndsMidLine() const { return endsMidLine; }

std::optional<std::string> AppendFile::NameLost() const {
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return Reason(errno);
    }
    if (named.st_dev != device || named.st_ino != inode) {
        return "another file took its name";
    }
    return std::nullopt;
}

void AppendFile::Close() {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

void AppendFile::Refuse(std::string reason) {
    Close();
    openFailure = std::move(reason);
}

}  // namespace elevator
