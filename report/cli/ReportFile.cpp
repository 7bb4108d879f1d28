#include "report/cli/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/FailureText.h"

namespace elevator {

namespace {

std::string Failure(const std::string& path, int error) {
    return FailureText(path, "written", error);
}

// The mode a new file gets: everyone may read and write it, less what the umask takes.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Writes all of `text` to `descriptor`; 0, or the errno of the failure.
int WriteAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

// The name the finished file goes under: the file that `path` names through any symlinks,
// even one that does not exist yet, so that the links keep pointing at it.
std::string ThroughLinks(const std::string& path) {
    std::filesystem::path name(path);
    // As many links as the system itself follows before it gives up.
    for (int link = 0; link < 40; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(name, error))) {
            break;
        }
        const std::filesystem::path to = std::filesystem::read_symlink(name, error);
        if (error) {
            break;
        }
        name = to.is_absolute() ? to : name.parent_path() / to;
    }
    return name.string();
}

}  // namespace

ReportFile::ReportFile(std::string name, int fileDescriptor, std::string temporary,
                       std::string target)
    : path(std::move(name)),
      descriptor(fileDescriptor),
      temporaryPath(std::move(temporary)),
      targetPath(std::move(target)) {}

ReportFile::ReportFile(ReportFile&& other) noexcept
    : path(std::move(other.path)),
      descriptor(std::exchange(other.descriptor, -1)),
      temporaryPath(std::move(other.temporaryPath)),
      targetPath(std::move(other.targetPath)) {
    other.temporaryPath.clear();
}

ReportFile::~ReportFile() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (!temporaryPath.empty()) {
        ::unlink(temporaryPath.c_str());
    }
}

ReportFile::Opened ReportFile::Open(const std::string& path) {
    if (path.empty()) {
        return {std::nullopt, Failure(path, ENOENT)};
    }
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            return {std::nullopt, Failure(path, EISDIR)};
        }
        if (!S_ISREG(existing.st_mode)) {
            // Not waiting for a reader that may never come; then written as usual.
            const int opened = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (opened < 0) {
                return {std::nullopt, Failure(path, errno)};
            }
            ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
            return {ReportFile(path, opened, {}, {}), {}};
        }
        // Renaming over a file one may not write would bypass its protection.
        if (::access(path.c_str(), W_OK) != 0) {
            return {std::nullopt, Failure(path, errno)};
        }
    }
    const std::string target = ThroughLinks(path);
    const std::filesystem::path where(target);
    const std::filesystem::path folder = where.has_parent_path() ? where.parent_path() : ".";
    std::string pattern = (folder / ("." + where.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int opened = ::mkostemp(name.data(), O_CLOEXEC);
    if (opened < 0) {
        return {std::nullopt, Failure(path, errno)};
    }
    ::fchmod(opened, existing.st_mode != 0 ? (existing.st_mode & 07777) : NewFileMode());
    return {ReportFile(path, opened, name.data(), target), {}};
}

std::optional<std::string> ReportFile::Commit(const std::string& text) {
    int error = WriteAll(descriptor, text);
    if (::close(std::exchange(descriptor, -1)) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && !temporaryPath.empty() &&
        ::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        return Failure(path, error);
    }
    temporaryPath.clear();
    return std::nullopt;
}

bool ReportFile::SameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }
    std::error_code ignored;
    return std::filesystem::weakly_canonical(first, ignored) ==
           std::filesystem::weakly_canonical(second, ignored);
}

}  // namespace elevator
