#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace elevator {

TempFolder::TempFolder() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    do {
        path = base / ("elevator-test-" + std::to_string(rd()));
    } while (!std::filesystem::create_directory(path));
}

TempFolder::~TempFolder() {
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
    return std::filesystem::exists(std::filesystem::symlink_status(path / name));
}

}  // namespace elevator
