#pragma once

#include <optional>
#include <string>

namespace elevator {

// A file the report writes: opened before the first day, so that a wrong path costs no run,
// and written whole or not at all. A regular file (or one yet to be made) is written under a
// temporary name in its folder and renamed over its name when complete, so that a full disk
// never leaves half a page under the real name and an old file stays until the new one is
// whole; a symlink to one keeps pointing at it. Anything else that takes writing, such as
// /dev/null or a terminal, is written in place; a FIFO without a reader is refused rather
// than waited on. A name of the report's own standard output or error (/dev/stdout, or the
// file it was sent to) is written through that stream, after what the stream has taken.
class ReportFile {
  public:
    // The file, or the one line that says why it cannot be written ("x.csv could not be
    // written: No such file or directory").
    struct Opened;
    static Opened Open(const std::string& path);

    ReportFile(ReportFile&& other) noexcept;
    ReportFile& operator=(ReportFile&&) = delete;
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    // A file never committed leaves nothing behind: its temporary name is removed.
    ~ReportFile();

    // Writes `text` and puts the file under its name; the line that says why not, if it fails.
    std::optional<std::string> Commit(const std::string& text);

    // Whether two paths name one file: the same file already, or, for names yet to be made,
    // the same name in the same folder, each taken through the links at it.
    static bool SameFile(const std::string& first, const std::string& second);

  private:
    ReportFile(std::string name, int descriptor, std::string temporary, std::string target);

    std::string path;
    int descriptor;
    // Empty for a file written in place.
    std::string temporaryPath;
    std::string targetPath;
};

struct ReportFile::Opened {
    std::optional<ReportFile> file;
    std::string error;
};

}  // namespace elevator
