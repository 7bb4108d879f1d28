/*
 * Makes a randomly named folder under the system's temporary directory, looks into it by file
 * name, and deletes it on destruction.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace elevator {

TempFolder::TempFolder() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = base / ("elevator-test-" + std::to_string(rd()));
        // False means the name was already taken, so another is tried and no existing folder is
        // adopted.
        if (std::filesystem::create_directory(path)) {
            return;
        }
    }
    throw std::runtime_error("no fresh folder could be made in " + base.string());
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Read(const char* name) const {
    std::ifstream file(path / name);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool TempFolder::Holds(const char* name) const {
    // The link itself is looked at, so a dangling one counts as held.
    return std::filesystem::exists(std::filesystem::symlink_status(path / name));
}

}  // namespace elevator
