#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "report/cli/ReportOptions.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

class BuildingFileTest : public ::testing::Test {
  protected:
    // Writes `text` to the folder's building file and gives its path.
    std::string Write(const std::string& text) {
        std::ofstream(path) << text;
        return path;
    }

    ParsedReportOptions Parse(std::vector<std::string_view> arguments) {
        arguments.insert(arguments.begin(), {"--building", path});
        return ReportOptions::Parse(arguments);
    }

    TempFolder folder;
    std::string path = (folder.Path() / "building.toml").string();
};

// Every key takes what its option takes, in the TOML types that say it, and the command line
// has the last word.
TEST_F(BuildingFileTest, SettingsAreReadAsTheirOptionsAndTheCommandLineOverrides) {
    Write(
        "# An office of five floors\n"
        "cars = \"1-3,6\"\n"
        "capacity = [16, 8, 13]\n"
        "floor-time = [10, 7.5]\n"
        "door-time = 3.5\n"
        "transfer-time = 1\n"
        "employees = 800\n"
        "rush = \"steady:12.5\"\n"
        "target-wait = 30\n"
        "target-time-to-destination = 100.5\n"
        "target-handling = 15\n");
    const auto read = Parse({});
    ASSERT_TRUE(read.options) << read.error;
    const ReportOptions& options = *read.options;
    EXPECT_EQ(options.cars, (std::vector<std::int64_t>{1, 2, 3, 6}));
    EXPECT_EQ(options.capacities, (std::vector<std::int64_t>{8, 13, 16}));
    EXPECT_EQ(options.floorTimes, (std::vector<float>{7.5F, 10.0F}));
    EXPECT_EQ(options.doorTime, 3.5F);
    EXPECT_EQ(options.transferTime, 1.0F);
    EXPECT_EQ(options.employees, (std::vector<std::int64_t>{800}));
    EXPECT_EQ(options.rush, Scenario::Rush::Steady);
    EXPECT_EQ(options.steadyPercent, 12.5);
    EXPECT_EQ(options.criteria.averageWait, 30.0);
    EXPECT_EQ(options.criteria.timeToDestination, 100.5);
    EXPECT_EQ(options.criteria.handlingPercent, 15.0);
    EXPECT_EQ(options.buildingFile, path);
    EXPECT_EQ(options.Scenarios().size(), 6U);

    const auto overridden = Parse({"--capacity", "13", "--rush=peaked", "--employees", "200,400"});
    ASSERT_TRUE(overridden.options) << overridden.error;
    EXPECT_EQ(overridden.options->capacities, (std::vector<std::int64_t>{13}));
    EXPECT_EQ(overridden.options->rush, Scenario::Rush::Peaked);
    EXPECT_EQ(overridden.options->employees, (std::vector<std::int64_t>{200, 400}));
    EXPECT_EQ(overridden.options->doorTime, 3.5F) << "what the command line leaves stays";
}

// Whatever is wrong is named with the file, the line and the key, before any day runs.
TEST_F(BuildingFileTest, RefusesAFaultWithItsLineAndKey) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"capacity = 0",
         ":1: capacity needs passenger counts from 1 to 50 such as 8,13,16 or "
         "4-20, not '0'"},
        {"capacity = []",
         ":1: capacity needs passenger counts from 1 to 50 such as 8,13,16 or "
         "4-20, not ''"},
        {"\n# speed\nspeed = 3", ":3: unknown key 'speed'"},
        {"days = 3", ":1: unknown key 'days'"},
        {"[targets]\nwait = 30", ":1: unknown key 'targets'"},
        {"door-time = \"3\"", ":1: door-time takes a number"},
        {"capacity = 8.5",
         ":1: capacity takes a whole number, a list of them or a text such as "
         "\"1-8\""},
        {"employees = \"200,400\"", ":1: employees takes a whole number or a list of them"},
        {"floor-time = [10, \"x\"]", ":1: floor-time takes a number or a list of them"},
        {"rush = 12", ":1: rush takes a text such as \"steady:12\""},
        {"capacity = 8\ndoor-time = -1", ":2: door-time needs seconds from 0 to 120, not '-1'"},
        {"rush = \"steady:0\"",
         ":1: rush needs peaked or steady:P with P above 0, at most 100, not 'steady:0'"},
        {"transfer-time = true", ":1: transfer-time takes a number"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        const auto parsed = Parse({});
        EXPECT_FALSE(parsed.options) << c.text;
        EXPECT_EQ(parsed.error, path + c.error) << c.text;
    }
}

TEST_F(BuildingFileTest, RefusesWhatIsNoBuildingFile) {
    Write("capacity = [8, 13");
    const auto notToml = Parse({});
    ASSERT_FALSE(notToml.options);
    EXPECT_TRUE(notToml.error.starts_with(path + ":1: not a TOML file: ")) << notToml.error;
    EXPECT_EQ(notToml.error.find('\n'), std::string::npos) << notToml.error;

    const std::string directory = folder.Path().string();
    EXPECT_EQ(ReportOptions::Parse(std::vector<std::string_view>{"--building", directory}).error,
              directory + " is a directory, not a building file");
    const std::string missing = (folder.Path() / "none.toml").string();
    EXPECT_EQ(ReportOptions::Parse(std::vector<std::string_view>{"--building", missing}).error,
              missing + " could not be read: No such file or directory");

    // An empty file sets nothing.
    Write("");
    const auto empty = Parse({});
    ASSERT_TRUE(empty.options) << empty.error;
    EXPECT_EQ(empty.options->Scenarios().size(), 1U);
}

// A building file is a regular file of at most 1 MB, read without waiting: /dev/zero was read
// without bound (gigabytes in seconds) and a named pipe held the report in its open.
TEST_F(BuildingFileTest, RefusesAnythingButARegularFileOfBoundedSizeWithoutWaiting) {
    constexpr std::size_t Limit = std::size_t{1} << 20;
    const std::string atTheLimit = (folder.Path() / "large.toml").string();
    std::ofstream(atTheLimit) << "#" << std::string(Limit - 2, 'x') << "\n";
    const std::string overTheLimit = (folder.Path() / "larger.toml").string();
    std::ofstream(overTheLimit) << "#" << std::string(Limit - 1, 'x') << "\n";
    const std::string pipe = (folder.Path() / "pipe.toml").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socketName = (folder.Path() / "socket.toml").string();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketName.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string linkToZero = (folder.Path() / "zero.toml").string();
    std::filesystem::create_symlink("/dev/zero", linkToZero);
    const struct {
        std::string file;
        std::string refusal;
    } cases[] = {
        {atTheLimit, ""},
        {overTheLimit, " is larger than 1 MB, too large for a building file"},
        {"/dev/null", " is a character device, not a building file"},
        {pipe, " is a named pipe, not a building file"},
        {socketName, " is a socket, not a building file"},
        {"/dev/zero", " is a character device, not a building file"},
        {linkToZero, " is a character device, not a building file"},
    };
    for (const auto& c : cases) {
        const auto parsed =
            ReportOptions::Parse(std::vector<std::string_view>{"--building", c.file});
        EXPECT_EQ(parsed.error, c.refusal.empty() ? "" : c.file + c.refusal);
        EXPECT_EQ(parsed.options.has_value(), c.refusal.empty()) << c.file;
    }
    ::close(listening);
}

}  // namespace
}  // namespace elevator
