/*
 * Puts AppendFile through three tables of cases: what stands at the name before it is opened, what
 * happens to the name afterwards, and who owns a link and its folder. The first two make a
 * TempFolder for each row and let the row's function arrange the disk, before the open in one and
 * after it in the other. The third opens nothing: it hands made-up stat records to MayFollow, so
 * it can try root and other users without being them.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/AppendFile.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

// Compared whole with OpenFailure(), so a change of wording there has to be made here too.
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
             // A link to the device, since making a device node normally takes root; this row
             // therefore also needs AppendFile to follow a link.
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
             // With no reader, a blocking write-only open would hang, and a non-blocking one fails
             // with ENXIO; the row still expects the same words as for a pipe with a reader.
             return -1;
         },
         NotAFile},
        {"a named pipe with a reader",
         [](const std::filesystem::path& name) {
             ::mkfifo(name.c_str(), 0600);
             // O_NONBLOCK lets the read end open before any writer has come. While it is held, a
             // write-only open of the pipe can succeed, so the refusal has to come from the kind
             // of file found.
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
            // F_GETFL reads the status flags of the open file: a flag that kept the open from
            // waiting must be off again by now.
            EXPECT_EQ(::fcntl(file.Descriptor(), F_GETFL) & O_NONBLOCK, 0)
                << c.what << ": its writes wait as usual";
        }
        if (held >= 0) {
            ::close(held);
        }
    }
}

TEST(AppendFileTest, TellsWhenItsNameNoLongerLeadsToIt) {
    const struct {
        const char* what;
        void (*change)(const std::filesystem::path& folder);
        // No value while the name still leads to the open file.
        std::optional<std::string> lost;
    } cases[] = {
        {"nothing", [](const std::filesystem::path&) {}, std::nullopt},
        {"the file removed",
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "file"); },
         "No such file or directory"},
        {"the folder removed",
         [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); },
         "No such file or directory"},
        {"the file replaced",
         [](const std::filesystem::path& folder) {
             // Made under another name and renamed into place: writing to "file" itself would
             // truncate the file already open, and the name would still lead to it.
             std::ofstream(folder / "other") << "other\n";
             std::filesystem::rename(folder / "other", folder / "file");
         },
         "another file took its name"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const AppendFile file(folder.Path() / "file");
        ASSERT_GE(file.Descriptor(), 0);
        c.change(folder.Path());
        EXPECT_EQ(file.NameLost(), c.lost) << c.what;
    }
}

// In /tmp anyone can plant a link at a name another user is about to open.
TEST(AppendFileTest, FollowsALinkInAStickySharedFolderOnlyAsTheKernelDoes) {
    constexpr mode_t Shared = S_IFDIR | S_ISVTX | 0777;
    const struct {
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        uid_t follower;
        // True if the folder is not both sticky and world-writable, if the follower owns the link,
        // or if folder and link have one owner. With owners 1002 and 1001 and follower 1000 in a
        // Shared folder none of these holds, so the link is refused.
        bool followed;
    } cases[] = {
        {Shared, 0, 1000, 1000, true},     // one's own link in /tmp
        {Shared, 0, 1001, 1000, false},    // another user's link in /tmp
        {Shared, 0, 1001, 0, false},       // not even for root
        {Shared, 0, 0, 1000, true},        // the folder owner's link
        {Shared, 1001, 1001, 1000, true},  // in another user's own shared folder, by that user
        {Shared, 1002, 1001, 1000, false},
        {S_IFDIR | 0777, 0, 1001, 1000, true},            // no sticky bit
        {S_IFDIR | S_ISVTX | 0775, 0, 1001, 1000, true},  // not world-writable
        {S_IFDIR | 0755, 1001, 1001, 1000, true},
    };
    for (const auto& c : cases) {
        struct stat folder {};
        folder.st_mode = c.folderMode;
        folder.st_uid = c.folderOwner;
        struct stat link {};
        link.st_mode = S_IFLNK | 0777;
        link.st_uid = c.linkOwner;
        EXPECT_EQ(AppendFile::MayFollow(folder, link, c.follower), c.followed)
            << std::oct << c.folderMode << std::dec << " owned by " << c.folderOwner << ", link by "
            << c.linkOwner << ", followed by " << c.follower;
    }
}

}  // namespace
}  // namespace elevator
