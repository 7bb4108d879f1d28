#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/AppendFile.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

constexpr const char* NotAFile = "it is neither a regular file nor a character device";

// What stands at the name decides whether it is opened, and the open never waits for anyone.
TEST(AppendFileTest, KeepsOnlyARegularFileOrACharacterDevice) {
    const struct {
        const char* what;
        // Makes it at `name`; returns a descriptor to hold while the file is opened, or -1.
        int (*make)(const std::filesystem::path& name);
        const char* failure;
    } cases[] = {
        {"nothing", [](const std::filesystem::path&) { return -1; }, ""},
        {"a file",
         [](const std::filesystem::path& name) {
             std::ofstream(name) << "earlier\n";
             return -1;
         },
         ""},
        {"a character device",
         [](const std::filesystem::path& name) {
             std::filesystem::create_symlink("/dev/null", name);
             return -1;
         },
         ""},
        {"a folder",
         [](const std::filesystem::path& name) {
             std::filesystem::create_directory(name);
             return -1;
         },
         "Is a directory"},
        {"a named pipe nobody reads",
         [](const std::filesystem::path& name) {
             ::mkfifo(name.c_str(), 0600);
             return -1;
         },
         NotAFile},
        {"a named pipe with a reader",
         [](const std::filesystem::path& name) {
             ::mkfifo(name.c_str(), 0600);
             return ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
         },
         NotAFile},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const int held = c.make(folder.Path() / "file");
        const AppendFile file(folder.Path() / "file");
        EXPECT_EQ(file.OpenFailure(), c.failure) << c.what;
        EXPECT_EQ(file.Descriptor() >= 0, *c.failure == '\0') << c.what;
        if (file.Descriptor() >= 0) {
            EXPECT_EQ(::fcntl(file.Descriptor(), F_GETFL) & O_NONBLOCK, 0)
                << c.what << ": its writes wait as usual";
        }
        if (held >= 0) {
            ::close(held);
        }
    }
}

}  // namespace
}  // namespace elevator
