#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/AppendFile.h"
#include "platform/ConsoleBuffer.h"

namespace elevator {

// One of the run's text files, opened for appending (see AppendFile). A file that cannot be
// opened or written is closed and drops every later line without a word while the day runs;
// the reason is kept for the report after the last screen.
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

    // The three lines that open each run's block, on a line of their own.
    void WriteHeaderBlock();

    // After the run's last line: a file whose name no longer leads to it (its folder deleted,
    // the file removed or replaced) took the run's lines where nobody finds them, and so failed.
    void Finish();

    // "<path> could not be opened: <reason>", or written, once either has happened.
    std::optional<std::string> GetFailure() const;

  private:
    // Keeps `text` as the file's failure, once, and writes no more to it.
    void NoteFailure(std::string text);

    bool enabled;
    AppendFile file;
    // Each line goes to the file in one write when it ends.
    ConsoleBuffer buffer;
    std::ostream stream;
    std::optional<std::string> failure;
};

}  // namespace elevator
