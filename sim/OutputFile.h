#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace elevator {

// One of the run's text files, opened for appending. A file that cannot be opened or written
// is closed and drops every later line without a word while the day runs; the reason is kept
// for the report after the last screen.
class OutputFile {
  public:
    // Opens `name` in `folder`; with no folder the file is off: nothing is opened, written or
    // reported.
    OutputFile(const std::optional<std::filesystem::path>& folder, const char* name);

    // Whether lines still reach the file: it is on, open and has not failed.
    bool IsWriting() const;

    // The stream to write one line's pieces to; end the line with EndLine.
    std::ostream& Stream();

    // Ends the line, flushes it and notes a failed write.
    void EndLine();

    // The three lines that open each run's block.
    void WriteHeaderBlock();

    // "<path> could not be opened: <reason>", or written, once either has happened.
    std::optional<std::string> GetFailure() const;

  private:
    // Keeps "<path> could not be <done>: <reason>", once.
    void NoteFailure(const char* done);

    std::filesystem::path path;
    std::ofstream stream;
    bool enabled;
    std::optional<std::string> failure;
};

}  // namespace elevator
