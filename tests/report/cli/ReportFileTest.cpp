#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "report/cli/ReportFile.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

// Runs what follows in `folder`, and goes back to where it was when it goes.
class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder)
        : before(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(before); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    std::filesystem::path before;
};

// Two names for one file would give the page and the series one file, and one of them would
// be lost: "n.csv" and "./n.csv" were told apart when n.csv did not exist yet.
TEST(ReportFileTest, NamesOfOneFileAreOneWhetherOrNotItExistsYet) {
    TempFolder folder;
    const std::string here = folder.Path().string();
    std::filesystem::create_directory(folder.Path() / "sub");
    std::filesystem::create_directory_symlink(folder.Path(), folder.Path() / "alias");
    std::filesystem::create_symlink("n.csv", folder.Path() / "link.csv");
    std::ofstream(folder.Path() / "old.csv") << "kept";
    const InFolder inFolder(folder.Path());
    const struct {
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {"n.csv", "./n.csv", true},
        {"n.csv", here + "/n.csv", true},
        {"n.csv", "sub/../n.csv", true},
        {"n.csv", "alias/n.csv", true},
        {"link.csv", "n.csv", true},
        {"none/n.csv", "none/./n.csv", true},
        {"old.csv", here + "/alias/old.csv", true},
        {"n.csv", "m.csv", false},
        {"n.csv", "sub/n.csv", false},
        {"none/n.csv", "n.csv", false},
        {"old.csv", "n.csv", false},
        {"link.csv", "old.csv", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportFile::SameFile(c.first, c.second), c.same) << c.first << ", " << c.second;
        EXPECT_EQ(ReportFile::SameFile(c.second, c.first), c.same) << c.second << ", " << c.first;
    }
}

}  // namespace
}  // namespace elevator
