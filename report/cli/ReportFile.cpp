#include "report/cli/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/ConsoleBuffer.h"
#include "platform/FailureText.h"
#include "platform/SignalGuard.h"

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

// Writes all of `text` to `descriptor`; 0, or the errno of the failure. A reader that stopped
// reading (a pipe, a terminal) holds the write only until a signal stops the run.
int WriteAll(int descriptor, const std::string& text) {
    ConsoleBuffer buffer(descriptor, SignalGuard::DayIsEnding);
    std::ostream out(&buffer);
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (out) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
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

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The report's standard output or error when `path` names the file behind it (/dev/stdout, the
// file of `> t.txt` by its own name), or -1.
int StandardStreamNamed(const std::string& path) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return -1;
    }
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat behind {};
        if (::fstat(stream, &behind) == 0 && SameIdentity(named, behind)) {
            return stream;
        }
    }
    return -1;
}

std::filesystem::path FolderOf(const std::filesystem::path& name) {
    return name.has_parent_path() ? name.parent_path() : std::filesystem::path(".");
}

// Two folders are one when they are the same folder; folders that do not exist (where nothing
// can be written) when their names are.
bool SameFolder(const std::filesystem::path& first, const std::filesystem::path& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0) {
        return SameIdentity(a, b);
    }
    // Each with a separator at its end, so that "none/." and "none" read alike.
    std::error_code ignored;
    return (std::filesystem::absolute(first, ignored) / "").lexically_normal() ==
           (std::filesystem::absolute(second, ignored) / "").lexically_normal();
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
    // Written through the stream itself, after what it has taken: renamed over, the file behind
    // it would lose the table; opened again, it would be written over from its start.
    if (const int stream = StandardStreamNamed(path); stream >= 0) {
        const int copy = ::fcntl(stream, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) {
            return {std::nullopt, Failure(path, errno)};
        }
        return {ReportFile(path, copy, {}, {}), {}};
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
    const std::filesystem::path folder = FolderOf(where);
    std::string pattern = (folder / ("." + where.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int opened = ::mkostemp(name.data(), O_CLOEXEC);
    if (opened < 0) {
        if (existing.st_mode == 0) {
            return {std::nullopt, Failure(path, errno)};
        }
        // The file itself may be written, so its folder is what refuses: said so, rather than
        // written in place, where a failure half-way would lose the old file too.
        const std::string inFolder =
            folder == "." ? "the working directory" : "its folder " + folder.string();
        return {std::nullopt, FailureText(path, "written",
                                          "no new file can be made in " + inFolder + " (" +
                                              std::generic_category().message(errno) +
                                              "), and the file is only ever replaced whole")};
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
    const bool firstExists = ::stat(first.c_str(), &a) == 0;
    const bool secondExists = ::stat(second.c_str(), &b) == 0;
    if (firstExists || secondExists) {
        return firstExists && secondExists && SameIdentity(a, b);
    }
    // Names yet to be made, through any links at them: one file when they are one name in one
    // folder, however the folder is reached ("n.csv", "./n.csv", "$PWD/n.csv", a linked folder).
    const std::filesystem::path x(ThroughLinks(first));
    const std::filesystem::path y(ThroughLinks(second));
    return x.filename() == y.filename() && SameFolder(FolderOf(x), FolderOf(y));
}

}  // namespace elevator
