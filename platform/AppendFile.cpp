#include "platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace elevator {

namespace {

constexpr int OpenFlags = O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// As the stream library creates files.
constexpr mode_t NewFileMode = 0666;

std::string Reason(int error) { return std::generic_category().message(error); }

// For reading as well as writing where the file allows it: so a named pipe opens without a
// reader and is refused for what it is. A file that may only be written is written all the same.
int OpenForAppending(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDWR | OpenFlags, NewFileMode);
    if (descriptor >= 0 || errno != EACCES) {
        return descriptor;
    }
    return ::open(path.c_str(), O_WRONLY | OpenFlags, NewFileMode);
}

}  // namespace

AppendFile::AppendFile(const std::filesystem::path& path) {
    descriptor = OpenForAppending(path);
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
    }
}

AppendFile::~AppendFile() { Close(); }

int AppendFile::Descriptor() const { return descriptor; }

const std::string& AppendFile::OpenFailure() const { return openFailure; }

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
